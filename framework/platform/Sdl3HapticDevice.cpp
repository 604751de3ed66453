#include "framework/platform/Sdl3HapticDevice.h"

#include "framework/platform/Sdl3Services.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VRA::Platform::Sdl3 {

namespace {

constexpr std::array<std::uint32_t, 13> kEffectTypes = {
    Sdl::HAPTIC_CONSTANT, Sdl::HAPTIC_SINE, Sdl::HAPTIC_SQUARE, Sdl::HAPTIC_TRIANGLE, Sdl::HAPTIC_SAWTOOTHUP,
    Sdl::HAPTIC_SAWTOOTHDOWN, Sdl::HAPTIC_RAMP, Sdl::HAPTIC_SPRING, Sdl::HAPTIC_DAMPER, Sdl::HAPTIC_INERTIA,
    Sdl::HAPTIC_FRICTION, Sdl::HAPTIC_LEFTRIGHT, Sdl::HAPTIC_CUSTOM};

template <typename T, std::size_t N>
void copyThree(const std::array<T, N>& from, T (&to)[N])
{
    std::copy(from.begin(), from.end(), std::begin(to));
}

void copyEnvelope(const HapticEffect& from, Sdl::HapticEffect& to)
{
    to.attackLength = from.AttackLength;
    to.attackLevel = from.AttackLevel;
    to.fadeLength = from.FadeLength;
    to.fadeLevel = from.FadeLevel;
}

void copyTiming(const HapticEffect& from, Sdl::HapticEffect& to)
{
    to.delay = from.Delay;
    to.button = from.Button;
    to.interval = from.Interval;
}

}  // namespace

std::uint32_t Sdl3HapticDevice::ToSdlEffectType(HapticEffectKind kind)
{
    const auto index = static_cast<std::uint32_t>(kind);
    return index < kEffectTypes.size() ? kEffectTypes[index] : Sdl::HAPTIC_CONSTANT;
}

float Sdl3HapticDevice::ClampStrength(float strength)
{
    if (std::isnan(strength) || strength < 0.0f) {
        return 0.0f;
    }
    return std::min(strength, 1.0f);
}

Sdl::HapticEffect Sdl3HapticDevice::ToSdlEffect(const HapticEffect& effect, std::vector<std::uint16_t>& samples)
{
    Sdl::HapticEffect result;
    result.type = static_cast<std::uint16_t>(ToSdlEffectType(effect.Kind));
    result.length = effect.Length;
    if (result.type == Sdl::HAPTIC_LEFTRIGHT) {
        result.largeMagnitude = effect.LargeMagnitude;
        result.smallMagnitude = effect.SmallMagnitude;
        return result;
    }
    const bool knownSystem = effect.DirectionType >= 1 && effect.DirectionType <= 3;
    result.direction.type = static_cast<std::uint8_t>(knownSystem ? effect.DirectionType : 0);
    copyThree(effect.Direction, result.direction.dir);
    copyTiming(effect, result);
    switch (result.type) {
    case Sdl::HAPTIC_CONSTANT:
        result.level = effect.Level;
        copyEnvelope(effect, result);
        break;
    case Sdl::HAPTIC_RAMP:
        result.rampStart = effect.RampStart;
        result.rampEnd = effect.RampEnd;
        copyEnvelope(effect, result);
        break;
    case Sdl::HAPTIC_SPRING:
    case Sdl::HAPTIC_DAMPER:
    case Sdl::HAPTIC_INERTIA:
    case Sdl::HAPTIC_FRICTION:
        copyThree(effect.RightSaturation, result.rightSat);
        copyThree(effect.LeftSaturation, result.leftSat);
        copyThree(effect.RightCoefficient, result.rightCoeff);
        copyThree(effect.LeftCoefficient, result.leftCoeff);
        copyThree(effect.Deadband, result.deadband);
        copyThree(effect.Center, result.center);
        break;
    case Sdl::HAPTIC_CUSTOM:
        result.channels = effect.Channels;
        result.customPeriod = effect.CustomPeriod;
        samples = effect.CustomSamples;
        result.samples = effect.Channels == 0 ? 0 : static_cast<std::uint16_t>(samples.size() / effect.Channels);
        result.data = samples.empty() ? nullptr : samples.data();
        copyEnvelope(effect, result);
        break;
    default:  // the periodic waves
        result.period = effect.Period;
        result.magnitude = effect.Magnitude;
        result.offset = effect.Offset;
        result.phase = effect.Phase;
        copyEnvelope(effect, result);
        break;
    }
    return result;
}

