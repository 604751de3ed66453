#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"
#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/worlds/LavaHeights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::HeroCollisionContext;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::ScopedFeetFrom;
using OmbrixDravlin::Game::ScopedHeroCollisionContext;
using OmbrixDravlin::Game::SolidBox;
using Vec3 = Microsoft::Xna::Framework::Vector3;

constexpr int kProbeCell = 5;

bool solidInProbeCell(const World& world, float localX, float localY, bool tempOpen, bool fine)
{
    return MirvoController::IsPointSolid(world, HeroX(kProbeCell) + localX, 1.0f + localY, HeroX(kProbeCell), tempOpen,
                                         fine);
}

struct RuleCase {
    const char* name;
    std::uint16_t type;
    float localX;  // from the cell centre
    float localY;  // from the cell bottom
    bool tempOpen;
    bool fine;
    bool barrierOpen;
    bool solid;
};

TEST(HeroProbe, SolidityRulesInOrder)
{
    const std::uint16_t cube = SolidCubeType();
    const std::uint16_t topHalf = OrdinaryTypeWithMask(0x00FF);
    const RuleCase cases[] = {
        {"cube", cube, 0.0f, 0.5f, false, true, false, true},
        {"walk-through", WalkThroughType(), 0.0f, 0.5f, false, false, false, false},
        {"water", WaterType(), 0.0f, 0.5f, false, false, false, false},
        {"hanging bar", HangingBarType(), 0.0f, 0.5f, false, false, false, false},
        {"belt", 110, 0.0f, 0.5f, false, false, false, false},
        {"lift block", 125, 0.0f, 0.5f, false, false, false, false},
        {"temporary block open", 324, 0.0f, 0.9f, true, false, false, false},
        {"temporary block closed", 324, 0.0f, 0.9f, false, false, false, true},
        {"flight barrier for walkers", 214, 0.0f, 0.5f, false, false, false, true},
        {"flight barrier for fliers", 214, 0.0f, 0.5f, false, false, true, false},
        {"always solid despite its profile", 182, -0.45f, 0.9f, false, true, false, true},
        {"always free", 404, 0.0f, 0.5f, false, false, false, false},
        {"crusher frames are free", 317, 0.0f, 0.5f, false, false, false, false},
        {"partial block, whole shape", topHalf, 0.0f, 0.2f, false, false, false, true},
        {"partial block, empty quarter", topHalf, 0.0f, 0.2f, false, true, false, false},
        {"partial block, solid quarter", topHalf, 0.0f, 0.8f, false, true, false, true},
        {"type above the table is solid", 500, 0.0f, 0.5f, false, true, false, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world(1);
        Put(world, kProbeCell, 1, kProbeCell, c.type);
        const std::vector<Vec3> crates;
        const std::vector<SolidBox> boxes;
        const ScopedHeroCollisionContext context(crates, boxes, 0, c.barrierOpen);
        EXPECT_EQ(solidInProbeCell(world, c.localX, c.localY, c.tempOpen, c.fine), c.solid);
    }
}

TEST(HeroProbe, PointsOutsideTheWorldUseTheBorderCells)
{
    World world(1);
    Put(world, 0, 0, 0, SolidCubeType());
    Put(world, 9, 3, 9, SolidCubeType());
    EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(0), -4.0f, HeroX(0), false, false));
    EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(0) - 7.0f, 0.5f, HeroX(0), false, false));
    EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(9) + 30.0f, 3.5f, HeroX(9) + 2.0f, false, false));
    EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(9) + 30.0f, 4.5f, HeroX(9), false, false));
}

TEST(HeroProbe, CratesAndBoxesComeFromThePublishedContext)
{
    const World world(1);
    const std::vector<Vec3> crates{Vec3(5.0f, 2.0f, 5.0f)};
    const std::vector<SolidBox> boxes{SolidBox{1.0f, 2.0f, 0.0f, 3.0f, 1.0f, 2.0f}};
    EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5), 2.5f, HeroX(5), false, false));
    {
        const ScopedHeroCollisionContext context(crates, boxes, 0, false);
        EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(5) + 0.49f, 2.0f, HeroX(5), false, false));
        EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5) + 0.5f, 2.5f, HeroX(5), false, false));
        EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5), 3.0f, HeroX(5), false, false));
        EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(1) + 0.5f, 2.9f, HeroX(1) + 0.5f, false, false));
        EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(1) + 0.5f, 3.0f, HeroX(1) + 0.5f, false, false));
        EXPECT_TRUE(OmbrixDravlin::Game::IsCrateCell(5, 2, 5));
        EXPECT_FALSE(OmbrixDravlin::Game::IsCrateCell(5, 3, 5));
        EXPECT_EQ(MirvoController::GetBarreCellType(world, 5, 3, 5), 0);
    }
    EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5), 2.5f, HeroX(5), false, false));
}

