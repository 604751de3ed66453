#pragma once

#include "framework/platform/InputDeviceKind.h"

#include <cstdint>
#include <string>

namespace VRA::Platform {

struct InputDeviceInfo {
    std::uint64_t id = 0;
    InputDeviceKind kind = InputDeviceKind::Keyboard;
    std::string name;
};

}  // namespace VRA::Platform
