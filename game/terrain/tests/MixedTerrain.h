#pragma once

#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <algorithm>
#include <cstdint>

namespace OmbrixDravlin::Game::Testing {

// A landscape that reaches every kind of block the mesher tells apart: rolling
// hills of stone and soil with caves, grass-topped blocks, directional cubes,
// ragged brick walls, trees with cut-out leaves, glass, water and lava pools,
// animated and special-shaped blocks and flowers. Seeded, so every run meshes
// the same world.
class MixedTerrain {
public:
    static constexpr std::uint16_t kStone = 1;
    static constexpr std::uint16_t kOre = 39;
    static constexpr std::uint16_t kSoil = 99;
    static constexpr std::uint16_t kGrassTop = 107;
    static constexpr std::uint16_t kFacing = 3;
    static constexpr std::uint16_t kBrick = 262;
    static constexpr std::uint16_t kTrunk = 140;
    static constexpr std::uint16_t kLeaves = 141;
    static constexpr std::uint16_t kGlass = 142;
    static constexpr std::uint16_t kWater = 96;
    static constexpr std::uint16_t kLava = 68;
    static constexpr std::uint16_t kCrusher = 203;
    static constexpr std::uint16_t kBar = 202;
    static constexpr std::uint16_t kFlower = 53;
    static constexpr std::uint16_t kPillar = 76;

    static TileCoverageTable Coverage()
    {
        TileCoverageTable coverage(441, kCoverageOpaque);
        coverage[kLeaves] = kCoverageCutout;
        coverage[kFlower] = kCoverageCutout;
        coverage[kGlass] = kCoverageTransparent;
        return coverage;
    }

    static void Fill(Worlds::World& world)
    {
        const int n = world.blocksPerAxis();
        const int seaLevel = n / 4;
        for (int z = 0; z < n; ++z) {
            for (int x = 0; x < n; ++x) {
                const int ground = GroundHeight(x, z, n);
                for (int y = 0; y <= ground; ++y) {
                    Set(world, x, y, z, SolidAt(x, y, z, ground));
                }
                for (int y = ground + 1; y <= seaLevel; ++y) {
                    Set(world, x, y, z, kWater);
                }
                if (ground > seaLevel && ground + 1 < n) {
                    Decorate(world, x, ground + 1, z, n);
                }
            }
        }
        AddWall(world, n / 3, n);
    }

private:
    static std::uint32_t Hash(int x, int y, int z)
    {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u
            ^ static_cast<std::uint32_t>(z) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        return h ^ (h >> 15);
    }

    // Integer hills, so the world is the same on every machine.
    static int GroundHeight(int x, int z, int n)
    {
        const int wave = (x * 7 + z * 3) % 40 - 20;
        const int ripple = (x * x + z * 5) % 9;
        return std::clamp(n / 4 + std::abs(wave) / 2 + ripple, 1, n - 2);
    }

    static std::uint16_t SolidAt(int x, int y, int z, int ground)
    {
        const std::uint32_t h = Hash(x, y, z);
        if (y > 2 && y < ground - 4 && h % 211 == 0) {
            return 0; // caves
        }
        if (y < ground - 3) {
            return h % 17 == 0 ? kOre : h % 997 == 0 ? kLava : kStone;
        }
        if (y < ground) {
            return h % 13 == 0 ? kFacing : kSoil;
        }
        return h % 7 == 0 ? kGlass : kGrassTop;
    }

    static void Decorate(Worlds::World& world, int x, int y, int z, int n)
    {
        const std::uint32_t h = Hash(x, y + 1000, z);
        if (h % 97 == 0 && y + 5 < n) {
            for (int t = 0; t < 3; ++t) {
                Set(world, x, y + t, z, kTrunk);
            }
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx >= 0 && x + dx < n && z + dz >= 0 && z + dz < n) {
                        Set(world, x + dx, y + 3, z + dz, kLeaves);
                    }
                }
            }
        } else if (h % 11 == 0) {
            Set(world, x, y, z, kFlower);
        } else if (h % 41 == 0) {
            Set(world, x, y, z, kCrusher);
        } else if (h % 43 == 0) {
            Set(world, x, y, z, kBar);
        } else if (h % 47 == 0) {
            Set(world, x, y, z, kPillar);
        }
    }

    // A brick wall with a gap, so that some bricks end ragged.
    static void AddWall(Worlds::World& world, int z, int n)
    {
        for (int x = n / 5; x < n - n / 5; ++x) {
            if (x % 9 == 4) {
                continue;
            }
            const int ground = GroundHeight(x, z, n);
            for (int y = ground + 1; y < std::min(ground + 5, n); ++y) {
                Set(world, x, y, z, kBrick);
            }
        }
    }

    static void Set(Worlds::World& world, int x, int y, int z, std::uint16_t type)
    {
        world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                       Worlds::Block::ofType(type));
    }
};

} // namespace OmbrixDravlin::Game::Testing
