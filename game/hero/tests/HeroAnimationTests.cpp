#include "game/hero/HeroFrameTables.h"
#include "game/hero/MirvoController.h"
#include "game/hero/tests/HeroTestWorlds.h"
#include "game/hero/tests/HeroTick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using namespace HeroTest;
using namespace OmbrixDravlin::Game::HeroFrames;
using OmbrixDravlin::Game::AnimState;
using OmbrixDravlin::Game::DeathCause;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Game::VehicleMode;

struct LongTable {
    const char* name;
    std::span<const std::int16_t> frames;
    std::size_t length;
    std::vector<std::int16_t> begins;
};

TEST(HeroAnimation, LongFrameTablesKeepTheirLengthAndOpening)
{
    const LongTable tables[] = {
        {"stop", kStopFrames, 330, {0, 0, 0, 0, 0, 23, 23, 23}},
        {"teleporting", kTeleportingFrames, 128, {1, 1, 2, 2, 3, 3, 4, 4}},
        {"clear1", kClear1Frames, 70, {40, 40, 40, 40, 41, 41, 41, 41}},
        {"clear3", kClear3Frames, 70, {40, 40, 40, 40, 41, 41, 41, 41}},
        {"clear4", kClear4Frames, 110, {324, 325, 324, 325, 324, 325, 324, 325}},
        {"drown", kDrownFrames, 90, {93, 96, 98, 94, 95, 93, 95, 98}},
        {"charge", kChargeFrames, 64, {1, 3, 270, 268, 1, 3, 270, 268}},
        {"stop tank", kStopTankFrames, 64, {238, 238, 239, 239, 240, 240, 241, 241}},
        {"stop skate", kStopSkateFrames, 140, {182, 182, 182, 182, 208, 208, 208, 208}},
        {"march skate", kMarchSkateFrames, 96, {182, 183, 184, 185, 186, 187, 182, 183}},
        {"stop suspend", kStopSuspendFrames, 328, {156, 156, 156, 156, 157, 157, 157, 157}},
        {"mockery", kMockeryFrames, 92, {263, 264, 265, 264, 263, 264, 265, 264}},
        {"mockeryi", kMockeryiFrames, 104, {1, 1, 2, 2, 3, 3, 285, 286}},
        {"mockeryp", kMockerypFrames, 60, {1, 1, 288, 288, 289, 289, 290, 290}},
        {"ouf3", kOuf3Frames, 34, {135, 135, 136, 136, 137, 137, 231, 231}},
        {"ouf5", kOuf5Frames, 44, {1, 1, 288, 288, 289, 289, 290, 290}},
        {"ouf4", kOuf4Frames, 40, {0, 0, 135, 135, 136, 136, 137, 137}},
        {"mirror", kMirror, 335, {4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 20, 21, 22, 17, 18, 19}},
    };
    for (const LongTable& table : tables) {
        SCOPED_TRACE(table.name);
        ASSERT_EQ(table.frames.size(), table.length);
        EXPECT_TRUE(std::equal(table.begins.begin(), table.begins.end(), table.frames.begin()));
        for (const std::int16_t icon : table.frames) {
            EXPECT_GE(icon, 0);
            EXPECT_LE(icon, 334);
        }
    }
    // Mirroring twice gives the icon back.
    for (std::size_t icon = 0; icon < kMirror.size(); ++icon)
        EXPECT_EQ(kMirror[static_cast<std::size_t>(kMirror[icon])], static_cast<std::int16_t>(icon));
    EXPECT_EQ(kTaps.size(), 16u);
}

MirvoController heroIn(AnimState state, int frame)
{
    MirvoController hero;
    hero.animState = state;
    hero.animFrame = frame;
    return hero;
}

TEST(HeroAnimation, IconsFollowTheStateTables)
{
    struct IconCase {
        AnimState state;
        int frame;
        int icon;
    };
    const IconCase cases[] = {
        {AnimState::March, 7, 6},        {AnimState::Air, 9, 27},      {AnimState::Down, 5, 35},
        {AnimState::Up, 3, 44},          {AnimState::StopHelico, 2, 61}, {AnimState::CoastSkate, 0, 211},
        {AnimState::StopOver, 0, 315},   {AnimState::StepBack, 2, 7},  {AnimState::MarchJeep, 6, 112},
        {AnimState::MarchSurf, 11, 98},  {AnimState::Ouf1Push, 30, 1}, {static_cast<AnimState>(62), 5, 23},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const MirvoController hero = heroIn(c.state, c.frame);
        EXPECT_EQ(hero.GetRawAnimIcon(), c.icon);
    }
    EXPECT_EQ(heroIn(AnimState::Air, 0).GetAnimHoldFrame(), 4);
    EXPECT_EQ(heroIn(AnimState::Down, 0).GetAnimHoldFrame(), 2);
    EXPECT_EQ(heroIn(AnimState::Stop, 0).GetAnimHoldFrame(), -1);
}

TEST(HeroAnimation, DeathIconsAndTheirSheet)
{
    MirvoController hero = heroIn(AnimState::Death, 3);
    hero.deathCause = DeathCause::Charred;
    EXPECT_EQ(hero.GetRawAnimIcon(), -1);
    EXPECT_EQ(hero.GetAnimIcon(), 0);
    EXPECT_TRUE(hero.AnimIconUsesElementSheet());
    hero.deathCause = DeathCause::Glue;
    hero.heading = -1.0f;
    EXPECT_EQ(hero.GetRawAnimIcon(), 169);
    EXPECT_EQ(hero.GetDisplayAnimIcon(), 173);
    hero.deathCause = DeathCause::Drown;
    EXPECT_FALSE(hero.AnimIconUsesElementSheet());
}

