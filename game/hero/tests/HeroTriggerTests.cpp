#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace HeroTest;
using OmbrixDravlin::Game::AnimState;
using OmbrixDravlin::Game::DeathCause;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::PickupFreezeKind;
using OmbrixDravlin::Game::VehicleMode;
using Vec3 = Microsoft::Xna::Framework::Vector3;

struct PowerUpCase {
    const char* name;
    std::uint8_t before;
    bool (MirvoController::*trigger)();
    bool accepted;
    std::uint8_t after;
};

TEST(HeroTrigger, PowerUpsRefuseTheStatesThatExcludeThem)
{
    const PowerUpCase cases[] = {
        {"shield over cloud", 3, &MirvoController::TriggerShield, true, 1},
        {"shield over power", 2, &MirvoController::TriggerShield, false, 2},
        {"shield over hide", 4, &MirvoController::TriggerShield, false, 4},
        {"power over hide", 4, &MirvoController::TriggerPower, true, 2},
        {"power over shield", 1, &MirvoController::TriggerPower, false, 1},
        {"cloud over nothing", 0, &MirvoController::TriggerCloud, true, 3},
        {"cloud over power", 2, &MirvoController::TriggerCloud, false, 2},
        {"hide over power", 2, &MirvoController::TriggerHide, true, 4},
        {"hide over cloud", 3, &MirvoController::TriggerHide, false, 3},
        {"hide over shield", 1, &MirvoController::TriggerHide, false, 1},
    };
    for (const PowerUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        MirvoController hero;
        hero.powerUp = c.before;
        hero.effectFrames = 7;
        hero.powerUpFrameTime = 0.1f;
        EXPECT_EQ((hero.*c.trigger)(), c.accepted);
        EXPECT_EQ(hero.powerUp, c.after);
        EXPECT_EQ(hero.effectFrames, c.accepted ? 100 : 7);
        EXPECT_EQ(hero.powerUpFrameTime, c.accepted ? 0.0f : 0.1f);
    }
    MirvoController hidden;
    hidden.powerUp = 4;
    EXPECT_FALSE(hidden.TriggerInvert());
    EXPECT_FALSE(hidden.inverted);
    hidden.powerUp = 2;
    EXPECT_TRUE(hidden.TriggerInvert());
    EXPECT_EQ(hidden.powerUp, 2);
}

TEST(HeroTrigger, BalloonAndCrushClearWhatTheyReplace)
{
    MirvoController hero;
    hero.vehicle = VehicleMode::Jeep;
    hero.vehicleSpeed = 3.0f;
    hero.powerUp = 2;
    hero.verticalSpeed = 4.0f;
    EXPECT_TRUE(hero.TriggerBalloon());
    EXPECT_FALSE(hero.TriggerBalloon());
    EXPECT_EQ(hero.vehicle, VehicleMode::None);
    EXPECT_EQ(hero.powerUp, 0);
    EXPECT_EQ(hero.verticalSpeed, 0.0f);
    hero.grounded = 1;
    hero.PopBalloon();
    EXPECT_FALSE(hero.balloon);
    EXPECT_FALSE(hero.grounded);
    EXPECT_EQ(hero.effectFrames, 0);

    hero.onBar = 1;
    hero.swimmingSubmerged = 1;
    hero.hardBumpPending = 1;
    EXPECT_TRUE(hero.TriggerCrush());
    EXPECT_FALSE(hero.TriggerCrush());
    EXPECT_FALSE(hero.onBar || hero.swimmingSubmerged || hero.hardBumpPending);
}

TEST(HeroTrigger, MountingIsRefusedWhileBusy)
{
    const std::function<void(MirvoController&)> busy[] = {
        [](MirvoController& h) { h.vehicle = VehicleMode::Tank; },
        [](MirvoController& h) { h.onBar = 1; },
        [](MirvoController& h) { h.balloon = 1; },
        [](MirvoController& h) { h.crushed = 1; },
    };
    for (const auto& makeBusy : busy) {
        MirvoController hero;
        makeBusy(hero);
        const VehicleMode before = hero.vehicle;
        EXPECT_FALSE(hero.TriggerMount(VehicleMode::Helicopter, false, false));
        EXPECT_EQ(hero.vehicle, before);
    }
    MirvoController hero;
    EXPECT_FALSE(hero.TriggerMount(VehicleMode::Jeep, true, false));
    EXPECT_FALSE(hero.TriggerMount(VehicleMode::Jeep, false, true));
    hero.powerUp = 3;
    EXPECT_TRUE(hero.TriggerMount(VehicleMode::Jeep, false, false));
    EXPECT_EQ(hero.powerUp, 0);
    hero.TriggerDismount();
    EXPECT_EQ(hero.vehicle, VehicleMode::None);
}

