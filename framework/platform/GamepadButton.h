#pragma once

#include <cstdint>

namespace VRA::Platform {

// Button bits: XNA's Buttons values where XNA has the button, extensions above.
enum class GamepadButton : std::uint32_t {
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
    Misc1 = 0x400,
    Guide = 0x800,
    A = 0x1000,
    B = 0x2000,
    X = 0x4000,
    Y = 0x8000,
    RightPaddle1 = 0x10000,
    LeftPaddle1 = 0x20000,
    RightPaddle2 = 0x40000,
    LeftPaddle2 = 0x80000,
    Touchpad = 0x100000,
};

}  // namespace VRA::Platform
