#pragma once

#include "game/terrain/TerrainReliefTable.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace OmbrixDravlin::Game {

// What meshing a render chunk reads; all of it stays unchanged while chunks
// are meshed, so several chunks may be meshed at once.
struct ChunkBuildInputs {
    const Worlds::World* world = nullptr;
    const TileAtlas* atlas = nullptr;
    const TileCoverageTable* coverage = nullptr;
    bool revealSecrets = false; // the secret block type is meshed only when set
    // Block types drawn as still object models instead of block geometry.
    const std::vector<std::uint16_t>* stillModelIcons = nullptr;
    // Cell keys of the plates that the world's metadata turns.
    const std::unordered_set<std::uint32_t>* rotatedPlates = nullptr;
    // Blocks whose type has a relief become relief cells; none without a table.
    const TerrainReliefTable* reliefTable = nullptr;
};

} // namespace OmbrixDravlin::Game
