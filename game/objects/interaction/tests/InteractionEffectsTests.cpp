#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr std::uint16_t kSolidBlock = 1;
constexpr std::uint16_t kHalfBlock = 28; // lower half solid: sparks pass over it
constexpr std::uint16_t kShotStopper = 324;
constexpr std::uint16_t kWaterBlock = 91;

MobileObjSpec ActiveEffectObject(Def::ObjectType type)
{
    MobileObjSpec object;
    object.type = type;
    object.active = true;
    return object;
}

void ExpectFlight(const MobileObjSpec& object, Def::ObjectType type, Vector3 from, Vector3 to, float travelOut,
    const std::string& label)
{
    EXPECT_EQ(object.type, type) << label;
    EXPECT_TRUE(object.active) << label;
    EXPECT_TRUE(object.start.Equals(from)) << label << " start " << object.start.X << " " << object.start.Y;
    EXPECT_TRUE(object.position.Equals(from)) << label;
    EXPECT_TRUE(object.end.Equals(to)) << label << " end " << object.end.X << " " << object.end.Y << " "
                                       << object.end.Z;
    EXPECT_EQ(object.travelOutTime, travelOut) << label;
    EXPECT_EQ(object.travelBackTime, 60.0f) << label;
    EXPECT_EQ(object.waitAtStartTime, 40.0f) << label;
    EXPECT_EQ(object.waitAtEndTime, 40.0f) << label;
    EXPECT_EQ(object.patrolPhase, 2) << label << " travels out at once";
    EXPECT_EQ(object.moveScale, 1.5f) << label;
}

class EffectWorldTest : public testing::Test {
protected:
    void SetBlock(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }

    WorldRuntime runtime;
    InteractionSystem system;
};

TEST_F(EffectWorldTest, SingleEffectsStandWhereTheyAppear)
{
    struct SingleCase {
        const char* name;
        std::function<void(WorldRuntime&)> spawn;
        Def::ObjectType type;
        Vector3 where;
    };
    const std::vector<SingleCase> cases{
        {"effect", [](WorldRuntime& r) { InteractionSystem::SpawnEffect(r, 70, 1.0f, 2.0f, 3.0f); }, 70,
            {1.0f, 2.0f, 3.0f}},
        {"splash", [](WorldRuntime& r) { InteractionSystem::SpawnWaterSplash(r, 35, 1.0f, 2.0f, 3.0f); }, 35,
            {1.0f, 2.0f, 3.0f}},
        {"wreck", [](WorldRuntime& r) { InteractionSystem::SpawnWreck(r, 1.0f, 2.0f, 3.0f); }, 9, {1.0f, 2.0f, 3.0f}},
        {"fan flash", [](WorldRuntime& r) { InteractionSystem::SpawnFanHitFlash(r, 1.0f, 2.0f, 3.0f); }, 11,
            {1.0f, 2.0f, 3.0f}},
        {"teleport arc sits a little higher",
            [](WorldRuntime& r) { InteractionSystem::SpawnTeleportArc(r, 1.0f, 2.0f, 3.0f); }, 92,
            {1.0f, 2.078125f, 3.0f}},
        {"pickup again", [](WorldRuntime& r) { InteractionSystem::RespawnPickupItem(r, 1.0f, 2.0f, 3.0f, 5); }, 5,
            {1.0f, 2.0f, 3.0f}},
    };
    for (const SingleCase& c : cases) {
        runtime.moveObjects = {ActiveEffectObject(1), MobileObjSpec{}};
        c.spawn(runtime);
        ASSERT_EQ(runtime.moveObjects.size(), 2u) << c.name << " reuses the free slot";
        const MobileObjSpec& spawned = runtime.moveObjects[1];
        EXPECT_EQ(spawned.type, c.type) << c.name;
        EXPECT_TRUE(spawned.position.Equals(c.where)) << c.name;
        EXPECT_TRUE(spawned.end.Equals(c.where)) << c.name;
        EXPECT_EQ(spawned.patrolPhase, 1) << c.name;
    }
}

