#pragma once

#include "framework/platform/sdl3compat/SdlDevices.h"
#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Haptic devices as SDL3 offers them. Ids are SDL2's device index plus one.
namespace VRA::Platform::Sdl {

struct Haptic;

// SDL3's effect type and feature bits.
inline constexpr std::uint32_t HAPTIC_CONSTANT = 1u << 0;
inline constexpr std::uint32_t HAPTIC_SINE = 1u << 1;
inline constexpr std::uint32_t HAPTIC_SQUARE = 1u << 2;
inline constexpr std::uint32_t HAPTIC_TRIANGLE = 1u << 3;
inline constexpr std::uint32_t HAPTIC_SAWTOOTHUP = 1u << 4;
inline constexpr std::uint32_t HAPTIC_SAWTOOTHDOWN = 1u << 5;
inline constexpr std::uint32_t HAPTIC_RAMP = 1u << 6;
inline constexpr std::uint32_t HAPTIC_SPRING = 1u << 7;
inline constexpr std::uint32_t HAPTIC_DAMPER = 1u << 8;
inline constexpr std::uint32_t HAPTIC_INERTIA = 1u << 9;
inline constexpr std::uint32_t HAPTIC_FRICTION = 1u << 10;
inline constexpr std::uint32_t HAPTIC_LEFTRIGHT = 1u << 11;
inline constexpr std::uint32_t HAPTIC_CUSTOM = 1u << 15;

struct HapticDirection {
    std::uint8_t type = 0;  // 0 polar, 1 cartesian, 2 spherical, 3 steering axis
    std::int32_t dir[3] = {};
};

// SDL3's effect description with every member of its union side by side; the
// members that `type` does not use are ignored.
struct HapticEffect {
    std::uint16_t type = 0;
    HapticDirection direction;
    std::uint32_t length = 0;
    std::uint16_t delay = 0;
    std::uint16_t button = 0;
    std::uint16_t interval = 0;
    std::int16_t level = 0;
    std::uint16_t period = 0;
    std::int16_t magnitude = 0;
    std::int16_t offset = 0;
    std::uint16_t phase = 0;
    std::int16_t rampStart = 0;
    std::int16_t rampEnd = 0;
    std::uint16_t rightSat[3] = {};
    std::uint16_t leftSat[3] = {};
    std::int16_t rightCoeff[3] = {};
    std::int16_t leftCoeff[3] = {};
    std::uint16_t deadband[3] = {};
    std::int16_t center[3] = {};
    std::uint16_t largeMagnitude = 0;
    std::uint16_t smallMagnitude = 0;
    std::uint8_t channels = 0;
    std::uint16_t customPeriod = 0;
    std::uint16_t samples = 0;
    std::uint16_t* data = nullptr;
    std::uint16_t attackLength = 0;
    std::uint16_t attackLevel = 0;
    std::uint16_t fadeLength = 0;
    std::uint16_t fadeLevel = 0;
};

Haptic* OpenHaptic(HapticID id);
// A device SDL2 already closed with its subsystem is only forgotten.
void CloseHaptic(Haptic* haptic);
HapticID GetHapticID(Haptic* haptic);
const char* GetHapticName(Haptic* haptic);
Haptic* OpenHapticFromJoystick(Joystick* joystick);
bool IsJoystickHaptic(Joystick* joystick);
Haptic* OpenHapticFromMouse();
bool IsMouseHaptic();

// SDL3's feature bits (SDL2 has no square wave).
std::uint32_t GetHapticFeatures(Haptic* haptic);
int GetNumHapticAxes(Haptic* haptic);
int GetMaxHapticEffects(Haptic* haptic);
int GetMaxHapticEffectsPlaying(Haptic* haptic);

bool HapticRumbleSupported(Haptic* haptic);
bool InitHapticRumble(Haptic* haptic);
bool PlayHapticRumble(Haptic* haptic, float strength, std::uint32_t length);
bool StopHapticRumble(Haptic* haptic);

bool HapticEffectSupported(Haptic* haptic, const HapticEffect* effect);
// The new effect's id; negative on failure.
int CreateHapticEffect(Haptic* haptic, const HapticEffect* effect);
bool UpdateHapticEffect(Haptic* haptic, int effect, const HapticEffect* data);
bool RunHapticEffect(Haptic* haptic, int effect, std::uint32_t iterations);
bool StopHapticEffect(Haptic* haptic, int effect);
void DestroyHapticEffect(Haptic* haptic, int effect);
bool GetHapticEffectStatus(Haptic* haptic, int effect);
bool StopHapticEffects(Haptic* haptic);
bool SetHapticGain(Haptic* haptic, int gain);
bool SetHapticAutocenter(Haptic* haptic, int autocenter);
bool PauseHaptic(Haptic* haptic);
bool ResumeHaptic(Haptic* haptic);

}  // namespace VRA::Platform::Sdl
