#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::VehicleMode;
using Vec3 = Microsoft::Xna::Framework::Vector3;

constexpr float kFacingPlusX = 1.5707964f;

TickInput forwardInput(float forward)
{
    TickInput input;
    input.forward = forward;
    return input;
}

TEST(HeroMotion, PowerWalksFasterAndJumpsHigher)
{
    const World world = FlatWorld(10);
    MirvoController hero = PlacedHero(world, 50, 1.0f, 50);
    hero.powerUp = 2;
    hero.effectFrames = 100;
    // Speed indices 3, 6, 9 and 12 as the ramp passes each twentieth.
    const float perTick[] = {0.015625f, 0.015625f, 0.015625f, 0.03125f, 0.03125f, 0.03125f,
                             0.046875f, 0.046875f, 0.046875f, 0.046875f, 0.0625f, 0.0625f};
    for (const float expected : perTick) {
        const float before = hero.position.Z;
        Tick(hero, world, forwardInput(1.0f));
        EXPECT_NEAR(before - hero.position.Z, expected, 1e-6f);
    }
    TickInput jump;
    jump.jump = true;
    Tick(hero, world, jump);
    EXPECT_NEAR(hero.verticalSpeed, 19.5f - 25.0f / 60.0f, 1e-5f);
}

TEST(HeroMotion, InvertedControlsReverseWalkingButNotVehicles)
{
    const World world = FlatWorld(10);
    MirvoController walker = PlacedHero(world, 50, 1.0f, 50);
    walker.inverted = 1;
    walker.effectFrames = 100;
    Tick(walker, world, forwardInput(1.0f));
    EXPECT_GT(walker.position.Z, 0.0f);

    MirvoController driver = PlacedHero(world, 50, 1.0f, 50);
    driver.vehicle = VehicleMode::Tank;
    driver.inverted = 1;
    driver.effectFrames = 100;
    driver.SettleOnGround(world, false);
    Tick(driver, world, forwardInput(1.0f));
    EXPECT_LT(driver.position.Z, 0.0f);
    EXPECT_NEAR(driver.vehicleSpeed, 6.25f / 60.0f, 1e-6f);
}

TEST(HeroMotion, HelicopterSinksSlowlyWithoutInput)
{
    const World world = FlatWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(5), 6.0f, HeroX(5));
    hero.vehicle = VehicleMode::Helicopter;
    for (int tick = 0; tick < 10; ++tick)
        Tick(hero, world);
    EXPECT_EQ(hero.verticalSpeed, -0.3125f);
    TickInput rise;
    rise.rise = true;
    hero.verticalSpeed = 0.0f;
    Tick(hero, world, rise);
    // Climbing from a hover starts at the minimum climb.
    EXPECT_EQ(hero.verticalSpeed, 0.3125f);
}

TEST(HeroMotion, SwimmersFloatAndDrift)
{
    const World world = FlatWorld();
    MirvoController surface;
    surface.SetPosition(HeroX(5), 3.28125f, HeroX(5));
    TickInput atSurface;
    atSurface.surface = true;
    for (int tick = 0; tick < 30; ++tick)
        Tick(surface, world, atSurface);
    EXPECT_EQ(surface.position.Y, 3.28125f);
    EXPECT_EQ(surface.verticalSpeed, 0.0f);

    MirvoController diver;
    diver.SetPosition(HeroX(5), 3.0f, HeroX(5));
    TickInput under;
    under.submerged = true;
    for (int tick = 0; tick < 4; ++tick)
        Tick(diver, world, under);
    EXPECT_EQ(diver.verticalSpeed, 0.3125f);

    // Easing the input does not brake a swimmer already beyond the target.
    diver.swimSpeed = 8.0f;
    under.forward = 0.5f;
    Tick(diver, world, under);
    EXPECT_EQ(diver.swimSpeed, 8.0f);
}

TEST(HeroMotion, CrushedHeroKeepsItsAirSpeedWhileHeld)
{
    const World world = FlatWorld(10);
    MirvoController hero = PlacedHero(world, 50, 1.0f, 50);
    hero.crushed = 1;
    hero.effectFrames = 100;
    hero.crushedSpeed = 7.0f;
    Tick(hero, world, forwardInput(1.0f));
    EXPECT_EQ(hero.crushedSpeed, 7.0f);
    Tick(hero, world, forwardInput(0.0f));
    EXPECT_NEAR(hero.crushedSpeed, 7.0f - 40.0f / 60.0f, 1e-6f);
}

