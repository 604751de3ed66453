#pragma once

#include "engine/MeshData.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstddef>

namespace OmbrixDravlin::Game {

inline constexpr int kReliefGiWidth = 64;  // column = z * 8 + x
inline constexpr int kReliefGiHeight = 48; // row = direction * 8 + y
inline constexpr std::size_t kReliefGiEntries = 3072;

// The light around each block of a relief chunk, per face direction
// (0 -X, 1 +X, 2 -Y, 3 +Y, 4 -Z, 5 +Z), averaged from a light-baked flat
// mesh; a direction without faces takes its block's average, a block
// without faces the chunk's.
std::array<Microsoft::Xna::Framework::Color, kReliefGiEntries> ReliefChunkGi(
    const VraEngine::Graphics::MeshData& mesh, const Microsoft::Xna::Framework::Vector3& boxMin);

} // namespace OmbrixDravlin::Game
