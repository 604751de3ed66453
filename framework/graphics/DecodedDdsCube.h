#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace VRA::Internal::Graphics {

// The six faces of a cube map in file order (+X, -X, +Y, -Y, +Z, -Z), each
// with its levels as RGBA8, rows from the top; level k is max(1, size >> k)
// texels square.
struct DecodedDdsCube {
    std::int32_t size = 0;
    std::int32_t levelCount = 0;
    std::array<std::vector<std::vector<std::uint8_t>>, 6> faces;
};

}  // namespace VRA::Internal::Graphics
