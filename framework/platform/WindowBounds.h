#pragma once

#include <cstdint>

namespace VRA::Platform {

// A rectangle on the desktop or in a window, in SDL's coordinates.
struct WindowBounds {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

}  // namespace VRA::Platform
