#include "game/hero/MirvoController.h"
#include "game/hero/HeroCollisionContext.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::MoveResult;
using OmbrixDravlin::Game::ScopedHeroCollisionContext;
using OmbrixDravlin::Game::SolidBox;
using Vec3 = Microsoft::Xna::Framework::Vector3;

constexpr float kWalkerWidth = 0.28125f;

MoveResult sweep(const World& world, Vec3 from, Vec3 by, float halfWidth = kWalkerWidth)
{
    return MirvoController::ResolveMove(world, from.X, from.Y, from.Z, by.X, by.Y, by.Z, false, true, false,
                                        halfWidth);
}

TEST(HeroMove, ZeroDisplacementStillTestsTheGround)
{
    const World world = FlatWorld();
    const MoveResult onFloor = sweep(world, Vec3(HeroX(5), 1.0f, HeroX(5)), Vec3());
    EXPECT_TRUE(onFloor.grounded);
    EXPECT_FALSE(onFloor.blockedX || onFloor.blockedY || onFloor.blockedZ);
    EXPECT_FALSE(sweep(world, Vec3(HeroX(5), 1.5f, HeroX(5)), Vec3()).grounded);
}

TEST(HeroMove, FallingBodyLandsOnTheFloor)
{
    const World world = FlatWorld();
    const MoveResult result = sweep(world, Vec3(HeroX(5), 1.2f, HeroX(5)), Vec3(0.0f, -0.5f, 0.0f));
    EXPECT_TRUE(result.blockedY);
    EXPECT_TRUE(result.grounded);
    EXPECT_GE(result.y, 1.0f);
    EXPECT_LT(result.y, 1.006f);
}