TEST(HeroMotion, JeepLeansOnlyOverAOneSidedDrop)
{
    World ledge(1);
    for (int x = 0; x <= 5; ++x)
        for (int z = 0; z < 10; ++z)
            Put(ledge, x, 0, z, SolidCubeType());
    MirvoController jeep;
    jeep.SetPosition(HeroX(5) + 0.35f, 1.0f, HeroX(5));
    jeep.vehicle = VehicleMode::Jeep;
    jeep.heading = kFacingPlusX;
    jeep.SettleOnGround(ledge, false);
    ASSERT_TRUE(jeep.grounded);
    Tick(jeep, ledge);
    EXPECT_NEAR(jeep.jeepLean, 1.7453293f / 60.0f, 1e-6f);
    EXPECT_NEAR(jeep.vehicleSpeed, 6.25f / 60.0f, 1e-6f);

    // Gaps on both sides: no lean at all.
    const World empty(1);
    MirvoController stranded;
    stranded.SetPosition(HeroX(5), 4.0f, HeroX(5));
    stranded.vehicle = VehicleMode::Jeep;
    stranded.grounded = 1;
    stranded.jeepLean = 0.3f;
    Tick(stranded, empty);
    EXPECT_EQ(stranded.jeepLean, 0.0f);
}

TEST(HeroMotion, SkateboardJumpsWithoutAHeadroomTest)
{
    World world = FlatWorld();
    Put(world, 5, 3, 5, SolidCubeType());
    TickInput jump;
    jump.jump = true;

    MirvoController walker = PlacedHero(world, 5, 1.0f, 5);
    Tick(walker, world, jump);
    EXPECT_NEAR(walker.verticalSpeed, 9.0f - 25.0f / 60.0f, 1e-5f);

    MirvoController skater = PlacedHero(world, 5, 1.0f, 5);
    skater.vehicle = VehicleMode::Skateboard;
    Tick(skater, world, jump);
    EXPECT_NEAR(skater.verticalSpeed, 9.75f - 25.0f / 60.0f, 1e-5f);

    MirvoController tank = PlacedHero(world, 5, 1.0f, 5);
    tank.vehicle = VehicleMode::Tank;
    tank.SettleOnGround(world, false);
    Tick(tank, world, jump);
    EXPECT_TRUE(tank.grounded);
}

TEST(HeroMotion, WaterLeapNeedsAnOpenCellAbove)
{
    World world = FlatWorld();
    TickInput leap;
    leap.surface = true;
    leap.jump = true;
    MirvoController free;
    free.SetPosition(HeroX(5), 2.28125f, HeroX(5));
    Tick(free, world, leap);
    EXPECT_TRUE(free.waterLeap);
    EXPECT_TRUE(free.waterLeapEvent);
    // The leap's speed then falls like a jump's.
    EXPECT_NEAR(free.verticalSpeed, 9.0f - 25.0f / 60.0f, 1e-5f);

    Put(world, 6, 3, 6, SolidCubeType());
    MirvoController covered;
    covered.SetPosition(HeroX(6), 2.28125f, HeroX(6));
    Tick(covered, world, leap);
    EXPECT_FALSE(covered.waterLeap);
}

TEST(HeroMotion, DownWhileWalkingDivesOnlyInWater)
{
    const World world = FlatWorld();
    MirvoController walker = PlacedHero(world, 5, 1.0f, 5);
    TickInput walkDown = forwardInput(1.0f);
    walkDown.down = true;
    Tick(walker, world, walkDown);
    Tick(walker, world, walkDown);
    EXPECT_NE(walker.animState, OmbrixDravlin::Game::AnimState::Down);

    MirvoController swimmer;
    swimmer.SetPosition(HeroX(5), 4.0f, HeroX(5));
    walkDown.submerged = true;
    for (int tick = 0; tick < 3; ++tick)
        Tick(swimmer, world, walkDown);
    EXPECT_LT(swimmer.verticalSpeed, 0.0f);
}

}  // namespace
