#pragma once

#include <cstdint>
#include <string>

namespace VRA::Input {

struct InputDeviceInfoEXT {
    std::uint64_t id = 0;
    std::string name;
};

}  // namespace VRA::Input
