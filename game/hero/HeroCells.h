#pragma once

#include "game/worlds/World.h"

#include <cmath>
#include <cstdint>

// Cell arithmetic shared by the hero's probes. Hero x and z are offset by 50
// from block indices; every index is clamped before it reaches the world.
namespace OmbrixDravlin::Game::HeroCells {

inline constexpr float kOffset = 50.0f;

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

// Nearest integer, halves away from zero.
inline int Rnd(float value)
{
    return SaturatingIndex(std::round(value));
}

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

inline int Clamp(int index, int n)
{
    return index < 0 ? 0 : (index >= n ? n - 1 : index);
}

inline int Size(const Worlds::World& world)
{
    return world.blocksPerAxis();
}

inline bool Inside(int index, int n)
{
    return index >= 0 && index < n;
}

inline bool InsideWorld(const Worlds::World& world, int x, int y, int z)
{
    const int n = Size(world);
    return Inside(x, n) && Inside(y, n) && Inside(z, n);
}

// Callers clamp or check first.
inline std::uint16_t TypeAt(const Worlds::World& world, int x, int y, int z)
{
    return world
        .getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z))
        .type();
}

}  // namespace OmbrixDravlin::Game::HeroCells
