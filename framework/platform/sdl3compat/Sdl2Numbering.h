#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Where SDL2 and SDL3 number the same thing differently. Plain integers on both
// sides, so the tables can be checked without either library.
namespace VRA::Platform::Sdl::Numbering {

inline constexpr std::uint32_t ScancodeCount = 512;
inline constexpr Keycode ScancodeMask = 0x40000000u;

// Scancodes agree below 257; above, SDL3 renumbered and dropped several keys (0 then).
std::uint32_t ScancodeFromSdl2(std::int32_t sdl2Scancode);
std::int32_t ScancodeToSdl2(std::uint32_t sdl3Scancode);

// Character keys agree; keys named after a scancode follow the scancode table.
Keycode KeycodeFromSdl2(std::int32_t sdl2Keycode);
std::int32_t KeycodeToSdl2(Keycode sdl3Keycode);

// SDL2 counts instances from 0, SDL3 uses 0 for "none": ids move up by one.
// An SDL2 value of -1 (error) becomes 0.
std::uint32_t InstanceIdFromSdl2(std::int32_t sdl2InstanceId);
std::int32_t InstanceIdToSdl2(std::uint32_t sdl3InstanceId);

// SDL2 names unrecognised pads "unknown", SDL3 "standard"; SDL2's extra brands are standard pads.
std::int32_t GamepadTypeFromSdl2(std::int32_t sdl2Type);

// Haptic feature and effect bits; SDL2 has no square wave and other high bits.
std::uint32_t HapticFeaturesFromSdl2(std::uint32_t sdl2Features);
std::uint32_t HapticFeaturesToSdl2(std::uint32_t sdl3Features);

// SDL3's power states from SDL2's coarse power levels (SDL3: -1 error, 0 unknown,
// 1 on battery, 2 no battery, 3 charging, 4 charged).
std::int32_t PowerStateFromSdl2JoystickLevel(std::int32_t sdl2Level);
std::int32_t PowerStateFromSdl2(std::int32_t sdl2PowerState);

}  // namespace VRA::Platform::Sdl::Numbering