TEST(HeroAnimation, DisplayIconMirrorsToTheFacing)
{
    // The sheet draws the hero facing +x; facing -x shows the mirror image,
    // and inverted controls swap the two.
    MirvoController hero = heroIn(AnimState::March, 0);
    hero.heading = 1.0f;
    EXPECT_EQ(hero.GetDisplayAnimIcon(), 5);
    hero.heading = -1.0f;
    EXPECT_EQ(hero.GetDisplayAnimIcon(), 11);
    hero.inverted = 1;
    EXPECT_EQ(hero.GetDisplayAnimIcon(), 5);
    hero.heading = 1.0f;
    EXPECT_EQ(hero.GetDisplayAnimIcon(), 11);
}

TEST(HeroAnimation, StateChangesResetTheFrameAndNeverSkipFrames)
{
    MirvoController hero;
    hero.grounded = 1;
    hero.UpdateAnim(true, false, false, 0.2f, false, false);
    EXPECT_EQ(hero.animState, AnimState::March);
    EXPECT_EQ(hero.animFrame, 0);
    hero.UpdateAnim(true, false, false, 0.2f, false, false);
    EXPECT_EQ(hero.animFrame, 1);
    hero.UpdateAnim(false, true, false, kTick, false, false);
    EXPECT_EQ(hero.animState, AnimState::Down);
    EXPECT_EQ(hero.animFrame, 0);
}

std::vector<std::uint8_t> eventsOverTicks(MirvoController& hero, int ticks, bool down)
{
    std::vector<std::uint8_t> all;
    for (int tick = 0; tick < ticks; ++tick) {
        hero.UpdateAnim(false, down, false, kTick, false, false);
        all.insert(all.end(), hero.events.begin(), hero.events.end());
    }
    return all;
}

TEST(HeroAnimation, HeroEvents)
{
    MirvoController hero;
    hero.grounded = 1;
    hero.teeterEvent = 1;
    hero.barGrabEvent = 1;
    hero.headBumpEvent = 1;
    hero.UpdateAnim(false, false, false, kTick, false, false);
    EXPECT_EQ(hero.events, (std::vector<std::uint8_t>{3, 9, 5}));
    EXPECT_FALSE(hero.teeterEvent || hero.barGrabEvent || hero.headBumpEvent);

    // Down lasting 0.2 s, then back to Stop.
    EXPECT_EQ(eventsOverTicks(hero, 14, true), (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(eventsOverTicks(hero, 1, false), (std::vector<std::uint8_t>{2}));

    // Standing long enough reaches the first foot tap.
    const std::vector<std::uint8_t> standing = eventsOverTicks(hero, 126 * 3 + 3, false);
    EXPECT_EQ(std::count(standing.begin(), standing.end(), 8), 1);

    hero.turningAround = 1;
    EXPECT_EQ(eventsOverTicks(hero, 1, false), (std::vector<std::uint8_t>{7}));
    hero.turningAround = 0;
    hero.UpdateAnim(false, false, false, kTick, false, true);
    EXPECT_EQ(hero.animState, AnimState::StopPop);
    EXPECT_EQ(hero.events, (std::vector<std::uint8_t>{12}));
}

TEST(HeroAnimation, BeltsShowVertigoAndPushExceptWhenFlying)
{
    World world = FlatWorld();
    Put(world, 5, 1, 5, 114);
    Put(world, 5, 1, 6, 114);
    MirvoController walker = PlacedHero(world, 5, 1.0f, 5);
    walker.heading = 3.1415927f;
    Tick(walker, world);
    EXPECT_TRUE(walker.onSpecialBlock);
    EXPECT_EQ(walker.animState, AnimState::Vertigo);
    TickInput walk;
    walk.forward = 0.5f;
    Tick(walker, world, walk);
    EXPECT_EQ(walker.animState, AnimState::Push);

    MirvoController pilot = PlacedHero(world, 5, 1.0f, 5);
    pilot.vehicle = VehicleMode::Helicopter;
    Tick(pilot, world);
    EXPECT_EQ(pilot.animState, AnimState::StopHelico);
}

TEST(HeroAnimation, LandingFromAFallStartsTheLandingPose)
{
    const World world = FlatWorld();
    MirvoController hero;
    hero.SetPosition(HeroX(5), 3.0f, HeroX(5));
    bool sawPoseEvent = false;
    for (int tick = 0; tick < 60 && !hero.grounded; ++tick) {
        Tick(hero, world);
        sawPoseEvent = std::count(hero.events.begin(), hero.events.end(), 6) > 0;
    }
    ASSERT_TRUE(hero.grounded);
    EXPECT_EQ(hero.animState, AnimState::StopJump);
    EXPECT_TRUE(sawPoseEvent);
}

TEST(HeroAnimation, LongSwimEndsInAGaspOnceAshore)
{
    const World world = FlatWorld();
    MirvoController hero = PlacedHero(world, 5, 1.0f, 5);
    TickInput swim;
    swim.surface = true;
    for (int tick = 0; tick < 200; ++tick) {
        Tick(hero, world, swim);
        hero.position.Y = 1.0f;
        hero.verticalSpeed = 0.0f;
    }
    EXPECT_EQ(hero.idlePose, AnimState::Ouf1);
    hero.SettleOnGround(world, false);
    Tick(hero, world);
    EXPECT_EQ(hero.animState, AnimState::Ouf1);
    EXPECT_EQ(hero.idlePose, AnimState::Stop);
}

}  // namespace