Sdl3HapticDevice::Sdl3HapticDevice(Sdl3HapticApi& api, Sdl::Haptic* haptic, Sdl::Joystick* joystick)
    : api_(api), haptic_(haptic), joystick_(joystick)
{
}

Sdl3HapticDevice::~Sdl3HapticDevice()
{
    const std::lock_guard lock(mutex_);
    api_.CloseHaptic(haptic_);
    if (joystick_ != nullptr) {
        api_.CloseJoystick(joystick_);
    }
}

HapticCapabilities Sdl3HapticDevice::GetCapabilities() const
{
    const std::lock_guard lock(mutex_);
    HapticCapabilities capabilities;
    capabilities.Name = TextOrEmpty(api_.GetHapticName(haptic_));
    capabilities.Features = api_.GetHapticFeatures(haptic_);
    capabilities.Axes = api_.GetNumHapticAxes(haptic_);
    capabilities.MaxEffects = api_.GetMaxHapticEffects(haptic_);
    capabilities.MaxEffectsPlaying = api_.GetMaxHapticEffectsPlaying(haptic_);
    capabilities.SupportsRumble = api_.HapticRumbleSupported(haptic_);
    return capabilities;
}

bool Sdl3HapticDevice::IsEffectSupported(const HapticEffect& effect) const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::uint16_t> samples;
    return api_.HapticEffectSupported(haptic_, ToSdlEffect(effect, samples));
}

bool Sdl3HapticDevice::InitializeRumble()
{
    const std::lock_guard lock(mutex_);
    return api_.InitHapticRumble(haptic_);
}

bool Sdl3HapticDevice::PlayRumble(float strength, std::uint32_t milliseconds)
{
    const std::lock_guard lock(mutex_);
    return api_.PlayHapticRumble(haptic_, ClampStrength(strength), milliseconds);
}

bool Sdl3HapticDevice::StopRumble()
{
    const std::lock_guard lock(mutex_);
    return api_.StopHapticRumble(haptic_);
}

std::int32_t Sdl3HapticDevice::CreateEffect(const HapticEffect& effect)
{
    const std::lock_guard lock(mutex_);
    std::vector<std::uint16_t> samples;
    return api_.CreateHapticEffect(haptic_, ToSdlEffect(effect, samples));
}

bool Sdl3HapticDevice::UpdateEffect(std::int32_t effectId, const HapticEffect& effect)
{
    const std::lock_guard lock(mutex_);
    std::vector<std::uint16_t> samples;
    return api_.UpdateHapticEffect(haptic_, effectId, ToSdlEffect(effect, samples));
}

bool Sdl3HapticDevice::RunEffect(std::int32_t effectId, std::uint32_t iterations)
{
    const std::lock_guard lock(mutex_);
    return api_.RunHapticEffect(haptic_, effectId, iterations);
}

bool Sdl3HapticDevice::StopEffect(std::int32_t effectId)
{
    const std::lock_guard lock(mutex_);
    return api_.StopHapticEffect(haptic_, effectId);
}

void Sdl3HapticDevice::DestroyEffect(std::int32_t effectId)
{
    const std::lock_guard lock(mutex_);
    api_.DestroyHapticEffect(haptic_, effectId);
}

bool Sdl3HapticDevice::GetEffectStatus(std::int32_t effectId) const
{
    const std::lock_guard lock(mutex_);
    return api_.GetHapticEffectStatus(haptic_, effectId);
}

bool Sdl3HapticDevice::StopAllEffects()
{
    const std::lock_guard lock(mutex_);
    return api_.StopHapticEffects(haptic_);
}

bool Sdl3HapticDevice::SetGain(std::int32_t gain)
{
    const std::lock_guard lock(mutex_);
    return api_.SetHapticGain(haptic_, gain);
}

bool Sdl3HapticDevice::SetAutocenter(std::int32_t autocenter)
{
    const std::lock_guard lock(mutex_);
    return api_.SetHapticAutocenter(haptic_, autocenter);
}

bool Sdl3HapticDevice::Pause()
{
    const std::lock_guard lock(mutex_);
    return api_.PauseHaptic(haptic_);
}

bool Sdl3HapticDevice::Resume()
{
    const std::lock_guard lock(mutex_);
    return api_.ResumeHaptic(haptic_);
}

}  // namespace VRA::Platform::Sdl3
