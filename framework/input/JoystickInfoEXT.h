#pragma once

#include <cstdint>
#include <string>

namespace VRA::Input {

struct JoystickInfoEXT {
    std::uint32_t id = 0;
    std::string name;
    // The platform's joystick type 1 to 9, else 0.
    std::int32_t type = 0;
};

}  // namespace VRA::Input
