#include "game/hero/HeroCollisionContext.h"
#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::AnimState;
using OmbrixDravlin::Game::DeathCause;
using OmbrixDravlin::Game::HeroCollisionContext;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::VehicleMode;
using Vec3 = Microsoft::Xna::Framework::Vector3;

TEST(HeroTick, GhostFlightIsClampedToTheWorld)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.ToggleGhost(world);
    TickInput dive;
    dive.down = true;
    dive.forward = -1.0f;
    for (int tick = 0; tick < 120; ++tick)
        Tick(hero, world, dive);
    EXPECT_EQ(hero.position.Y, 0.0f);
    EXPECT_EQ(hero.position.Z, HeroX(9));
    EXPECT_EQ(hero.position.X, HeroX(5));
    EXPECT_FALSE(hero.grounded);
    EXPECT_EQ(hero.animState, AnimState::March);
}

TEST(HeroTick, BreathRunsOutOnlyWithoutProtection)
{
    const World world = FlatWorld();
    TickInput under;
    under.submerged = true;
    MirvoController diver;
    diver.SetPosition(HeroX(5), 4.0f, HeroX(5));
    int outOfBreathTicks = 0;
    for (int tick = 0; tick < 26 * 60; ++tick) {
        Tick(diver, world, under);
        diver.position.Y = 4.0f;
        outOfBreathTicks += diver.outOfBreath;
    }
    EXPECT_EQ(diver.breath, 0);
    EXPECT_EQ(outOfBreathTicks, 1);

    MirvoController shielded;
    shielded.SetPosition(HeroX(5), 4.0f, HeroX(5));
    shielded.TriggerShield();
    for (int tick = 0; tick < 10 * 60; ++tick)
        Tick(shielded, world, under);
    EXPECT_EQ(shielded.breath, 100);

    Tick(diver, world);
    EXPECT_EQ(diver.breath, 100);
}

TEST(HeroTick, EnteringWaterRemovesTheCloud)
{
    const World world = FlatWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(5), 3.28125f, HeroX(5));
    hero.TriggerCloud();
    TickInput surface;
    surface.surface = true;
    Tick(hero, world, surface);
    EXPECT_EQ(hero.powerUp, 0);
}

TEST(HeroTick, SharedEffectFramesEndTogether)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.TriggerShield();
    hero.TriggerInvert();
    int ticks = 0;
    bool warned = false;
    while (hero.powerUp != 0 && ticks < 30 * 60) {
        Tick(hero, world);
        warned = warned || hero.powerUpEnding;
        ++ticks;
    }
    EXPECT_TRUE(warned);
    EXPECT_FALSE(hero.inverted);
    EXPECT_TRUE(hero.invertEnded);
    // Two effects spend the hundred frames at about 10.7 frames a second.
    EXPECT_GT(ticks, 9 * 60);
    EXPECT_LT(ticks, 10 * 60);
    EXPECT_EQ(hero.effectFrames, 0);

    MirvoController balloon = PlacedHero(world, 5, 1.0f, 5);
    balloon.TriggerBalloon();
    for (int tick = 0; tick < 10 * 60 + 1; ++tick)
        Tick(balloon, world);
    EXPECT_FALSE(balloon.balloon);
}

TEST(HeroTick, TimedLockFreezesThenReleases)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.TriggerBye();
    TickInput walk;
    walk.forward = 1.0f;
    const float startZ = hero.position.Z;
    int ticks = 0;
    Tick(hero, world, walk);
    EXPECT_EQ(hero.animState, AnimState::Bye);
    while (hero.byeActive && ticks < 200) {
        Tick(hero, world, walk);
        ++ticks;
    }
    // The tick the wave runs out still moves nothing.
    EXPECT_EQ(hero.position.Z, startZ);
    Tick(hero, world, walk);
    EXPECT_LT(hero.position.Z, startZ);
}

World barWorld()
{
    World world = FlatWorld();
    for (int x = 2; x <= 7; ++x)
        Put(world, x, 5, 5, HangingBarType());
    return world;
}

