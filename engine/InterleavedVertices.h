#pragma once

#include "engine/DefaultInitAllocator.h"
#include "engine/VertexAttribute.h"

#include <cstdint>
#include <vector>

namespace VraEngine::Graphics {

// Interleave writes every byte of every vertex, so the bytes start unset.
using InterleavedBytes = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

struct InterleavedVertices {
    InterleavedBytes bytes;
    std::int32_t vertexCount = 0;
    std::int32_t stride = 0;
    // Carried by the layout, absent from the mesh.
    AttributeMask missing = 0;
    // Present in the mesh, not carried by the layout.
    AttributeMask dropped = 0;
    // Written with fewer components than the mesh holds.
    AttributeMask narrowed = 0;
};

}  // namespace VraEngine::Graphics
