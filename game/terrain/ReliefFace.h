#pragma once

#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector3.h"
#include "game/terrain/ReliefAirSides.h"
#include "game/terrain/TerrainRelief.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Lays `relief` onto face `face` (0..5) of the block centred at `origin`,
// leaving out the triangles that reach across an open edge or corner; with
// `underlay` a flat sheet below it hides the gaps between relief pieces.
void AppendReliefFace(VraEngine::Graphics::MeshBuilder& builder, const TerrainRelief& relief,
    const Microsoft::Xna::Framework::Vector3& origin, int face, const VraEngine::Graphics::UvRect& uv,
    std::uint8_t airSides, bool underlay);

// The outward normal of face `face` (0..5).
Microsoft::Xna::Framework::Vector3 ReliefFaceNormal(int face);

} // namespace OmbrixDravlin::Game
