#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr float kInteractionTick = 1.0f / 60.0f;

class InteractionTickTest : public testing::Test {
protected:
    InteractionTickTest()
    {
        input.heroY = 1.0f;
        input.heroPresent = true;
    }

    MobileObjSpec& Add(Def::ObjectType type, Vector3 at)
    {
        runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(type, at));
        return runtime.moveObjects.back();
    }

    void SetBlock(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }

    std::vector<EventKind> Kinds() const
    {
        std::vector<EventKind> kinds;
        for (const InteractionEvent& event : system.events)
            kinds.push_back(event.kind);
        return kinds;
    }

    std::vector<int> Channels() const
    {
        std::vector<int> channels;
        for (const SoundRequest& request : sound.RequestLog())
            channels.push_back(request.channel);
        return channels;
    }

    void Tick() { system.Update(kInteractionTick, runtime, sound, input); }

    WorldRuntime runtime;
    InteractionSystem system;
    Sound sound{[] { return std::int64_t{0}; }};
    InteractionTickInput input;
};

TEST_F(InteractionTickTest, FirstLiftInReachCarriesTheHero)
{
    struct CarryCase {
        float above;
        float off;
        bool carried;
    };
    const CarryCase cases[] = {{0.19f, 0.64f, true}, {0.2f, 0.0f, false}, {0.0f, -0.65f, false}};
    for (const CarryCase& c : cases) {
        runtime.moveObjects.clear();
        Add(1, {0.0f, 0.0f, 0.0f});
        Add(1, {0.1f, 0.0f, 0.0f});
        input.heroX = c.off;
        input.heroY = 1.0f + c.above;
        Tick();
        EXPECT_EQ(system.heroCarried, c.carried) << c.above << " " << c.off;
        if (c.carried) {
            EXPECT_EQ(system.carrierX, 0.0f) << "the first lift in list order";
        }
    }
}

TEST_F(InteractionTickTest, SpawnsTakeTheFirstFreeSlotAndShotsRegisterTheirCells)
{
    Add(5, {-40.0f, 1.0f, 0.0f}).active = false;
    input.heroY = 5.0f;
    input.firePressed = true;
    input.fireEnabled = true;
    input.heroInHelicopter = true;
    system.shotAmmo = 2;
    Tick();
    EXPECT_EQ(Kinds(), std::vector<EventKind>{EventKind::DropArmed});
    for (int tick = 0; tick < 24 && runtime.moveObjects[0].type != 23; ++tick)
        Tick();
    const MobileObjSpec& shot = runtime.moveObjects[0];
    ASSERT_EQ(shot.type, 23) << "the shot fell into the free slot";
    EXPECT_TRUE(shot.firedByHero);
    EXPECT_EQ(shot.end.Y, 0.0f);
    EXPECT_EQ(shot.travelOutTime, 25.0f);
    EXPECT_EQ(system.shotAmmo, 1);
    for (float y : {5.0f, 4.0f, 3.0f, 2.0f, 1.0f, 0.0f})
        EXPECT_TRUE(system.IsTrajectoryCell(runtime, 0.0f, y, 0.0f)) << y;
}

TEST_F(InteractionTickTest, BlitzSoundPlaysOnItsPhasesOnly)
{
    SetBlock(10, 3, 10, 305);
    SetBlock(10, 4, 10, 304);
    for (const int phase : {101, 106, -7, 107, 144}) {
        runtime.phase = phase;
        const std::size_t before = sound.RequestLog().size();
        Tick();
        const bool played = sound.RequestLog().size() > before;
        EXPECT_EQ(played, phase == 107 || phase == 144) << phase;
    }
    ASSERT_EQ(system.blitzEmitters.size(), 1u);
    EXPECT_TRUE(system.blitzEmitters[0].Equals({-40.0f, 3.0f, -40.0f}));
}

TEST_F(InteractionTickTest, TreasuresAreCountedOnceIncludingTakenOnes)
{
    Add(5, {10.0f, 1.0f, 10.0f});
    Add(5, {11.0f, 1.0f, 10.0f}).active = false;
    Tick();
    EXPECT_EQ(system.treasureTotal, 2);
}

// A hostile hit retires the enemy (two draws for its flying piece) and then
// the kill draws once for the death style.
TEST_F(InteractionTickTest, HostileKillDrawsAfterTheRetire)
{
    Add(17, {0.0f, 1.0f, 0.0f});
    input.heroVulnerable = true;
    Tick();

    std::mt19937 reference(0u);
    UniformIntegerDraw(reference, 0, 9);
    UniformIntegerDraw(reference, 0, 999);
    const std::int32_t style = UniformIntegerDraw(reference, 0, 1);
    EXPECT_EQ(system.rng(), reference());

    ASSERT_GE(system.events.size(), 3u);
    EXPECT_EQ(system.events[0].kind, EventKind::HeroKilled);
    const auto lock = std::find_if(system.events.begin(), system.events.end(),
        [](const InteractionEvent& e) { return e.kind == EventKind::DeathLock; });
    ASSERT_NE(lock, system.events.end());
    EXPECT_EQ(lock->deathStyle, style);
    EXPECT_EQ(system.events.back().kind, EventKind::BigBlast) << "the fish hits hard";
    EXPECT_EQ(runtime.moveObjects[0].type, 10) << "its flash took the freed slot";
}

