#pragma once

#include "framework/graphics/DecodedDdsCube.h"

#include <cstdint>
#include <string>

namespace VRA::Internal::Graphics {

// A complete DDS cube map in memory (DXT1, DXT3, DXT5, RGB888 or BGR888, all
// six faces, square faces up to 16384 texels) to RGBA8. Refuses, before
// allocating, a cube whose decoded size exceeds `budget` bytes. Messages start
// with `context` and ": ".
DecodedDdsCube DecodeDdsCube(const std::uint8_t* data, std::uint64_t size, const std::string& context,
                             std::uint64_t budget);

}  // namespace VRA::Internal::Graphics
