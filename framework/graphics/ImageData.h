#pragma once

#include <cstdint>
#include <vector>

namespace VRA::Internal::Graphics {

// A picture handed to the renderer's texture creation: level 0's pixels, rows
// from the top, laid out as `format` says; the renderer allocates the further
// levels.
struct ImageData {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;
    std::int32_t levelCount = 1;
    // A SurfaceFormat value.
    std::int32_t format = 0;
};

}  // namespace VRA::Internal::Graphics
