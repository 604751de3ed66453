#pragma once

#include <cstdint>

namespace VRA::Internal::Input {

enum class MouseButton : std::int32_t {
    Left = 0,
    Right = 1,
    Middle = 2,
    XButton1 = 3,
    XButton2 = 4,
};

}  // namespace VRA::Internal::Input
