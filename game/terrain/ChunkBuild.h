#pragma once

#include "engine/MeshBuilder.h"
#include "game/terrain/ReliefChunkBuild.h"
#include "game/terrain/TerrainAnimBlock.h"
#include "game/terrain/TerrainModelCell.h"
#include "game/terrain/TerrainVertexAttributes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// The CPU geometry of one render chunk. All lists follow the meshing order:
// y slowest, then z, then x.
struct ChunkBuild {
    VraEngine::Graphics::MeshBuilder opaqueBuilder{kTerrainAttributes};
    VraEngine::Graphics::MeshBuilder transparentBuilder{kTerrainAttributes};
    VraEngine::Graphics::MeshBuilder cutoutBuilder{kTerrainAttributes};
    VraEngine::Graphics::MeshBuilder grassBuilder{kTerrainAttributes};
    std::vector<ReliefChunkBuild> reliefBuilds; // in order of first use
    std::vector<TerrainAnimBlock> grassBlocks;
    std::vector<TerrainAnimBlock> waterBlocks;
    std::vector<TerrainAnimBlock> lavaBlocks;
    std::vector<TerrainAnimBlock> blitzBlocks;
    std::vector<TerrainAnimBlock> animatedBlocks;
    std::vector<TerrainModelCell> modelCells;
    std::int32_t blockCount = 0;
    std::int32_t raggedBrickCount = 0;
    std::array<double, 3> positionSum{}; // world x, y, z of the counted blocks
};

} // namespace OmbrixDravlin::Game