TEST(HeroProbe, LavaIsSolidUpToItsSurface)
{
    World world(1);
    Put(world, 5, 1, 5, LavaType());
    const float border = OmbrixDravlin::Worlds::kLavaBorderHeight;
    // The cell's -x edge is on the border row of every frame.
    const float edgeX = HeroX(5) - 0.5f;
    EXPECT_TRUE(MirvoController::IsPointSolid(world, edgeX, 1.0f + border, HeroX(5), false, true));
    EXPECT_FALSE(MirvoController::IsPointSolid(world, edgeX, 1.0f + border + 0.001f, HeroX(5), false, true));
    EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5), 1.5f, HeroX(5), false, true));
    EXPECT_TRUE(MirvoController::IsPointSolid(world, HeroX(5), 1.25f, HeroX(5), false, true));
}

TEST(HeroProbe, FanOnItsPoleIsSolidOnlyAlongItsProfile)
{
    const std::uint16_t fan = FirstTypeWhere([](const BlockDefinition& d) {
        return d.hazardKind == OmbrixDravlin::HazardKind::Fan && d.animationBase != 126 && d.animationBase != 129
            && d.animationBase != 135;
    });
    World world(1);
    Put(world, kProbeCell, 1, kProbeCell, fan);
    EXPECT_TRUE(solidInProbeCell(world, 0.0f, 0.5f, false, true));   // the stem
    EXPECT_FALSE(solidInProbeCell(world, 0.3f, 0.5f, false, true));  // beside the stem
    EXPECT_TRUE(solidInProbeCell(world, 0.4f, 0.1f, false, true));   // the base reaches across the cell
}

TEST(HeroProbe, BarCellsTellHangingFromStanding)
{
    World world(1);
    const std::uint16_t bar = HangingBarType();
    Put(world, 2, 3, 2, bar);
    Put(world, 4, 3, 4, bar);
    Put(world, 4, 2, 4, SolidCubeType());
    Put(world, 6, 3, 6, bar);
    Put(world, 6, 2, 6, WaterType());
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 2, 3, 2), 1);
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 4, 3, 4), 2);
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 6, 3, 6), 1);
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 3, 3, 3), 0);
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 2, 3, 12), 0);

    const std::vector<Vec3> crates{Vec3(2.0f, 2.0f, 2.0f)};
    const std::vector<SolidBox> boxes;
    const ScopedHeroCollisionContext context(crates, boxes, 0, false);
    EXPECT_EQ(MirvoController::GetBarreCellType(world, 2, 3, 2), 2);
}

TEST(HeroProbe, KeepOnBarRowSnapsAcrossTheBar)
{
    World world(1);
    const std::uint16_t bar = HangingBarType();
    for (int x = 3; x <= 6; ++x)
        Put(world, x, 4, 5, bar);
    MirvoController hero;
    hero.position = Vec3(HeroX(4) + 0.2f, 4.0f, HeroX(5) + 0.3f);
    hero.heading = -0.5f;
    hero.KeepOnBarRow(world, 4, 4, 5);
    EXPECT_FLOAT_EQ(hero.position.Z, HeroX(5));
    EXPECT_FLOAT_EQ(hero.position.X, HeroX(4) + 0.2f);
    EXPECT_FLOAT_EQ(hero.barHeading, -1.5707964f);
}

TEST(HeroProbe, ColumnGroundAndHeadroom)
{
    World world = FlatWorld();
    Put(world, 3, 3, 3, SolidCubeType());
    EXPECT_EQ(MirvoController::FindColumnGroundY(world, HeroX(5), HeroX(5), 6.0f, false), 1.0f);
    EXPECT_EQ(MirvoController::FindColumnGroundY(world, HeroX(3), HeroX(3), 6.0f, false), 4.0f);
    EXPECT_EQ(MirvoController::FindColumnGroundY(World(1), HeroX(5), HeroX(5), 6.0f, false), -1.0f);

    MirvoController hero;
    hero.position = Vec3(HeroX(3), 1.0f, HeroX(3));
    EXPECT_FALSE(hero.HasJumpHeadroom(world, false));
    hero.position = Vec3(HeroX(3), 2.0f, HeroX(3));
    EXPECT_FALSE(hero.HasJumpHeadroom(world, false));
    hero.position = Vec3(HeroX(5), 1.0f, HeroX(5));
    EXPECT_TRUE(hero.HasJumpHeadroom(world, false));
    Put(world, 5, 3, 5, 324);
    EXPECT_FALSE(hero.HasJumpHeadroom(world, false));
    EXPECT_TRUE(hero.HasJumpHeadroom(world, true));
}

TEST(HeroProbe, BlockTypesAroundTheHero)
{
    World world = FlatWorld();
    const std::uint16_t water = WaterType();
    Put(world, 5, 1, 5, water);
    MirvoController hero;
    hero.position = Vec3(HeroX(5), 1.0f, HeroX(5));
    EXPECT_EQ(hero.GetGroundBlockType(world), 0);
    hero.grounded = 1;
    EXPECT_EQ(hero.GetGroundBlockType(world), SolidCubeType());
    EXPECT_EQ(hero.GetBlockTypeAt(world), water);
    EXPECT_EQ(hero.GetBlockTypeAbove(world), 0);
    hero.position.Y = 9.0f;
    EXPECT_EQ(hero.GetBlockTypeAbove(world), 0);
}