TEST(HeroTrigger, MovementEventsNeedTheGround)
{
    MirvoController hero;
    hero.verticalSpeed = -2.0f;
    EXPECT_FALSE(hero.TriggerSpringBounce(true));
    EXPECT_EQ(hero.verticalSpeed, -2.0f);
    EXPECT_FALSE(hero.TriggerTeleport(7));
    EXPECT_FALSE(hero.teleporting);

    hero.grounded = 1;
    hero.powerUp = 2;
    EXPECT_TRUE(hero.TriggerSpringBounce(true));
    EXPECT_EQ(hero.verticalSpeed, 18.75f);
    EXPECT_FALSE(hero.grounded);
    hero.grounded = 1;
    EXPECT_TRUE(hero.TriggerTeleport(7));
    EXPECT_EQ(hero.teleportTime, 6.4f);
    EXPECT_EQ(hero.teleportTarget, 7);
    EXPECT_FALSE(hero.TriggerBye());
    EXPECT_FALSE(hero.TriggerOneShotAnim(AnimState::Win, 1.0f));
    EXPECT_FALSE(hero.TriggerMockery(AnimState::Mockery));
}

TEST(HeroTrigger, DeathLockRunsThenVanishesThenResolves)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    hero.vehicle = VehicleMode::Jeep;
    hero.ghost = 1;
    EXPECT_TRUE(hero.TriggerDeathLock(DeathCause::Clear4, false));
    EXPECT_EQ(hero.deathLockTime, 5.5f);
    EXPECT_EQ(hero.vehicle, VehicleMode::None);
    EXPECT_FALSE(hero.ghost);
    EXPECT_FALSE(hero.TriggerDeathLock(DeathCause::Clear1, true));
    EXPECT_EQ(hero.deathCause, DeathCause::Clear4);

    TickInput walk;
    walk.forward = 1.0f;
    const Vec3 start = hero.position;
    bool toSafe = true;
    int ticks = 0;
    while (hero.deathLock && ticks < 1000) {
        EXPECT_FALSE(hero.ConsumeDeathLockResolved(toSafe));
        Tick(hero, world, walk);
        ++ticks;
    }
    EXPECT_EQ(ticks, 330);
    EXPECT_TRUE(hero.vanishing);
    EXPECT_EQ(hero.vanishTime, 2.0f);
    EXPECT_EQ(hero.position.Z, start.Z);
    EXPECT_FALSE(hero.TriggerDeathLock(DeathCause::Clear1, true));
    ASSERT_TRUE(hero.ConsumeDeathLockResolved(toSafe));
    EXPECT_FALSE(toSafe);
    EXPECT_FALSE(hero.ConsumeDeathLockResolved(toSafe));
}

TEST(HeroTrigger, PickupFreezeResolvesOnce)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    EXPECT_TRUE(hero.TriggerPickupFreeze(PickupFreezeKind::Drink));
    EXPECT_FALSE(hero.TriggerPickupFreeze(PickupFreezeKind::Charge));
    EXPECT_EQ(hero.pickupFreezeTime, 1.8f);
    int ticks = 0;
    while (hero.pickupFreeze && ticks < 1000) {
        Tick(hero, world);
        ++ticks;
    }
    // 1.8 s of float ticks: the last one may be needed for a rounding rest.
    EXPECT_GE(ticks, 108);
    EXPECT_LE(ticks, 109);
    PickupFreezeKind kind = PickupFreezeKind::Lollipop;
    ASSERT_TRUE(hero.ConsumePickupFreezeResolved(kind));
    EXPECT_EQ(kind, PickupFreezeKind::Drink);
    EXPECT_FALSE(hero.ConsumePickupFreezeResolved(kind));
}

TEST(HeroTrigger, GhostCannotEndInsideAWall)
{
    World world = FlatWorld();
    Put(world, 5, 2, 5, SolidCubeType());
    MirvoController hero;
    hero.lastSafePosition = Vec3(HeroX(2), 1.0f, HeroX(2));
    EXPECT_TRUE(hero.ToggleGhost(world));
    hero.position = Vec3(HeroX(5), 2.0f, HeroX(5));
    EXPECT_TRUE(hero.ToggleGhost(world));
    EXPECT_TRUE(hero.ghost);

    hero.DisableGhost(world);
    EXPECT_FALSE(hero.ghost);
    EXPECT_EQ(hero.position.X, HeroX(2));
    EXPECT_TRUE(hero.grounded);

    hero.ToggleGhost(world);
    hero.position = Vec3(HeroX(7), 1.0f, HeroX(7));
    EXPECT_FALSE(hero.ToggleGhost(world));
    EXPECT_FALSE(hero.ghost);
}

TEST(HeroTrigger, SafePositionsTrailTheHero)
{
    MirvoController hero;
    hero.grounded = 1;
    hero.position = Vec3(1.0f, 1.0f, 1.0f);
    hero.UpdateSafePosition(true);
    hero.UpdateSafePosition(true);
    EXPECT_EQ(hero.safePositionCount, 1);
    hero.UpdateSafePosition(false);
    hero.position.X = 50.0f;
    hero.balloon = 1;
    hero.UpdateSafePosition(true);
    EXPECT_EQ(hero.safePositionCount, 1);
    hero.balloon = 0;
    for (int i = 2; i <= 11; ++i) {
        hero.position.X = static_cast<float>(i);
        hero.UpdateSafePosition(true);
    }
    EXPECT_EQ(hero.safePositionCount, 10);
    EXPECT_EQ(hero.safePositions[0].X, 2.0f);
    EXPECT_EQ(hero.safePositions[9].X, 11.0f);
    // The oldest entry before the eleventh was appended.
    EXPECT_EQ(hero.lastSafePosition.X, 1.0f);
    hero.UpdateSafePosition(true);
    EXPECT_EQ(hero.lastSafePosition.X, 2.0f);
}

}  // namespace
