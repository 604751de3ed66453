#pragma once

#include <cstdint>
#include <string>

namespace VRA::Input {

struct JoystickCapabilitiesEXT {
    bool connected = false;
    std::int32_t axisCount = 0;
    std::int32_t buttonCount = 0;
    std::int32_t hatCount = 0;
    std::int32_t ballCount = 0;
    // The platform's joystick type 1 to 9, else 0.
    std::int32_t type = 0;
    std::string name;
    std::string guid;
    // 1 unknown, 2 on battery, 3 no battery, 4 charging, 5 charged; 0 for an error.
    std::int32_t powerState = 1;
    // -1 when unknown.
    std::int32_t powerPercent = -1;
};

}  // namespace VRA::Input
