#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OmbrixDravlin::Game {

// A world of the earlier two-dimensional product, read and not yet loaded:
// blocks on row 0, big decor icons in a 100 x 100 grid (row-major by z then
// x), moving objects and the hero's start cell.
struct LegacyTextWorld {
    std::unique_ptr<Worlds::World> world;
    std::int32_t skyRegion = 0;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
    std::vector<std::uint16_t> decorGrid;
    std::vector<MobileObjSpec> moveObjects;
};

}  // namespace OmbrixDravlin::Game
