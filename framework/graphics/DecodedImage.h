#pragma once

#include "framework/graphics/SurfaceFormat.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Graphics {

// A picture stream decoded into a mip chain: RGBA8 levels, or the DDS blocks
// unchanged when `compressed` is set.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> levels;
    bool compressed = false;
    // The DXT format of a DDS, also when its levels were decompressed.
    Microsoft::Xna::Framework::Graphics::SurfaceFormat format =
        Microsoft::Xna::Framework::Graphics::SurfaceFormat::Color;
};

}  // namespace VRA::Internal::Graphics
