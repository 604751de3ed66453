#pragma once

#include "framework/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// The colour grade: 32 × 32 × 32 RGBA entries laid out as a 1024 × 32
// picture, lattice point (r, g, b) at column b × 32 + r, row g.
inline constexpr int kGradeTableSide = 32;
inline constexpr int kGradeTableWidth = kGradeTableSide * kGradeTableSide;
inline constexpr int kGradeTableHeight = kGradeTableSide;
inline constexpr std::size_t kGradeTableBytes = std::size_t{kGradeTableWidth} * kGradeTableHeight * 4;

// Byte offset of the entry for lattice point (r, g, b); each index 0 to 31.
std::size_t GradeTableOffset(int red, int green, int blue);

// Mild contrast, cool shadows, warm highlights and a faint tint towards the
// sky's haze colour.
std::vector<std::uint8_t> BuildGradeTable(const Microsoft::Xna::Framework::Vector3& fogColor);

} // namespace OmbrixDravlin::Game
