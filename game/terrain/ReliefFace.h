#pragma once

#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector3.h"
#include "game/terrain/TerrainRelief.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Bits of a relief face's air mask: the edges and corners of the face that
// border open air, where the relief must not continue.
inline constexpr std::uint8_t kAirPositiveU = 0x01;
inline constexpr std::uint8_t kAirNegativeU = 0x02;
inline constexpr std::uint8_t kAirPositiveV = 0x04;
inline constexpr std::uint8_t kAirNegativeV = 0x08;
inline constexpr std::uint8_t kAirPositiveUPositiveV = 0x10;
inline constexpr std::uint8_t kAirNegativeUPositiveV = 0x20;
inline constexpr std::uint8_t kAirPositiveUNegativeV = 0x40;
inline constexpr std::uint8_t kAirNegativeUNegativeV = 0x80;

// Lays `relief` onto face `face` (0..5) of the block centred at `origin`,
// leaving out the triangles that reach across an open edge or corner; with
// `underlay` a flat sheet below it hides the gaps between relief pieces.
void AppendReliefFace(VraEngine::Graphics::MeshBuilder& builder, const TerrainRelief& relief,
    const Microsoft::Xna::Framework::Vector3& origin, int face, const VraEngine::Graphics::UvRect& uv,
    std::uint8_t airSides, bool underlay);

// The outward normal of face `face` (0..5).
Microsoft::Xna::Framework::Vector3 ReliefFaceNormal(int face);

} // namespace OmbrixDravlin::Game