TEST_F(InteractionTickTest, DynamiteBreaksTheWholeCrateGroupWithFourDrawsPerCrate)
{
    MobileObjSpec& stick = Add(56, {0.0f, 1.0f, 0.0f});
    stick.age = 50.0f;
    Add(12, {1.0f, 1.0f, 0.0f});
    Add(12, {2.4f, 1.0f, 0.0f});
    Add(12, {3.8f, 1.0f, 0.0f});
    Add(12, {5.3f, 1.0f, 0.0f}); // 1.5 from the last member: stays
    input.heroX = 20.0f;
    input.heroUntouchable = false;
    Tick();

    EXPECT_FALSE(runtime.moveObjects[2].active);
    EXPECT_FALSE(runtime.moveObjects[3].active);
    EXPECT_TRUE(runtime.moveObjects[4].active);
    EXPECT_EQ(system.byeByePieces.size(), 3u);
    std::mt19937 reference(0u);
    for (int crate = 0; crate < 3; ++crate) {
        UniformIntegerDraw(reference, 7, 22);
        UniformIntegerDraw(reference, 0, 99);
        UniformIntegerDraw(reference, 0, 9);
        UniformIntegerDraw(reference, 0, 999);
    }
    EXPECT_EQ(system.rng(), reference());
    EXPECT_EQ(Kinds(), std::vector<EventKind>{EventKind::SmallBlast});
    EXPECT_EQ(runtime.moveObjects[1].type, 8) << "the blast flash took the first freed slot";
}

TEST_F(InteractionTickTest, DynamiteBlastKillsWithinOneAndAHalfAlongZ)
{
    for (const float dz : {1.5f, 1.51f}) {
        runtime.moveObjects.clear();
        system.events.clear();
        Add(56, {0.0f, 1.0f, 0.0f}).age = 50.0f;
        input.heroZ = dz;
        Tick();
        const std::vector<EventKind> kinds = Kinds();
        const bool killed = std::find(kinds.begin(), kinds.end(), EventKind::DeathLock) != kinds.end();
        EXPECT_EQ(killed, dz == 1.5f) << dz;
    }
}

TEST_F(InteractionTickTest, ExitWaitsForEveryTreasure)
{
    Add(7, {0.0f, 1.0f, 0.0f});
    Add(5, {30.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_FALSE(system.exitReached);
    EXPECT_EQ(Channels().back(), 13);
    EXPECT_EQ(system.exitMessageTimer, 50.0f);
    input.heroX = 10.0f;
    Tick();
    EXPECT_EQ(system.exitMessageTimer, 0.0f) << "cleared once the hero leaves";

    system.treasuresCollected = 1;
    input.heroX = 0.0f;
    Tick();
    EXPECT_TRUE(system.exitReached);
    EXPECT_EQ(Channels().back(), 14);
}

TEST_F(InteractionTickTest, KeyOpensAtMostSixtyNineConnectedDoorBlocks)
{
    for (int x = 51; x < 61; ++x)
        for (int y = 1; y < 11; ++y)
            SetBlock(x, y, 50, 334);
    system.keyHeld[0] = 1;
    input.facingX = 1;
    Tick();
    int open = 0;
    for (int x = 51; x < 61; ++x)
        for (int y = 1; y < 11; ++y)
            open += runtime.world->getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), 50).isAir();
    EXPECT_GT(open, 63);
    EXPECT_LE(open, 69);
    EXPECT_EQ(system.keyHeld[0], 0);
    ASSERT_EQ(system.events.back().kind, EventKind::Voyage);
    EXPECT_EQ(system.events.back().voyageIcon, 214);
    EXPECT_FALSE(system.events.back().towardsHud);
}

TEST_F(InteractionTickTest, TankThrowStopsHalfABlockShortOfTheWorldEdge)
{
    input.fireEnabled = true;
    input.firePressed = true;
    input.aimHeading = 1.5707964f; // +x
    system.shotAmmo = 1;
    Tick();
    ASSERT_FALSE(runtime.moveObjects.empty());
    EXPECT_NEAR(runtime.moveObjects[0].end.X, 49.0f, 1e-3f);
    EXPECT_EQ(system.shotAmmo, 0);
    Tick();
    EXPECT_EQ(Channels().back(), 52) << "the cooldown holds the next press";
    system.shotCooldown = 0.0f;
    Tick();
    EXPECT_EQ(Channels().back(), 53) << "no ammunition left";
}

TEST_F(InteractionTickTest, FrozenObjectsStillCarryWithoutDrift)
{
    MobileObjSpec& lift = Add(1, {0.0f, 0.0f, 0.0f});
    lift.end = {5.0f, 0.0f, 0.0f};
    lift.patrolPhase = 2;
    input.objectsFrozen = true;
    Tick();
    EXPECT_TRUE(system.heroCarried);
    EXPECT_EQ(system.carryDeltaX, 0.0f);
    EXPECT_EQ(runtime.moveObjects[0].position.X, 0.0f);
}

} // namespace
} // namespace OmbrixDravlin::Game
