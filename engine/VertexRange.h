#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// Vertices [first, first + count) of a mesh.
struct VertexRange {
    std::int32_t first = 0;
    std::int32_t count = 0;
};

}  // namespace VraEngine::Graphics
