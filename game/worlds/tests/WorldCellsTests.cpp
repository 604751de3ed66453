#include "game/worlds/WorldCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace OmbrixDravlin::Worlds;

namespace {

TEST(WorldCells, CellOfRoundsThePositionBeforeAddingTheOffset)
{
    struct Case {
        float position;
        int cell;
    };
    const Case cases[] = {
        {0.0f, 50},
        {2.5f, 53},
        {-2.5f, 47},
        {-50.0f, 0},
        // Offset first would round 50.5 up to 51.
        {0.49999997f, 50},
        {std::nanf(""), 50},
        {3.0e30f, 1000050},
        {-3.0e30f, -999950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(WorldCells::CellOf(c.position), c.cell);
    }
}

TEST(WorldCells, ClampedCellOfStaysInsideTheWorld)
{
    const World world(2);
    const int n = WorldCells::Size(world);
    ASSERT_EQ(n, 20);
    EXPECT_EQ(WorldCells::ClampedCellOf(-60.0f, n), 0);
    EXPECT_EQ(WorldCells::ClampedCellOf(-40.0f, n), 10);
    EXPECT_EQ(WorldCells::ClampedCellOf(-30.0f, n), 19);
    EXPECT_EQ(WorldCells::ClampedCellOf(std::nanf(""), n), 19);
}

TEST(WorldCells, CellPositionAndGridCoordinateUndoEachOther)
{
    for (const int cell : {0, 37, 99}) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(WorldCells::CellOf(WorldCells::CellPosition(cell)), cell);
        EXPECT_EQ(WorldCells::GridCoordinate(WorldCells::CellPosition(cell)), static_cast<float>(cell));
    }
}

TEST(WorldCells, InsideWorldChecksEveryAxisAtBothEnds)
{
    const World world(1);
    struct Case {
        int x, y, z;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, 0, true}, {9, 9, 9, true}, {-1, 0, 0, false}, {0, 10, 0, false}, {0, 0, -1, false}, {10, 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ' ' << c.y << ' ' << c.z);
        EXPECT_EQ(WorldCells::InsideWorld(world, c.x, c.y, c.z), c.inside);
    }
}

TEST(WorldCells, TypeAtAndValueAtReadTheSameBlock)
{
    World world(1);
    world.setBlock(3, 4, 5, Block(static_cast<std::uint16_t>((321 << 4) | 7)));
    EXPECT_EQ(WorldCells::ValueAt(world, 3, 4, 5), (321 << 4) | 7);
    EXPECT_EQ(WorldCells::TypeAt(world, 3, 4, 5), 321);
    EXPECT_EQ(WorldCells::TypeAt(world, 5, 4, 3), 0);
}

}  // namespace

namespace {

// Rounding is on every mesher vertex and in the hero's cell tests: it must
// agree with std::round on every float, not only the friendly ones.
TEST(WorldCells, RoundHalfAwayAgreesWithTheLibraryEverywhere)
{
    const float special[] = {0.5f, -0.5f, 1.5f, -1.5f, 2.5f, 0.49999997f, -0.49999997f, 8388607.5f, -8388607.5f,
                             8388608.0f, 16777215.0f, 1.0e30f, -1.0e30f, INFINITY, -INFINITY, -0.0f,
                             std::nextafter(0.5f, 0.0f), std::nextafter(-2.5f, 0.0f)};
    for (const float v : special) {
        SCOPED_TRACE(v);
        EXPECT_EQ(WorldCells::RoundHalfAway(v), std::round(v));
    }
    EXPECT_TRUE(std::isnan(WorldCells::RoundHalfAway(std::nanf(""))));
    // A walk over the bit patterns of both signs, every exponent.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float v;
        std::memcpy(&v, &pattern, sizeof v);
        if (std::isnan(v))
            continue;
        ASSERT_EQ(WorldCells::RoundHalfAway(v), std::round(v)) << std::hexfloat << v;
    }
}

} // namespace
