#include "framework/platform/sdl3compat/SdlHaptic.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/StableDeviceIds.h"

#include <SDL.h>

#include <algorithm>

namespace VRA::Platform::Sdl {

namespace {

SDL_Haptic* sdl2(Haptic* haptic)
{
    return reinterpret_cast<SDL_Haptic*>(haptic);
}

bool alive(Haptic* haptic)
{
    return haptic != nullptr && Detail::HapticRegistry().Contains(haptic);
}

Haptic* registered(SDL_Haptic* opened)
{
    if (opened != nullptr) {
        Detail::HapticRegistry().Add(opened);
    }
    return reinterpret_cast<Haptic*>(opened);
}

SDL_HapticDirection toSdl2(const HapticDirection& direction)
{
    SDL_HapticDirection result;
    SDL_zero(result);
    result.type = direction.type;  // the coordinate systems are numbered alike
    std::copy(std::begin(direction.dir), std::end(direction.dir), std::begin(result.dir));
    return result;
}

template <typename Envelope>
void copyEnvelope(const HapticEffect& from, Envelope& to)
{
    to.attack_length = from.attackLength;
    to.attack_level = from.attackLevel;
    to.fade_length = from.fadeLength;
    to.fade_level = from.fadeLevel;
}

template <typename Timed>
void copyTiming(const HapticEffect& from, Timed& to)
{
    to.length = from.length;
    to.delay = from.delay;
    to.button = from.button;
    to.interval = from.interval;
}

// False when SDL2 has no such effect (a square wave, or no type at all).
bool toSdl2(const HapticEffect& from, SDL_HapticEffect& to)
{
    SDL_zero(to);
    const std::uint32_t type = Numbering::HapticFeaturesToSdl2(from.type);
    if (type == 0 || (type & (type - 1)) != 0) {
        return false;
    }
    to.type = static_cast<Uint16>(type);
    switch (from.type) {
    case HAPTIC_CONSTANT:
        to.constant.direction = toSdl2(from.direction);
        copyTiming(from, to.constant);
        to.constant.level = from.level;
        copyEnvelope(from, to.constant);
        return true;
    case HAPTIC_SINE:
    case HAPTIC_TRIANGLE:
    case HAPTIC_SAWTOOTHUP:
    case HAPTIC_SAWTOOTHDOWN:
        to.periodic.direction = toSdl2(from.direction);
        copyTiming(from, to.periodic);
        to.periodic.period = from.period;
        to.periodic.magnitude = from.magnitude;
        to.periodic.offset = from.offset;
        to.periodic.phase = from.phase;
        copyEnvelope(from, to.periodic);
        return true;
    case HAPTIC_RAMP:
        to.ramp.direction = toSdl2(from.direction);
        copyTiming(from, to.ramp);
        to.ramp.start = from.rampStart;
        to.ramp.end = from.rampEnd;
        copyEnvelope(from, to.ramp);
        return true;
    case HAPTIC_SPRING:
    case HAPTIC_DAMPER:
    case HAPTIC_INERTIA:
    case HAPTIC_FRICTION:
        to.condition.direction = toSdl2(from.direction);
        copyTiming(from, to.condition);
        std::copy(std::begin(from.rightSat), std::end(from.rightSat), std::begin(to.condition.right_sat));
        std::copy(std::begin(from.leftSat), std::end(from.leftSat), std::begin(to.condition.left_sat));
        std::copy(std::begin(from.rightCoeff), std::end(from.rightCoeff), std::begin(to.condition.right_coeff));
        std::copy(std::begin(from.leftCoeff), std::end(from.leftCoeff), std::begin(to.condition.left_coeff));
        std::copy(std::begin(from.deadband), std::end(from.deadband), std::begin(to.condition.deadband));
        std::copy(std::begin(from.center), std::end(from.center), std::begin(to.condition.center));
        return true;
    case HAPTIC_LEFTRIGHT:
        to.leftright.length = from.length;
        to.leftright.large_magnitude = from.largeMagnitude;
        to.leftright.small_magnitude = from.smallMagnitude;
        return true;
    case HAPTIC_CUSTOM:
        to.custom.direction = toSdl2(from.direction);
        copyTiming(from, to.custom);
        to.custom.channels = from.channels;
        to.custom.period = from.customPeriod;
        to.custom.samples = from.samples;
        to.custom.data = from.data;
        copyEnvelope(from, to.custom);
        return true;
    default:
        return false;
    }
}

}  // namespace

Haptic* OpenHaptic(HapticID id)
{
    const int index = SDL_WasInit(SDL_INIT_HAPTIC) != 0 ? Detail::CurrentHapticIds().IndexOf(id) : -1;
    if (index < 0) {
        SetError("Invalid haptic device");
        return nullptr;
    }
    return registered(SDL_HapticOpen(index));
}

void CloseHaptic(Haptic* haptic)
{
    if (haptic != nullptr && Detail::HapticRegistry().Remove(haptic)) {
        SDL_HapticClose(sdl2(haptic));
    }
}

HapticID GetHapticID(Haptic* haptic)
{
    if (!alive(haptic)) {
        return 0;
    }
    const int index = SDL_HapticIndex(sdl2(haptic));
    return index < 0 ? 0 : Detail::CurrentHapticIds().IdAt(index);
}

const char* GetHapticName(Haptic* haptic)
{
    if (!alive(haptic)) {
        return nullptr;
    }
    const int index = SDL_HapticIndex(sdl2(haptic));
    return index < 0 ? nullptr : SDL_HapticName(index);
}

Haptic* OpenHapticFromJoystick(Joystick* joystick)
{
    if (joystick == nullptr || !Detail::JoystickRegistry().Contains(joystick)) {
        SetError("Invalid joystick");
        return nullptr;
    }
    return registered(SDL_HapticOpenFromJoystick(reinterpret_cast<SDL_Joystick*>(joystick)));
}

bool IsJoystickHaptic(Joystick* joystick)
{
    return joystick != nullptr && Detail::JoystickRegistry().Contains(joystick)
        && SDL_JoystickIsHaptic(reinterpret_cast<SDL_Joystick*>(joystick)) == 1;
}

Haptic* OpenHapticFromMouse()
{
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        SetError("Haptic subsystem not initialized");
        return nullptr;
    }
    return registered(SDL_HapticOpenFromMouse());
}

