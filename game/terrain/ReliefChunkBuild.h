#pragma once

#include "engine/MeshBuilder.h"
#include "framework/math/Vector3.h"
#include "game/terrain/ReliefCell.h"
#include "game/terrain/TerrainVertexAttributes.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// The relief blocks of one 8 x 8 x 8 region of a render chunk, with the flat
// geometry drawn for them away from the camera.
struct ReliefChunkBuild {
    std::uint32_t key = 0; // (x / 8) << 20 | (y / 8) << 10 | (z / 8)
    Microsoft::Xna::Framework::Vector3 boxMin{};
    Microsoft::Xna::Framework::Vector3 boxMax{};
    std::vector<ReliefCell> cells; // in meshing order
    VraEngine::Graphics::MeshBuilder opaqueBuilder{kTerrainAttributes};
    VraEngine::Graphics::MeshBuilder grassBuilder{kTerrainAttributes};
    VraEngine::Graphics::MeshBuilder cutoutBuilder{kTerrainAttributes};
};

} // namespace OmbrixDravlin::Game
