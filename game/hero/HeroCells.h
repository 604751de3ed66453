#pragma once

#include "game/worlds/WorldCells.h"

#include <cmath>

// Cell arithmetic shared by the hero's probes. Hero x and z are offset by
// the world's grid offset from block indices; every index is clamped before it
// reaches the world.
namespace OmbrixDravlin::Game::HeroCells {

inline constexpr float kOffset = static_cast<float>(Worlds::WorldCells::kGridOffset);

using Worlds::WorldCells::CellOf;
using Worlds::WorldCells::Clamp;
using Worlds::WorldCells::Inside;
using Worlds::WorldCells::InsideWorld;
using Worlds::WorldCells::Rnd;
using Worlds::WorldCells::SaturatingIndex;
using Worlds::WorldCells::Size;
using Worlds::WorldCells::TypeAt;

// floor() for indices: exact below a million, without the library call the
// probes would otherwise make several times each.
inline int Floor(float value)
{
    if (!(value > -1.0e6f && value < 1.0e6f))
        return SaturatingIndex(value);
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

inline int Ceil(float value)
{
    return SaturatingIndex(std::ceil(value));
}

// Clamp(Floor(value), n) in two comparisons; NaN reads 0.
inline int ClampedFloor(float value, int n)
{
    if (!(value >= 0.0f))
        return 0;
    if (value >= static_cast<float>(n))
        return n - 1;
    return static_cast<int>(value);
}

}  // namespace OmbrixDravlin::Game::HeroCells
