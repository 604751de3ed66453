#pragma once

#include "framework/math/Vector3.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace OmbrixDravlin::Game {

struct TerrainGiSettings;

// Linear RGB indirect light arriving at the face of cell (x, y, z) that looks
// along `normal` (a unit axis). Must be a pure function of its arguments: the
// bake caches its answers per cell and face direction.
using FaceIndirectLightFunction = std::function<Microsoft::Xna::Framework::Vector3(
    const Worlds::World& world, const TileCoverageTable& coverage, int x, int y, int z,
    const Microsoft::Xna::Framework::Vector3& normal, const TerrainGiSettings& settings)>;

// Filled by the game; handed unchanged to the indirect light routine.
struct TerrainGiSettings {
    std::vector<Microsoft::Xna::Framework::Vector3> typeColors; // one per block type
    Microsoft::Xna::Framework::Vector3 sunDirection{0.0f, -1.0f, 0.0f};
    float minLight = 0.45f;
    float maxLight = 2.0f;
    std::int32_t rayLength = 12; // blocks
    FaceIndirectLightFunction faceLight;
};

} // namespace OmbrixDravlin::Game
