#pragma once

#include "framework/math/Point.h"

#include <cstdint>
#include <vector>

namespace VRA::Input {

// Raw joystick values; hats 1 to 8 are directions, 0 centred; balls are the
// trackball motion since the previous poll.
struct JoystickStateEXT {
    std::vector<std::int16_t> axes;
    std::vector<bool> buttons;
    std::vector<std::int32_t> hats;
    std::vector<Microsoft::Xna::Framework::Point> balls;
};

}  // namespace VRA::Input