TEST_F(EffectWorldTest, ExplosionFlashGoesToTheListNotIntoAFreeSlot)
{
    runtime.moveObjects = {MobileObjSpec{}};
    std::vector<MobileObjSpec> added{ActiveEffectObject(23)};

    InteractionSystem::AppendExplosionFlash(10, 1.0f, 2.0f, 3.0f, added);

    EXPECT_FALSE(runtime.moveObjects[0].active);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1].type, 10);
    EXPECT_TRUE(added[1].active);
    EXPECT_TRUE(added[1].position.Equals(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(added[1].travelOutTime, 60.0f);
}

TEST_F(EffectWorldTest, InvertBurstFliesUpDownAndAlongX)
{
    const Vector3 p(1.0f, 5.0f, -2.0f);
    // Two free slots between busy ones: the first two particles take them.
    runtime.moveObjects = {MobileObjSpec{}, ActiveEffectObject(1), MobileObjSpec{}};

    InteractionSystem::SpawnInvertBurst(runtime, p.X, p.Y, p.Z, true);

    ASSERT_EQ(runtime.moveObjects.size(), 5u);
    const std::vector<std::size_t> slots{0, 2, 3, 4};
    const std::vector<Vector3> ends{{1.0f, 12.8125f, -2.0f}, {1.0f, -2.8125f, -2.0f}, {8.8125f, 5.0f, -2.0f},
        {-6.8125f, 5.0f, -2.0f}};
    for (std::size_t i = 0; i < 4; ++i)
        ExpectFlight(runtime.moveObjects[slots[i]], 41, p, ends[i], 78.0f, "start " + std::to_string(i));
    EXPECT_EQ(runtime.moveObjects[1].type, 1);

    runtime.moveObjects.clear();
    InteractionSystem::SpawnInvertBurst(runtime, p.X, p.Y, p.Z, false);
    ASSERT_EQ(runtime.moveObjects.size(), 4u);
    const std::vector<Vector3> froms{{1.0f, 3.4375f, -2.0f}, {1.0f, 6.5625f, -2.0f}, {-0.5625f, 5.0f, -2.0f},
        {2.5625f, 5.0f, -2.0f}};
    const std::vector<Vector3> ending{{1.0f, 11.25f, -2.0f}, {1.0f, -1.25f, -2.0f}, {7.25f, 5.0f, -2.0f},
        {-5.25f, 5.0f, -2.0f}};
    for (std::size_t i = 0; i < 4; ++i)
        ExpectFlight(runtime.moveObjects[i], 42, froms[i], ending[i], 78.0f, "end " + std::to_string(i));
}

TEST_F(EffectWorldTest, SawDeathBurstPlaysItsSoundAfterThreeParticles)
{
    Sound sound([] { return std::int64_t{0}; });
    const Vector3 p(0.0f, 3.0f, 0.0f);

    InteractionSystem::SpawnSawDeathBurst(runtime, p.X, p.Y, p.Z, sound);

    ASSERT_EQ(runtime.moveObjects.size(), 3u);
    ExpectFlight(runtime.moveObjects[0], 41, p, {0.0f, 10.8125f, 0.0f}, 156.0f, "up");
    ExpectFlight(runtime.moveObjects[1], 41, p, {7.8125f, 3.0f, 0.0f}, 156.0f, "+x");
    ExpectFlight(runtime.moveObjects[2], 41, p, {-7.8125f, 3.0f, 0.0f}, 156.0f, "-x");
    ASSERT_FALSE(sound.RequestLog().empty());
    EXPECT_EQ(sound.RequestLog().back().channel, 75);
    EXPECT_FALSE(sound.RequestLog().back().positional);
}

TEST_F(EffectWorldTest, AirDistanceStopsBeforeSolidAndStopperBlocks)
{
    // Cell (50, 5, 50); row along +x.
    struct AirCase {
        const char* name;
        std::uint16_t block; // placed 4 cells along +x, 0 for none
        int expected;
    };
    const std::vector<AirCase> cases{
        {"open row runs to the world's edge", 0, 49},
        {"solid block", kSolidBlock, 3},
        {"stopper block", kShotStopper, 3},
        {"half block lets sparks through", kHalfBlock, 49},
    };
    for (const AirCase& c : cases) {
        SetBlock(54, 5, 50, c.block);
        EXPECT_EQ(InteractionSystem::AirDistance(*runtime.world, 50, 5, 50, 1, 0), c.expected) << c.name;
    }
    EXPECT_EQ(InteractionSystem::AirDistance(*runtime.world, 50, 100, 50, 1, 0), 0) << "above the world";
    EXPECT_EQ(InteractionSystem::AirDistance(*runtime.world, 50, 5, 50, 0, -1), 50) << "down to z = 0";

    SetBlock(50, 2, 50, kSolidBlock);
    EXPECT_EQ(InteractionSystem::AirDistanceDown(*runtime.world, 50, 5, 50), 2);
    EXPECT_EQ(InteractionSystem::AirDistanceDown(*runtime.world, 51, 5, 50), 5);
    EXPECT_EQ(InteractionSystem::AirDistanceDown(*runtime.world, 51, -1, 50), 0);
}

TEST_F(EffectWorldTest, TeleportArrivalSparksRunToTheNextWalls)
{
    SetBlock(54, 5, 50, kSolidBlock);
    SetBlock(49, 5, 50, kSolidBlock);

    InteractionSystem::SpawnTeleportArrival(runtime, 0.25f, 5.0f, 0.0f);

    ASSERT_EQ(runtime.moveObjects.size(), 2u);
    ExpectFlight(runtime.moveObjects[0], 27, {0.25f, 5.0f, 0.0f}, {4.25f, 5.0f, 0.0f}, 80.0f, "right");
    ExpectFlight(runtime.moveObjects[1], 27, {0.25f, 5.0f, 0.0f}, {-0.75f, 5.0f, 0.0f}, 20.0f, "left");
}

TEST_F(EffectWorldTest, TeleportArrivalOutsideTheWorldUsesTheNearestCell)
{
    InteractionSystem::SpawnTeleportArrival(runtime, -80.0f, 5.0f, 0.0f);

    ASSERT_EQ(runtime.moveObjects.size(), 2u);
    EXPECT_EQ(runtime.moveObjects[0].travelOutTime, 100 * 20.0f) << "99 free cells to the right of cell 0";
    EXPECT_EQ(runtime.moveObjects[1].travelOutTime, 20.0f);
}

TEST_F(EffectWorldTest, WaterBubbleNeedsTwoCellsOfWater)
{
    struct BubbleCase {
        const char* name;
        int depth; // water cells from y = 5 upwards
        float y;
        float expectedRise;
    };
    const std::vector<BubbleCase> cases{
        {"one cell under the surface", 1, 5.0f, 0.0f},
        {"three cells deep", 3, 5.0f, 20.0f},
        {"rounded up into the cell above", 3, 4.2f, 20.0f},
        {"just below rounds to the cell under the water", 3, 4.1f, 0.0f},
    };
    for (const BubbleCase& c : cases) {
        WorldRuntime fresh;
        runtime = std::move(fresh);
        for (int y = 5; y < 5 + c.depth; ++y)
            SetBlock(50, y, 50, kWaterBlock);

        const float rise = InteractionSystem::SpawnWaterBubble(runtime, 0.0f, c.y, 0.0f);

        EXPECT_EQ(rise, c.expectedRise) << c.name;
        if (c.expectedRise == 0.0f) {
            EXPECT_TRUE(runtime.moveObjects.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(runtime.moveObjects.size(), 1u) << c.name;
        const float h = c.y + 0.3125f;
        ExpectFlight(runtime.moveObjects[0], 15, {0.0f, h, 0.0f}, {0.0f, h + 2.0f, 0.0f}, 20.0f, c.name);
    }
    EXPECT_EQ(InteractionSystem::SpawnWaterBubble(runtime, -51.0f, 5.0f, 0.0f), 0.0f) << "outside the world";
    EXPECT_EQ(InteractionSystem::SpawnWaterBubble(runtime, 0.0f, 99.8f, 0.0f), 0.0f) << "above the world";
}

TEST_F(EffectWorldTest, MagicTrailDropsASparkEveryStretchOfTravel)
{
    struct TrailCase {
        const char* name;
        Vector3 to;
        bool shield;
        bool power;
        int expectedType; // -1 for no spark
    };
    const std::vector<TrailCase> cases{
        {"no power, no trail", {1.0f, 0.0f, 0.0f}, false, false, -1},
        {"summed axes below the spacing", {0.3f, 0.3f, 0.0f}, true, false, -1},
        {"summed axes reach the spacing", {0.25f, 0.25f, 0.125f}, false, true, 27},
        {"shield wins over power", {0.0f, 0.0f, -1.0f}, true, true, 57},
    };
    for (const TrailCase& c : cases) {
        runtime.moveObjects.clear();
        system.ResetMagicTrail(0.0f, 0.0f, 0.0f);

        system.TickMagicTrail(runtime, c.to.X, c.to.Y, c.to.Z, c.shield, c.power);

        if (c.expectedType < 0) {
            EXPECT_TRUE(runtime.moveObjects.empty()) << c.name;
            EXPECT_TRUE(system.trailLastPos.Equals(Vector3())) << c.name << " keeps the last spark";
            continue;
        }
        ASSERT_EQ(runtime.moveObjects.size(), 1u) << c.name;
        EXPECT_EQ(runtime.moveObjects[0].type, c.expectedType) << c.name;
        EXPECT_EQ(runtime.moveObjects[0].patrolPhase, 1) << c.name;
        EXPECT_TRUE(system.trailLastPos.Equals(c.to)) << c.name;
    }
}

TEST_F(EffectWorldTest, LavaPuffsDrawColumnThenHeightFromTheGenerator)
{
    const std::vector<float> horiz{-8.0f, -6.0f, -4.0f, 0.0f, 4.0f, 6.0f, 8.0f};
    system.rng.seed(1234u);
    system.voyageWorldPos = {2.0f, 10.0f, -3.0f};
    system.voyageTime = 31.0f;
    std::mt19937 reference(1234u);

    for (int puff = 0; puff < 2; ++puff) {
        runtime.moveObjects.clear();
        const int i = UniformIntegerDraw(reference, 0, 6);
        const int j = UniformIntegerDraw(reference, 0, 20);
        system.SpawnLavaAscendPuff(runtime);
        ASSERT_EQ(runtime.moveObjects.size(), 1u);
        EXPECT_EQ(runtime.moveObjects[0].type, 93);
        EXPECT_TRUE(runtime.moveObjects[0].position.Equals(
            Vector3(2.0f + horiz[static_cast<std::size_t>(i)] / 64.0f, 10.0f + static_cast<float>(j - 10) / 64.0f,
                -3.0f)))
            << puff;
    }
    EXPECT_EQ(system.rng, reference) << "two puffs take i, j, i, j and nothing else";
}

TEST_F(EffectWorldTest, LavaPuffsForAFixedSeedAndTheEarlyNarrowing)
{
    // Seed 7 draws i = 0, j = 4 for the first puff.
    struct EarlyCase {
        float voyageTime;
        Vector3 expected;
    };
    const std::vector<EarlyCase> cases{
        {31.0f, {-8.0f / 64.0f, -6.0f / 64.0f, 0.0f}},
        {30.0f, {-4.0f / 64.0f, -24.0f / 64.0f, 0.0f}},
    };
    for (const EarlyCase& c : cases) {
        runtime.moveObjects.clear();
        system.rng.seed(7u);
        system.voyageTime = c.voyageTime;
        system.SpawnLavaAscendPuff(runtime);
        ASSERT_EQ(runtime.moveObjects.size(), 1u);
        const Vector3 at = runtime.moveObjects[0].position;
        EXPECT_TRUE(at.Equals(c.expected)) << c.voyageTime << ": " << at.X * 64.0f << " " << at.Y * 64.0f;
    }
}

// Calls the puff tick `calls` times and lists the calls that made a puff.
struct PuffRun {
    std::vector<int> puffCalls;
    std::vector<MobileObjSpec> puffs;
};

PuffRun RunPuffs(InteractionSystem& system, int calls, bool helicopter, bool overcraft, bool jeep, bool tank,
    bool moving, bool rising, int facingX)
{
    PuffRun run;
    WorldRuntime runtime;
    for (int call = 1; call <= calls; ++call) {
        runtime.moveObjects.clear();
        system.TickPollutionPuff(runtime, 0.0f, 5.0f, 1.0f, helicopter, overcraft, jeep, tank, moving, rising,
            facingX);
        if (!runtime.moveObjects.empty()) {
            run.puffCalls.push_back(call);
            run.puffs.push_back(runtime.moveObjects[0]);
        }
    }
    return run;
}

TEST(PollutionPuffTest, EachVehicleFollowsItsSchedule)
{
    struct ScheduleCase {
        const char* name;
        bool helicopter, overcraft, jeep, tank, moving, rising;
        std::vector<int> puffCalls; // within the first 50 calls
    };
    const std::vector<ScheduleCase> cases{
        {"on foot", false, false, false, false, true, true, {}},
        {"helicopter rising", true, false, false, false, true, true, {2, 5, 8, 10, 11, 16, 18, 20, 22, 25, 28, 30,
            31, 36, 38, 40, 42, 45, 48, 50}},
        {"helicopter moving", true, false, false, false, true, false, {3, 5, 11, 15, 20, 23, 25, 31, 35, 40, 43, 45}},
        {"helicopter hovering", true, false, false, false, false, false, {12, 30, 50}},
        {"overcraft level", false, true, false, false, true, false, {12, 30, 50}},
        {"jeep moving", false, false, true, false, true, true, {3, 5, 11, 15, 20, 23, 25, 31, 35, 40, 43, 45}},
        {"jeep standing", false, false, true, false, false, false, {12, 20, 35, 50}},
        {"tank moving", false, false, false, true, true, false, {4, 12, 20, 24, 32, 40, 44}},
        {"tank standing", false, false, false, true, false, true, {15, 28, 50}},
    };
    for (const ScheduleCase& c : cases) {
        InteractionSystem system;
        const PuffRun run =
            RunPuffs(system, 50, c.helicopter, c.overcraft, c.jeep, c.tank, c.moving, c.rising, 1);
        EXPECT_EQ(run.puffCalls, c.puffCalls) << c.name;
        EXPECT_EQ(system.puffClock, 50) << c.name;
        EXPECT_EQ(system.rng, std::mt19937(0u)) << c.name << ": puffs draw nothing";
    }
}

TEST(PollutionPuffTest, StandingJeepFacingPlusXBlowsBehindIt)
{
    InteractionSystem system;
    const PuffRun run = RunPuffs(system, 62, false, false, true, false, false, false, 1);

    EXPECT_EQ(run.puffCalls, (std::vector<int>{12, 20, 35, 50, 62}));
    ExpectFlight(run.puffs[0], 36, {-0.421875f, 5.0f, 1.0f}, {-8.234375f, 5.0f, 1.0f}, 156.0f, "jeep");
}

TEST(PollutionPuffTest, HorizontalPuffsBlowAwayFromTheFacing)
{
    struct FacingCase {
        int facingX;
        float startX;
        float endX;
    };
    const std::vector<FacingCase> cases{
        {-1, 0.34375f, 8.15625f},
        {0, -0.265625f, -8.078125f},
        {1, -0.265625f, -8.078125f},
    };
    for (const FacingCase& c : cases) {
        InteractionSystem system;
        const PuffRun run = RunPuffs(system, 12, true, false, false, false, false, false, c.facingX);
        ASSERT_EQ(run.puffs.size(), 1u) << c.facingX;
        ExpectFlight(run.puffs[0], 36, {c.startX, 5.0f, 1.0f}, {c.endX, 5.0f, 1.0f}, 156.0f,
            "facing " + std::to_string(c.facingX));
    }
}

TEST(PollutionPuffTest, RisingOvercraftBlowsDownWithClockJitter)
{
    InteractionSystem system;
    const PuffRun run = RunPuffs(system, 2, false, true, false, false, true, true, -1);

    ASSERT_EQ(run.puffCalls, (std::vector<int>{2}));
    const float startX = -0.1875f;
    ExpectFlight(run.puffs[0], 36, {startX, 4.65625f, 1.0f}, {startX, 5.0f - 8.15625f, 1.0f}, 62.0f, "down");

    // The same clock facing +x shifts by the other bias: -(-2 - 15) / 64.
    InteractionSystem other;
    const PuffRun facingPlus = RunPuffs(other, 2, false, true, false, false, true, true, 1);
    ASSERT_EQ(facingPlus.puffs.size(), 1u);
    EXPECT_EQ(facingPlus.puffs[0].start.X, 17.0f / 64.0f);
}

TEST(PollutionPuffTest, TheClockRunsOnFootAndShiftsTheSchedule)
{
    InteractionSystem system;
    RunPuffs(system, 5, false, false, false, false, false, false, 1);
    const PuffRun run = RunPuffs(system, 50, false, false, true, false, false, false, 1);

    EXPECT_EQ(run.puffCalls, (std::vector<int>{7, 15, 30, 45}));
}

TEST(PollutionPuffTest, TheClockWrapsInsteadOfOverflowing)
{
    InteractionSystem system;
    system.puffClock = std::numeric_limits<std::int32_t>::max();
    WorldRuntime runtime;
    system.TickPollutionPuff(runtime, 0.0f, 0.0f, 0.0f, false, false, true, false, false, false, 1);
    EXPECT_EQ(system.puffClock, std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace OmbrixDravlin::Game
