#pragma once

#include "framework/math/Vector3.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// A block whose mesh changes with time, meshed per animation frame.
struct TerrainAnimBlock {
    Microsoft::Xna::Framework::Vector3 position{}; // the block's world centre
    std::uint16_t type = 0;  // head of the animation family (grass: its group)
    std::uint8_t variant = 0; // lava: which neighbours are lava, and whether it rests on a block
    std::uint8_t rotated = 0; // the plate of the cell is turned (never for water)
    std::uint8_t faces = 63;  // bit f: draw face f

    friend bool operator==(const TerrainAnimBlock&, const TerrainAnimBlock&) = default;
};

// Bits of a lava block's variant.
inline constexpr std::uint8_t kLavaAtPositiveX = 1;
inline constexpr std::uint8_t kLavaAtNegativeX = 2;
inline constexpr std::uint8_t kLavaAtPositiveZ = 4;
inline constexpr std::uint8_t kLavaAtNegativeZ = 8;
inline constexpr std::uint8_t kLavaOnBlock = 16;

} // namespace OmbrixDravlin::Game
