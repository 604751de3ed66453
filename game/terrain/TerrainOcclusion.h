#pragma once

#include "game/terrain/TileCoverage.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Whether the block (a raw 16-bit value) hides every face that touches it.
// The one test the mesher, the light baking and the relief code share.
bool IsTerrainOccluder(std::uint16_t block, const TileCoverageTable& coverage);

// Whether the block hides its own face `face` (0..5) from the neighbour
// across it: an occluder, or a directional cube closed on that face.
bool IsTerrainOccluderFace(std::uint16_t block, const TileCoverageTable& coverage, int face);

} // namespace OmbrixDravlin::Game
