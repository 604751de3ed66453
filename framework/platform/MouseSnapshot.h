#pragma once

#include <cstdint>

namespace VRA::Platform {

// The mouse at one moment. Wheel totals count 120 per notch and saturate.
struct MouseSnapshot {
    std::uint32_t windowId = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t horizontalWheel = 0;
    std::int32_t verticalWheel = 0;
    // Bit 0 left, 1 middle, 2 right, 3 first extra, 4 second extra.
    std::uint8_t buttons = 0;
};

}  // namespace VRA::Platform
