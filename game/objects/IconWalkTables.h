#pragma once

#include <array>

// Walk tables that the animation table and the direction-aware families share.
namespace OmbrixDravlin::Game::IconWalkTables {

inline constexpr std::array<int, 8> kBulldozer = {
    66, 66, 67, 67, 66, 66, 65, 65,
};
inline constexpr std::array<int, 8> kFish = {
    82, 82, 81, 81, 82, 82, 83, 83,
};
inline constexpr std::array<int, 8> kBird = {
    98, 99, 100, 101, 102, 103, 104, 105,
};
inline constexpr std::array<int, 6> kGuepeLeft = {
    195, 196, 197, 198, 197, 196,
};
inline constexpr std::array<int, 8> kMirvohLeft = {
    66, 67, 68, 67, 66, 69, 70, 69,
};
inline constexpr std::array<int, 8> kMirvot = {
    249, 249, 250, 250, 249, 249, 248, 248,
};
inline constexpr std::array<int, 8> kCreature = {
    247, 248, 249, 250, 251, 250, 249, 248,
};

} // namespace OmbrixDravlin::Game::IconWalkTables