// A hero stepped on another thread must not change how this thread's probes
// see one-way platforms and flight barriers.
TEST(HeroProbe, CollisionContextIsPerThread)
{
    World world(1);
    Put(world, 5, 1, 5, 214);
    const std::vector<Vec3> crates{Vec3(2.0f, 1.0f, 2.0f)};
    const std::vector<SolidBox> boxes;
    const ScopedHeroCollisionContext context(crates, boxes, 0, true);
    const ScopedFeetFrom feet(7.0f);
    bool otherSeesBarrier = false;
    bool otherSeesCrate = true;
    float otherFeetFrom = -1.0f;
    std::thread other([&] {
        otherSeesBarrier = MirvoController::IsPointSolid(world, HeroX(5), 1.5f, HeroX(5), false, false);
        otherSeesCrate = MirvoController::IsPointSolid(world, HeroX(2), 1.5f, HeroX(2), false, false);
        otherFeetFrom = HeroCollisionContext::Current().feetFrom;
    });
    other.join();
    EXPECT_TRUE(otherSeesBarrier);
    EXPECT_FALSE(otherSeesCrate);
    EXPECT_EQ(otherFeetFrom, 0.0f);
    EXPECT_FALSE(MirvoController::IsPointSolid(world, HeroX(5), 1.5f, HeroX(5), false, false));
    EXPECT_EQ(HeroCollisionContext::Current().feetFrom, 7.0f);
}

TEST(HeroProbe, ContextIsRestoredWhenAnOperationThrows)
{
    const std::vector<Vec3> crates{Vec3(2.0f, 1.0f, 2.0f)};
    const std::vector<SolidBox> boxes;
    try {
        const ScopedHeroCollisionContext context(crates, boxes, 3, true);
        const ScopedFeetFrom feet(2.0f);
        throw std::runtime_error("probe failed");
    } catch (const std::runtime_error&) {
    }
    const HeroCollisionContext& now = HeroCollisionContext::Current();
    EXPECT_EQ(now.crateCells, nullptr);
    EXPECT_EQ(now.solidBoxes, nullptr);
    EXPECT_FALSE(now.passesFlightBarrier);
    EXPECT_EQ(now.feetFrom, 0.0f);
}

}  // namespace

namespace {

using OmbrixDravlin::Game::HeroCellCache;

TEST(HeroProbe, CellCacheFollowsTheWorldItIsAskedAbout)
{
    World filled = FlatWorld();
    const World empty(1);
    const std::vector<Vec3> crates;
    const std::vector<SolidBox> boxes;
    const ScopedHeroCollisionContext context(crates, boxes, 0, false);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(MirvoController::IsPointSolid(filled, HeroX(5), 0.5f, HeroX(5), false, false));
        EXPECT_FALSE(MirvoController::IsPointSolid(empty, HeroX(5), 0.5f, HeroX(5), false, false));
    }
    HeroCellCache cache;
    EXPECT_EQ(cache.At(filled, 3, 0, 3).type, SolidCubeType());
    EXPECT_EQ(cache.At(empty, 3, 0, 3).type, 0);
    // Cells that share a slot replace each other.
    EXPECT_EQ(cache.At(filled, 0, 0, 0).type, SolidCubeType());
    EXPECT_EQ(cache.At(filled, 4, 6, 0).type, 0);
    EXPECT_EQ(cache.At(filled, 0, 0, 0).type, SolidCubeType());
}

TEST(HeroProbe, CellIndexRoundingMatchesFloor)
{
    using namespace OmbrixDravlin::Game::HeroCells;
    const float values[] = {-1.0e7f, -1.0e6f, -2.5f, -1.0f, -0.999f, -0.0f, 0.0f, 0.49f, 0.5f, 0.999999f,
                            1.0f, 9.5f, 9.99f, 10.0f, 99.5f, 1.0e6f, 3.0e30f};
    for (const float v : values) {
        SCOPED_TRACE(v);
        const float floored = std::floor(v);
        const int expected = floored > 1.0e6f ? 1000000 : (floored < -1.0e6f ? -1000000 : static_cast<int>(floored));
        EXPECT_EQ(Floor(v), expected);
        EXPECT_EQ(ClampedFloor(v, 10), Clamp(expected, 10));
    }
    EXPECT_EQ(Floor(std::nanf("")), 0);
    EXPECT_EQ(ClampedFloor(std::nanf(""), 10), 0);
    EXPECT_EQ(Rnd(2.5f), 3);
    EXPECT_EQ(Rnd(-2.5f), -3);
}

}  // namespace
