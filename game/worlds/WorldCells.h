#pragma once

#include "game/worlds/World.h"

#include <cmath>
#include <cstdint>

// Cells of a world's block grid. Play positions in x and z are offset by
// kGridOffset from block indices (y is not), so a world's centre column sits
// near the origin.
namespace OmbrixDravlin::Worlds::WorldCells {

inline constexpr int kGridOffset = 50;

// A float index as an int without undefined behaviour: NaN reads 0 and huge
// values saturate far outside any world.
inline int SaturatingIndex(float value)
{
    if (!(value == value))
        return 0;
    if (value > 1.0e6f)
        return 1000000;
    if (value < -1.0e6f)
        return -1000000;
    return static_cast<int>(value);
}

// std::round's result without the library call: the meshers round every
// vertex. From 2^23 on every float is whole; NaN and infinities pass through.
inline float RoundHalfAway(float value)
{
    if (!(std::fabs(value) < 8388608.0f))
        return value;
    const float whole = static_cast<float>(static_cast<std::int32_t>(value));
    const float fraction = value - whole; // exact: same sign, less than 1 apart
    if (fraction >= 0.5f)
        return whole + 1.0f;
    if (fraction <= -0.5f)
        return whole - 1.0f;
    return whole;
}

// Nearest integer, halves away from zero.
inline int Rnd(float value)
{
    return SaturatingIndex(RoundHalfAway(value));
}

inline int Clamp(int index, int n)
{
    return index < 0 ? 0 : (index >= n ? n - 1 : index);
}

// The cell index of a play x or z: rounded first, then offset.
inline int CellOf(float horizontal)
{
    return Rnd(horizontal) + kGridOffset;
}

inline int ClampedCellOf(float horizontal, int n)
{
    return Clamp(CellOf(horizontal), n);
}

// A play x or z in grid units, not rounded.
inline float GridCoordinate(float horizontal)
{
    return horizontal + static_cast<float>(kGridOffset);
}

// The play x or z of a cell index.
inline float CellPosition(int cell)
{
    return static_cast<float>(cell) - static_cast<float>(kGridOffset);
}

inline int Size(const World& world)
{
    return world.blocksPerAxis();
}

inline bool Inside(int index, int n)
{
    return index >= 0 && index < n;
}

inline bool InsideWorld(const World& world, int x, int y, int z)
{
    const int n = Size(world);
    return Inside(x, n) && Inside(y, n) && Inside(z, n);
}

// Callers clamp or check first.
inline std::uint16_t ValueAt(const World& world, int x, int y, int z)
{
    return world.getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z))
        .value();
}

// Callers clamp or check first.
inline std::uint16_t TypeAt(const World& world, int x, int y, int z)
{
    return Block(ValueAt(world, x, y, z)).type();
}

}  // namespace OmbrixDravlin::Worlds::WorldCells

// The game's code reads these as WorldCells:: too.
namespace OmbrixDravlin::Game {
namespace WorldCells = Worlds::WorldCells;
}  // namespace OmbrixDravlin::Game
