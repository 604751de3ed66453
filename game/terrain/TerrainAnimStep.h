#pragma once

#include "engine/UvRect.h"
#include "game/terrain/TerrainAnimBlock.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// How a block of an animated list is drawn at a tick.
enum class TerrainAnimRoute : std::uint8_t { Hidden, SawPlate, Special, Bolt, Lava, Cube };

// One block of an animated list with what it draws at a tick.
struct TerrainAnimStep {
    TerrainAnimBlock block;
    VraEngine::Graphics::UvRect uv;
    std::int32_t icon = -1;
    TerrainAnimRoute route = TerrainAnimRoute::Hidden;
    bool rotated = false;
    bool water = false;
};

} // namespace OmbrixDravlin::Game
