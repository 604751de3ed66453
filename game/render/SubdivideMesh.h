#pragma once

#include "game/render/SubdividedMesh.h"
#include "game/render/SubdivisionLayout.h"

#include <cstdint>
#include <span>

namespace OmbrixDravlin::Game {

// Replaces each triangle by a curved patch through its corners, bent by the
// normals averaged over every vertex at the same position (to 1/10000), and
// sampled with `levels` segments per edge (below 1 counts as 1). Positions
// whose normals differ by more than 40 degrees are creases and do not bend.
// Triples naming a vertex past vertexCount are dropped. Returns an empty mesh
// without a position, vertices or a positive stride; throws
// std::invalid_argument when the bytes or attributes do not fit the layout
// and std::length_error when the result would be too large.
SubdividedMesh SubdivideMesh(std::span<const std::uint8_t> vertexBytes, std::int32_t vertexCount,
                             std::span<const std::uint32_t> indices, const SubdivisionLayout& layout,
                             std::int32_t levels);

} // namespace OmbrixDravlin::Game