TEST(HeroMove, WallStopsTheLeadingEdge)
{
    World world = FlatWorld();
    Put(world, 7, 1, 5, SolidCubeType());
    const MoveResult result = sweep(world, Vec3(HeroX(5), 1.0f, HeroX(5)), Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(result.blockedX);
    EXPECT_LE(result.x + kWalkerWidth, HeroX(7) - 0.5f);
    EXPECT_GT(result.x + kWalkerWidth, HeroX(7) - 0.51f);
    EXPECT_EQ(result.z, HeroX(5));
}

TEST(HeroMove, CrateStopsTheCentreButNotTheCorners)
{
    const World world = FlatWorld();
    const std::vector<SolidBox> boxes;
    const std::vector<Vec3> crates{Vec3(7.0f, 1.0f, 5.0f)};
    const ScopedHeroCollisionContext context(crates, boxes, 0, false);
    const MoveResult headOn = sweep(world, Vec3(HeroX(5), 1.0f, HeroX(5)), Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_TRUE(headOn.blockedX);
    EXPECT_NEAR(headOn.x, HeroX(7) - 0.5f, 0.006f);
    const MoveResult grazing = sweep(world, Vec3(HeroX(5), 1.0f, HeroX(5) + 0.6f), Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_FALSE(grazing.blockedX);
    EXPECT_FLOAT_EQ(grazing.x, HeroX(7));
}

TEST(HeroMove, CornerInsideAWallDoesNotHoldTheBodyUp)
{
    World world = FlatWorld();
    for (int y = 1; y <= 5; ++y)
        Put(world, 6, y, 5, SolidCubeType());
    // The +x corners are inside the wall column; the body keeps falling.
    const float x = HeroX(6) - 0.5f - 0.2f;
    const MoveResult alongWall = sweep(world, Vec3(x, 4.0f, HeroX(5)), Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_FALSE(alongWall.blockedY);
    EXPECT_FLOAT_EQ(alongWall.y, 3.0f);

    // Over a one-block step the same corner lands on its top.
    World step = FlatWorld();
    Put(step, 6, 1, 5, SolidCubeType());
    const MoveResult landed = sweep(step, Vec3(x, 2.5f, HeroX(5)), Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(landed.blockedY);
    EXPECT_NEAR(landed.y, 2.0f, 0.006f);
    EXPECT_TRUE(landed.grounded);
}

// A broken or absurd displacement must neither hang nor reach undefined
// behaviour; the body stays where it was.
TEST(HeroMove, NonFiniteAndHugeDisplacementsAreRefusedOrBounded)
{
    const World world = FlatWorld();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vec3 start(HeroX(5), 1.0f, HeroX(5));
    for (const Vec3 by : {Vec3(nan, 0.0f, 0.0f), Vec3(0.0f, inf, 0.0f), Vec3(0.0f, 0.0f, -inf)}) {
        const MoveResult result = sweep(world, start, by);
        EXPECT_EQ(result.x, start.X);
        EXPECT_EQ(result.y, start.Y);
        EXPECT_EQ(result.z, start.Z);
        EXPECT_TRUE(result.blockedX && result.blockedY && result.blockedZ);
        EXPECT_TRUE(result.grounded);
    }
    const MoveResult fromNowhere = sweep(world, Vec3(nan, 1.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(fromNowhere.blockedX && fromNowhere.blockedY && fromNowhere.blockedZ);
    EXPECT_FALSE(fromNowhere.grounded);

    const auto began = std::chrono::steady_clock::now();
    const MoveResult far = sweep(world, Vec3(HeroX(5), 3.0f, HeroX(5)), Vec3(3.0e30f, 0.0f, 0.0f), 0.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
    EXPECT_TRUE(std::isfinite(far.x));
    EXPECT_FALSE(far.blockedY);
}

TEST(HeroMove, SettleOnGroundKeepsThePosition)
{
    const World world = FlatWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(5), 1.0f, HeroX(5));
    hero.verticalSpeed = -3.0f;
    hero.walkRampTime = 2.0f;
    EXPECT_TRUE(hero.SettleOnGround(world, false));
    EXPECT_EQ(hero.verticalSpeed, 0.0f);
    EXPECT_EQ(hero.walkRampTime, 0.0f);
    EXPECT_EQ(hero.position.Y, 1.0f);
    hero.SetPosition(HeroX(5), 2.0f, HeroX(5));
    EXPECT_FALSE(hero.SettleOnGround(world, false));
    EXPECT_FALSE(hero.grounded);
}

TEST(HeroMove, FollowCrateMovesAtMostOneStep)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 2, 1.0f, 5);
    hero.FollowCrate(world, HeroX(5), HeroX(5), 0.1f, false);
    EXPECT_NEAR(hero.position.X, HeroX(2) + 0.1f, 1e-6f);
    EXPECT_EQ(hero.position.Z, HeroX(5));
    const Vec3 before = hero.position;
    hero.FollowCrate(world, before.X + 0.0000001f, before.Z, 0.1f, false);
    EXPECT_EQ(hero.position.X, before.X);
}

TEST(HeroMove, PenetrationIsLeftDownwardsFirst)
{
    World world = FlatWorld();
    Put(world, 5, 2, 5, SolidCubeType());
    const MirvoController hero;
    float x = HeroX(5), y = 1.5f, z = HeroX(5);
    hero.RecoverFromPenetration(world, x, y, z, false);
    EXPECT_EQ(x, HeroX(5));
    EXPECT_EQ(y, 1.21875f);

    // Feet just inside the floor's top climb onto it.
    x = HeroX(5);
    y = 0.95f;
    hero.RecoverFromPenetration(world, x, y, z, false);
    EXPECT_EQ(y, 1.0f);
}

TEST(HeroMove, PenetrationOfABoxTakesTheNearestFreeSide)
{
    const World world = FlatWorld();
    MirvoController hero;
    hero.solidBoxes = {SolidBox{4.6f, 5.9f, 1.0f, 3.0f, 4.0f, 6.0f}};
    const std::vector<Vec3> crates;
    const ScopedHeroCollisionContext context(crates, hero.solidBoxes, 0, false);
    float x = HeroX(5), y = 1.0f, z = HeroX(5);
    hero.RecoverFromPenetration(world, x, y, z, false);
    EXPECT_FLOAT_EQ(x, 4.6f - 50.0f - 1.0f / 1024.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(z, HeroX(5));
}

TEST(HeroMove, StandingGroundBelow)
{
    World world = FlatWorld();
    Put(world, 5, 3, 5, SolidCubeType());
    const MirvoController hero;
    const auto onFloor = hero.FindStandingGroundBelow(world, HeroX(2), 6.0f, HeroX(2), false);
    ASSERT_TRUE(onFloor.has_value());
    EXPECT_NEAR(*onFloor, 1.0f, 0.006f);
    const auto onBlock = hero.FindStandingGroundBelow(world, HeroX(5), 6.0f, HeroX(5), false);
    ASSERT_TRUE(onBlock.has_value());
    EXPECT_NEAR(*onBlock, 4.0f, 0.006f);
    EXPECT_FALSE(hero.FindStandingGroundBelow(world, HeroX(0) - 0.3f, 6.0f, HeroX(2), false).has_value());
    EXPECT_FALSE(hero.FindStandingGroundBelow(world, std::nanf(""), 6.0f, HeroX(2), false).has_value());
    EXPECT_FALSE(hero.FindStandingGroundBelow(World(1), HeroX(2), 6.0f, HeroX(2), false).has_value());
}

TEST(HeroMove, WalkingFromRestRampsUpTheSpeed)
{
    // Near the origin a float position resolves the per-tick steps.
    const World world = FlatWorld(10);
    MirvoController hero = PlacedHero(world, 50, 1.0f, 50);
    const float expected[] = {-0.0104167f, -0.0104167f, -0.0104167f, -0.0208333f, -0.0208333f, -0.0208333f,
                              -0.03125f,   -0.03125f,   -0.03125f,   -0.03125f,   -0.0416667f, -0.0416667f};
    TickInput walk;
    walk.forward = 1.0f;
    for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
        SCOPED_TRACE(tick);
        const float before = hero.position.Z;
        Tick(hero, world, walk);
        EXPECT_NEAR(hero.position.Z - before, expected[tick], 1e-6f);
        EXPECT_EQ(hero.position.X, 0.0f);
        EXPECT_TRUE(hero.grounded);
    }
}

TEST(HeroMove, JumpFromTheGround)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    TickInput jump;
    jump.jump = true;
    Tick(hero, world, jump);
    EXPECT_NEAR(hero.verticalSpeed, 11.583333f, 1e-5f);
    EXPECT_FALSE(hero.grounded);
    EXPECT_GT(hero.position.Y, 1.0f);
}

// A hero carried by a lift stands between whole heights; a block ahead
// whose top is within 0.0625 of its feet is climbed, a higher one stops it.
TEST(HeroMove, StepUpOnlyOverSmallLedges)
{
    World world(1);
    Put(world, 6, 1, 5, SolidCubeType());
    for (const auto& [feetBelowTop, climbs] : {std::pair{0.05f, true}, std::pair{0.07f, false}}) {
        SCOPED_TRACE(feetBelowTop);
        MirvoController hero;
        const float wallFace = HeroX(6) - 0.5f;
        hero.position = Vec3(wallFace - kWalkerWidth - 0.001f, 2.0f - feetBelowTop, HeroX(5));
        hero.heading = 1.5707964f;
        hero.onLift = 1;
        hero.grounded = 1;
        TickInput walk;
        walk.forward = 1.0f;
        Tick(hero, world, walk);
        if (climbs) {
            EXPECT_EQ(hero.position.Y, 2.0f);
            EXPECT_GT(hero.position.X, wallFace - kWalkerWidth);
        } else {
            EXPECT_LT(hero.position.Y, 2.0f - feetBelowTop);
            EXPECT_LT(hero.position.X + kWalkerWidth, wallFace);
        }
    }
}

TEST(HeroMove, RideLiftDoesNotPullAHeroOffSolidGround)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.RideLift(world, hero.position.X, 0.8f, hero.position.Z);
    EXPECT_EQ(hero.position.Y, 1.0f);
    hero.RideLift(world, hero.position.X, 1.2f, hero.position.Z);
    EXPECT_EQ(hero.position.Y, 1.2f);
    EXPECT_TRUE(hero.grounded);
    hero.verticalSpeed = 3.0f;
    hero.RideLift(hero.position.X, 1.5f, hero.position.Z);
    EXPECT_EQ(hero.position.Y, 1.2f);
}

}  // namespace
