#pragma once

#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector3.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// A lava cell: a height field of the frame's lava surface, skirts on the sides
// without lava next to them and a bottom when nothing lies below. `frame` is
// the block type of the shown animation frame (68 to 72, clamped);
// `neighbours` holds the kLava* bits of TerrainAnimBlock.
void AppendLavaCell(VraEngine::Graphics::MeshBuilder& builder, const Microsoft::Xna::Framework::Vector3& centre,
    int frame, const VraEngine::Graphics::UvRect& uv, std::uint8_t neighbours);

} // namespace OmbrixDravlin::Game
