#pragma once

#include <cstdint>

namespace VRA::Platform {

enum class InputDeviceKind : std::int32_t {
    Keyboard = 0,
    Mouse = 1,
    Gamepad = 2,
    Joystick = 3,
    Touch = 4,
    Haptic = 5,
    Sensor = 6,
};

}  // namespace VRA::Platform