TEST(HeroTick, GrabbingClimbingAndDroppingABar)
{
    const World world = barWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(4) + 0.1f, 5.2f, HeroX(5) + 0.2f);
    hero.heading = 0.3f;
    Tick(hero, world);
    ASSERT_TRUE(hero.onBar);
    EXPECT_EQ(hero.position.Y, 5.0f);
    EXPECT_EQ(hero.position.Z, HeroX(5));
    EXPECT_EQ(hero.heading, 1.5707964f);
    EXPECT_EQ(hero.events, (std::vector<std::uint8_t>{9}));

    TickInput climb;
    climb.jump = true;
    int ticks = 0;
    while (hero.onBar && ticks < 60) {
        Tick(hero, world, climb);
        ++ticks;
    }
    // Half a second of holding, summed in float twentieths.
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(hero.verticalSpeed, 8.25f);
    EXPECT_EQ(hero.barRegrabCooldown, 0.25f);

    // Dropping: held down for more than 0.25 s lets go; the bar cannot be
    // grabbed again at once.
    MirvoController hanger;
    hanger.SetPosition(HeroX(4), 5.0f, HeroX(5));
    Tick(hanger, world);
    ASSERT_TRUE(hanger.onBar);
    TickInput down;
    down.down = true;
    ticks = 0;
    while (hanger.onBar && ticks < 60) {
        Tick(hanger, world, down);
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(hanger.idlePose, AnimState::Ouf5);
    Tick(hanger, world);
    EXPECT_FALSE(hanger.onBar);
}

TEST(HeroTick, WalkingOffTheEndOfABarFalls)
{
    const World world = barWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(7), 5.0f, HeroX(5));
    hero.heading = 1.5707964f;
    Tick(hero, world);
    ASSERT_TRUE(hero.onBar);
    TickInput along;
    along.forward = 1.0f;
    int ticks = 0;
    while (hero.onBar && ticks < 120) {
        Tick(hero, world, along);
        ++ticks;
    }
    EXPECT_FALSE(hero.onBar);
    EXPECT_GT(hero.position.X, HeroX(7) + 0.5f);
}

TEST(HeroTick, DeathLockOnABarHoldsTheHeroThere)
{
    const World world = barWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(4), 5.0f, HeroX(5));
    Tick(hero, world);
    ASSERT_TRUE(hero.onBar);
    hero.TriggerDeathLock(DeathCause::Drown, true);
    for (int tick = 0; tick < 390; ++tick)
        Tick(hero, world);
    EXPECT_EQ(hero.position.Y, 5.0f);
    bool toSafe = false;
    EXPECT_TRUE(hero.ConsumeDeathLockResolved(toSafe));
    EXPECT_TRUE(toSafe);
}

TEST(HeroTick, StepClearsTheCollisionContextOnExit)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.crateCells = {Vec3(2.0f, 1.0f, 2.0f)};
    hero.vehicle = VehicleMode::Helicopter;
    Tick(hero, world);
    const HeroCollisionContext& context = HeroCollisionContext::Current();
    EXPECT_EQ(context.crateCells, nullptr);
    EXPECT_EQ(context.solidBoxes, nullptr);
    EXPECT_FALSE(context.passesFlightBarrier);
}

TEST(HeroTick, TeeterAtAnEdgeThenStepBack)
{
    World world(1);
    for (int x = 0; x <= 5; ++x)
        for (int z = 0; z < 10; ++z)
            Put(world, x, 0, z, SolidCubeType());
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.position.X = HeroX(5) + 0.4f;
    hero.heading = 1.5707964f;
    Tick(hero, world);
    EXPECT_EQ(hero.teeterTime, 0.8f);
    EXPECT_EQ(hero.events, (std::vector<std::uint8_t>{3}));
    EXPECT_EQ(hero.animState, AnimState::Vertigo);
    const float edgeX = hero.position.X;
    for (int tick = 0; tick < 48 + 5; ++tick)
        Tick(hero, world);
    EXPECT_LT(hero.position.X, edgeX);
}

// Broken input from a damaged demo or a bad clock must not hang a tick nor
// throw the hero out of the world.
TEST(HeroTick, HostileInputsAreSurvived)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    hero.Step(world, 0.0f, inf, false, false, false, kTick, false, false, false, false, false);
    hero.Step(world, nan, nan, true, false, false, kTick, false, false, true, false, false);
    hero.Step(world, 0.0f, 1.0f, false, false, false, 1.0e30f, false, false, false, false, false);
    hero.Step(world, 0.0f, 1.0f, false, false, false, nan, false, true, false, false, false);
    EXPECT_TRUE(std::isfinite(hero.position.X));
    EXPECT_TRUE(std::isfinite(hero.position.Z));
    EXPECT_GE(hero.position.Y, 1.0f);
}

}  // namespace
