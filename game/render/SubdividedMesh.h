#pragma once

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// A triangle list whose vertices have the layout of the mesh it was made from.
struct SubdividedMesh {
    std::vector<std::uint8_t> vertices; // vertexCount × stride bytes
    std::int32_t vertexCount = 0;
    std::vector<std::uint32_t> indices;
};

} // namespace OmbrixDravlin::Game
