#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input {

// Real buttons up to TouchPadEXT equal the platform's gamepad button bits; the
// values from 0x200000 up are derived from the sticks and triggers.
enum class Buttons : std::uint32_t {
    None = 0,
    DPadUp = 0x1,
    DPadDown = 0x2,
    DPadLeft = 0x4,
    DPadRight = 0x8,
    Start = 0x10,
    Back = 0x20,
    LeftStick = 0x40,
    RightStick = 0x80,
    LeftShoulder = 0x100,
    RightShoulder = 0x200,
    Misc1EXT = 0x400,
    BigButton = 0x800,
    A = 0x1000,
    B = 0x2000,
    X = 0x4000,
    Y = 0x8000,
    Paddle1EXT = 0x10000,
    Paddle2EXT = 0x20000,
    Paddle3EXT = 0x40000,
    Paddle4EXT = 0x80000,
    TouchPadEXT = 0x100000,
    LeftThumbstickLeft = 0x200000,
    RightTrigger = 0x400000,
    LeftTrigger = 0x800000,
    RightThumbstickUp = 0x1000000,
    RightThumbstickDown = 0x2000000,
    RightThumbstickRight = 0x4000000,
    RightThumbstickLeft = 0x8000000,
    LeftThumbstickUp = 0x10000000,
    LeftThumbstickDown = 0x20000000,
    LeftThumbstickRight = 0x40000000,
};

constexpr Buttons operator|(Buttons a, Buttons b)
{
    return static_cast<Buttons>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr Buttons operator&(Buttons a, Buttons b)
{
    return static_cast<Buttons>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

constexpr Buttons& operator|=(Buttons& a, Buttons b)
{
    return a = a | b;
}

}  // namespace Microsoft::Xna::Framework::Input
