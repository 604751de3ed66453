#include "framework/platform/sdl3compat/Sdl2Numbering.h"

#include <array>
#include <utility>

namespace VRA::Platform::Sdl::Numbering {

namespace {

constexpr std::int32_t kFirstRenumberedScancode = 257;

// SDL2 scancode -> SDL3 scancode for the renumbered range 257..290.
constexpr std::array<std::pair<std::int32_t, std::uint32_t>, 34> kScancodes = {{
    {257, 257},  // mode
    {258, 267},  // audio next -> media next track
    {259, 268},  // audio previous -> media previous track
    {260, 269},  // audio stop -> media stop
    {261, 262},  // audio play -> media play
    {262, 127},  // audio mute -> mute
    {263, 272},  // media select
    {264, 0}, {265, 0}, {266, 0}, {267, 0},  // www, mail, calculator, computer
    {268, 280},  // AC search
    {269, 281},  // AC home
    {270, 282},  // AC back
    {271, 283},  // AC forward
    {272, 284},  // AC stop
    {273, 285},  // AC refresh
    {274, 286},  // AC bookmarks
    {275, 0}, {276, 0}, {277, 0}, {278, 0}, {279, 0}, {280, 0},  // brightness, display, keyboard light
    {281, 270},  // eject -> media eject
    {282, 258},  // sleep
    {283, 0}, {284, 0},  // app1, app2
    {285, 266},  // audio rewind -> media rewind
    {286, 265},  // audio fast forward -> media fast forward
    {287, 287}, {288, 288}, {289, 289}, {290, 290},  // soft left/right, call, end call
}};

struct HapticBit {
    std::uint32_t sdl2;
    std::uint32_t sdl3;
};

constexpr std::array<HapticBit, 16> kHapticBits = {{
    {1u << 0, 1u << 0},    // constant
    {1u << 1, 1u << 1},    // sine
    {1u << 2, 1u << 11},   // left/right
    {1u << 3, 1u << 3},    // triangle
    {1u << 4, 1u << 4},    // sawtooth up
    {1u << 5, 1u << 5},    // sawtooth down
    {1u << 6, 1u << 6},    // ramp
    {1u << 7, 1u << 7},    // spring
    {1u << 8, 1u << 8},    // damper
    {1u << 9, 1u << 9},    // inertia
    {1u << 10, 1u << 10},  // friction
    {1u << 11, 1u << 15},  // custom
    {1u << 12, 1u << 16},  // gain
    {1u << 13, 1u << 17},  // autocenter
    {1u << 14, 1u << 18},  // status
    {1u << 15, 1u << 19},  // pause
}};

}  // namespace

std::uint32_t ScancodeFromSdl2(std::int32_t sdl2Scancode)
{
    if (sdl2Scancode < 0 || sdl2Scancode >= static_cast<std::int32_t>(ScancodeCount)) {
        return 0;
    }
    if (sdl2Scancode < kFirstRenumberedScancode) {
        return static_cast<std::uint32_t>(sdl2Scancode);
    }
    for (const auto& [sdl2, sdl3] : kScancodes) {
        if (sdl2 == sdl2Scancode) {
            return sdl3;
        }
    }
    return 0;
}

std::int32_t ScancodeToSdl2(std::uint32_t sdl3Scancode)
{
    if (sdl3Scancode < static_cast<std::uint32_t>(kFirstRenumberedScancode)) {
        return static_cast<std::int32_t>(sdl3Scancode);
    }
    for (const auto& [sdl2, sdl3] : kScancodes) {
        if (sdl3 == sdl3Scancode) {
            return sdl2;
        }
    }
    return 0;
}

Keycode KeycodeFromSdl2(std::int32_t sdl2Keycode)
{
    const auto bits = static_cast<std::uint32_t>(sdl2Keycode);
    if ((bits & ScancodeMask) == 0) {
        return bits;
    }
    const std::uint32_t scancode = ScancodeFromSdl2(static_cast<std::int32_t>(bits & ~ScancodeMask));
    return scancode == 0 ? 0 : (scancode | ScancodeMask);
}

std::int32_t KeycodeToSdl2(Keycode sdl3Keycode)
{
    if ((sdl3Keycode & ScancodeMask) == 0) {
        return static_cast<std::int32_t>(sdl3Keycode);
    }
    const std::int32_t scancode = ScancodeToSdl2(sdl3Keycode & ~ScancodeMask);
    return scancode == 0 ? 0 : static_cast<std::int32_t>(static_cast<std::uint32_t>(scancode) | ScancodeMask);
}

std::uint32_t InstanceIdFromSdl2(std::int32_t sdl2InstanceId)
{
    return sdl2InstanceId < 0 ? 0 : static_cast<std::uint32_t>(sdl2InstanceId) + 1;
}

std::int32_t InstanceIdToSdl2(std::uint32_t sdl3InstanceId)
{
    if (sdl3InstanceId == 0 || sdl3InstanceId > 0x80000000u) {
        return -1;
    }
    return static_cast<std::int32_t>(sdl3InstanceId - 1);
}

std::int32_t GamepadTypeFromSdl2(std::int32_t sdl2Type)
{
    constexpr std::int32_t standard = 1;
    switch (sdl2Type) {
    case 1: return 2;    // Xbox 360
    case 2: return 3;    // Xbox One
    case 3: return 4;    // PS3
    case 4: return 5;    // PS4
    case 5: return 7;    // Switch Pro
    case 7: return 6;    // PS5
    case 11: return 8;   // Joy-Con left
    case 12: return 9;   // Joy-Con right
    case 13: return 10;  // Joy-Con pair
    default: return standard;
    }
}

std::uint32_t HapticFeaturesFromSdl2(std::uint32_t sdl2Features)
{
    std::uint32_t result = 0;
    for (const HapticBit& bit : kHapticBits) {
        if ((sdl2Features & bit.sdl2) != 0) {
            result |= bit.sdl3;
        }
    }
    return result;
}

std::uint32_t HapticFeaturesToSdl2(std::uint32_t sdl3Features)
{
    std::uint32_t result = 0;
    for (const HapticBit& bit : kHapticBits) {
        if ((sdl3Features & bit.sdl3) != 0) {
            result |= bit.sdl2;
        }
    }
    return result;
}

std::int32_t PowerStateFromSdl2JoystickLevel(std::int32_t sdl2Level)
{
    switch (sdl2Level) {
    case 0:  // empty
    case 1:  // low
    case 2:  // medium
    case 3:  // full
        return 1;
    case 4:  // wired: runs on the cable, battery unknown
        return 2;
    default:
        return 0;
    }
}

std::int32_t PowerStateFromSdl2(std::int32_t sdl2PowerState)
{
    // SDL2: 0 unknown, 1 on battery, 2 no battery, 3 charging, 4 charged; SDL3 adds -1 error.
    if (sdl2PowerState >= 0 && sdl2PowerState <= 4) {
        return sdl2PowerState;
    }
    return -1;
}

}  // namespace VRA::Platform::Sdl::Numbering