bool IsMouseHaptic()
{
    return SDL_WasInit(SDL_INIT_HAPTIC) != 0 && SDL_MouseIsHaptic() == 1;
}

std::uint32_t GetHapticFeatures(Haptic* haptic)
{
    return alive(haptic) ? Numbering::HapticFeaturesFromSdl2(SDL_HapticQuery(sdl2(haptic))) : 0;
}

int GetNumHapticAxes(Haptic* haptic)
{
    return alive(haptic) ? SDL_HapticNumAxes(sdl2(haptic)) : -1;
}

int GetMaxHapticEffects(Haptic* haptic)
{
    return alive(haptic) ? SDL_HapticNumEffects(sdl2(haptic)) : -1;
}

int GetMaxHapticEffectsPlaying(Haptic* haptic)
{
    return alive(haptic) ? SDL_HapticNumEffectsPlaying(sdl2(haptic)) : -1;
}

bool HapticRumbleSupported(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticRumbleSupported(sdl2(haptic)) == SDL_TRUE;
}

bool InitHapticRumble(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticRumbleInit(sdl2(haptic)) == 0;
}

bool PlayHapticRumble(Haptic* haptic, float strength, std::uint32_t length)
{
    return alive(haptic) && SDL_HapticRumblePlay(sdl2(haptic), strength, length) == 0;
}

bool StopHapticRumble(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticRumbleStop(sdl2(haptic)) == 0;
}

bool HapticEffectSupported(Haptic* haptic, const HapticEffect* effect)
{
    SDL_HapticEffect converted;
    return alive(haptic) && effect != nullptr && toSdl2(*effect, converted)
        && SDL_HapticEffectSupported(sdl2(haptic), &converted) == SDL_TRUE;
}

int CreateHapticEffect(Haptic* haptic, const HapticEffect* effect)
{
    SDL_HapticEffect converted;
    if (!alive(haptic) || effect == nullptr || !toSdl2(*effect, converted)) {
        SetError("Unsupported haptic effect");
        return -1;
    }
    return SDL_HapticNewEffect(sdl2(haptic), &converted);
}

bool UpdateHapticEffect(Haptic* haptic, int effect, const HapticEffect* data)
{
    SDL_HapticEffect converted;
    return alive(haptic) && data != nullptr && toSdl2(*data, converted)
        && SDL_HapticUpdateEffect(sdl2(haptic), effect, &converted) == 0;
}

bool RunHapticEffect(Haptic* haptic, int effect, std::uint32_t iterations)
{
    return alive(haptic) && SDL_HapticRunEffect(sdl2(haptic), effect, iterations) == 0;
}

bool StopHapticEffect(Haptic* haptic, int effect)
{
    return alive(haptic) && SDL_HapticStopEffect(sdl2(haptic), effect) == 0;
}

void DestroyHapticEffect(Haptic* haptic, int effect)
{
    if (alive(haptic)) {
        SDL_HapticDestroyEffect(sdl2(haptic), effect);
    }
}

bool GetHapticEffectStatus(Haptic* haptic, int effect)
{
    return alive(haptic) && SDL_HapticGetEffectStatus(sdl2(haptic), effect) == 1;
}

bool StopHapticEffects(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticStopAll(sdl2(haptic)) == 0;
}

bool SetHapticGain(Haptic* haptic, int gain)
{
    return alive(haptic) && SDL_HapticSetGain(sdl2(haptic), gain) == 0;
}

bool SetHapticAutocenter(Haptic* haptic, int autocenter)
{
    return alive(haptic) && SDL_HapticSetAutocenter(sdl2(haptic), autocenter) == 0;
}

bool PauseHaptic(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticPause(sdl2(haptic)) == 0;
}

bool ResumeHaptic(Haptic* haptic)
{
    return alive(haptic) && SDL_HapticUnpause(sdl2(haptic)) == 0;
}

}  // namespace VRA::Platform::Sdl
