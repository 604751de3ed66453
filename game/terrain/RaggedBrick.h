#pragma once

#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector3.h"
#include "game/terrain/BrickEdges.h"
#include "game/worlds/World.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// What lies across one face of a ragged brick.
enum class BrickNeighbour : std::uint8_t {
    Open = 0,   // not an occluder, outside the world, or carrying relief
    Solid = 1,  // an occluder that is not an active ragged brick
    Ragged = 2, // an active ragged brick
};

// The ragged shape of the block at (x, y, z); inactive outside the world and
// for every type but the three brick walls.
BrickEdges::Shape BrickShapeAt(const Worlds::World& world, int x, int y, int z);

// The block as four courses of bricks: faces towards open air follow each
// course's inset, ledges join courses of different depth, and backing quads
// of `uvBacking` close what the courses leave open towards solid neighbours.
// `neighbours` is indexed by face (+Z, -Z, +X, -X, +Y, -Y).
struct RaggedBrickTiles {
    VraEngine::Graphics::UvRect own;
    VraEngine::Graphics::UvRect backing;
    VraEngine::Graphics::UvRect top;
    VraEngine::Graphics::UvRect bottom;
};

void AppendRaggedBrick(VraEngine::Graphics::MeshBuilder& builder, const Microsoft::Xna::Framework::Vector3& centre,
    const BrickEdges::Shape& shape, const RaggedBrickTiles& tiles, const std::array<BrickNeighbour, 6>& neighbours,
    const BrickEdges::Shape& shapeAbove, const BrickEdges::Shape& shapeBelow);

} // namespace OmbrixDravlin::Game
