#pragma once

#include <cstdint>

// What the terrain mesher needs to know about a block type beyond its
// registry definition.
namespace OmbrixDravlin::Game {

// Meshed only as its own shape into the transparent mesh; never hides a
// neighbour's face.
bool HasSpecialShape(std::uint16_t type);
// Gets a grass plate on its top.
bool HasGrassTop(std::uint16_t type);
// A directional cube with a cap hanging below it.
bool HasHangingCap(std::uint16_t type);

} // namespace OmbrixDravlin::Game
