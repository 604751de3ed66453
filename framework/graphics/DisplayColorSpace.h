#pragma once

#include <cstdint>

namespace VRA {

// Colour space of the presented image; 0 is the ordinary sRGB output every
// renderer offers.
enum class DisplayColorSpace : std::int32_t {
    Srgb = 0,
};

}  // namespace VRA
