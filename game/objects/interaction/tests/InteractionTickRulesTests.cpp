#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr float kRulesTick = 1.0f / 60.0f;

// The hero stands on the floor at the origin, cell (50, 1, 50); the runtime
// ages the objects before each interaction tick, as the game does.
class TickRulesTest : public testing::Test {
protected:
    TickRulesTest()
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

    std::uint16_t TypeAt(int x, int y, int z) const
    {
        return runtime.world->getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z)).type();
    }

    void Tick()
    {
        runtime.Update(kRulesTick, false);
        Step();
    }

    // The interaction tick alone, for ages set by the test.
    void Step() { system.Update(kRulesTick, runtime, sound, input); }

    int Count(EventKind kind) const
    {
        return static_cast<int>(std::count_if(system.events.begin(), system.events.end(),
            [kind](const InteractionEvent& event) { return event.kind == kind; }));
    }

    int Played(int channel) const
    {
        const std::vector<SoundRequest> log = sound.RequestLog();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [channel](const SoundRequest& r) { return r.channel == channel; }));
    }

    // Freed slots are refilled by the tick's own spawns, so a slot that
    // changed type counts as gone too.
    bool Gone(std::size_t index, Def::ObjectType type) const
    {
        return !runtime.moveObjects[index].active || runtime.moveObjects[index].type != type;
    }

    int ActiveOfType(Def::ObjectType type) const
    {
        return static_cast<int>(std::count_if(runtime.moveObjects.begin(), runtime.moveObjects.end(),
            [type](const MobileObjSpec& o) { return o.active && o.type == type; }));
    }

    WorldRuntime runtime;
    InteractionSystem system;
    Sound sound{[] { return std::int64_t{0}; }};
    InteractionTickInput input;
};

// -- Movement and timed objects.

TEST_F(TickRulesTest, ExpiringEffectsEndAtTheirLifetimeAndOnlyFinalOnesStayPut)
{
    struct EffectCase {
        Def::ObjectType type;
        float age;
        bool active;
        bool moved;
    };
    const EffectCase cases[] = {
        {11, 8.99f, true, false},
        {11, 9.0f, false, false},
        {57, 5.0f, true, true},
        {57, 20.0f, false, false},
    };
    for (const EffectCase& c : cases) {
        runtime.moveObjects.clear();
        MobileObjSpec& effect = Add(c.type, {10.0f, 1.0f, 10.0f});
        effect.age = c.age;
        effect.end = {14.0f, 1.0f, 10.0f};
        effect.patrolPhase = 2;
        Step();
        const MobileObjSpec& after = runtime.moveObjects[0];
        EXPECT_EQ(after.active, c.active) << int(c.type) << " at " << c.age;
        EXPECT_EQ(after.position.X != 10.0f, c.moved) << int(c.type) << " at " << c.age;
    }
}

TEST_F(TickRulesTest, CrateOnAPathHoldsStillOnlyForAHeroOnFoot)
{
    struct CrateCase {
        bool onFoot;
        bool onBalloon;
        bool moves;
    };
    const CrateCase cases[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const CrateCase& c : cases) {
        runtime.moveObjects.clear();
        MobileObjSpec& crate = Add(12, {10.0f, 1.0f, 10.0f});
        crate.end = {14.0f, 1.0f, 10.0f};
        crate.patrolPhase = 2;
        input.heroOnFoot = c.onFoot;
        input.heroOnBalloon = c.onBalloon;
        Tick();
        EXPECT_EQ(runtime.moveObjects[0].position.X != 10.0f, c.moves) << c.onFoot << c.onBalloon;
    }
}

TEST_F(TickRulesTest, LitDynamiteBlastsOnItsScheduleAndIsGoneAtSeventy)
{
    Add(56, {10.0f, 1.0f, 10.0f});
    const float times[] = {50, 53, 55, 56, 59, 62, 64, 67, 69};
    std::vector<float> blastAges;
    int blastEvents = 0;
    for (int tick = 0; tick < 240 && runtime.moveObjects[0].active; ++tick) {
        const std::size_t before = runtime.moveObjects.size();
        const float age = runtime.moveObjects[0].age + 1.0f / 3.0f;
        Tick();
        blastEvents += Count(EventKind::SmallBlast);
        if (runtime.moveObjects.size() > before)
            blastAges.push_back(age);
    }
    ASSERT_EQ(blastAges.size(), std::size(times));
    for (std::size_t i = 0; i < blastAges.size(); ++i) {
        EXPECT_GE(blastAges[i], times[i] - 1e-3f) << i;
        EXPECT_LT(blastAges[i] - 1.0f / 3.0f, times[i]) << i << ": the first tick that reaches the time";
    }
    EXPECT_FALSE(runtime.moveObjects[0].active);
    EXPECT_NEAR(runtime.moveObjects[0].age, 70.0f, 0.34f);
    EXPECT_EQ(blastEvents, 1) << "only the first blast shakes the camera";
    EXPECT_EQ(Played(10), 1);
}

TEST_F(TickRulesTest, BlastBreaksFloorBelowAndCeilingAboveItsLayer)
{
    // The stick stands at cell (60, 5, 60); its first blast is centred there.
    SetBlock(60, 6, 60, 378);
    SetBlock(61, 5, 60, 378);
    SetBlock(60, 4, 60, 404);
    SetBlock(59, 5, 61, 404);
    SetBlock(60, 4, 61, 379);
    SetBlock(60, 6, 59, 410);
    SetBlock(60, 5, 62, 378); // two rows away: out of reach
    Add(56, {10.0f, 5.0f, 10.0f}).age = 49.9f;
    input.heroX = -20.0f;
    Tick();
    EXPECT_EQ(TypeAt(60, 6, 60), 378) << "floor above the centre layer survives";
    EXPECT_EQ(TypeAt(60, 4, 60), 404) << "ceiling below the centre layer survives";
    EXPECT_EQ(TypeAt(61, 5, 60), 0);
    EXPECT_EQ(TypeAt(59, 5, 61), 0);
    EXPECT_EQ(TypeAt(60, 4, 61), 0);
    EXPECT_EQ(TypeAt(60, 6, 59), 0);
    EXPECT_EQ(TypeAt(60, 5, 62), 378);
}

TEST_F(TickRulesTest, CrumblingBlockShowsItsCycleAndSoundsOnce)
{
    Add(52, {10.0f, 3.0f, 10.0f});
    std::vector<std::uint16_t> shown;
    for (int tick = 0; tick < 480 && runtime.moveObjects[0].active; ++tick) {
        Tick();
        shown.push_back(TypeAt(60, 3, 60));
        const int step = static_cast<int>(runtime.moveObjects[0].age);
        const std::uint16_t type = shown.back();
        if (step < 16)
            EXPECT_EQ(type, step % 2 == 0 ? 365 : 366) << step;
        else if (step < 152)
            EXPECT_EQ(type, 0) << step << ": the breaking stages have no shape";
        else if (step < 154)
            EXPECT_EQ(type, 366) << step;
        else if (step < 156)
            EXPECT_EQ(type, 365) << step;
        else
            EXPECT_EQ(type, 364) << step;
    }
    EXPECT_FALSE(runtime.moveObjects[0].active);
    EXPECT_EQ(shown.back(), 364);
    EXPECT_EQ(Played(73), 1);
}

TEST_F(TickRulesTest, WokenFollowerMovesInTheSameTick)
{
    Add(96, {2.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_EQ(runtime.moveObjects[0].type, 97);
    EXPECT_FLOAT_EQ(runtime.moveObjects[0].position.X, 2.0f - 0.3125f * kRulesTick);
    EXPECT_EQ(Played(92), 1);
}

TEST_F(TickRulesTest, FollowerAboutToEnterACrateExplodesWhereItStood)
{
    const float start = 2.0f - 0.5f + 0.001f; // one more step puts it in the crate's cell
    Add(97, {start, 1.0f, 0.0f});
    Add(12, {1.0f, 1.0f, 0.0f});
    input.heroX = -5.0f;
    Tick();
    EXPECT_TRUE(Gone(0, 97));
    EXPECT_EQ(Count(EventKind::SmallBlast), 1);
    const auto flash = std::find_if(runtime.moveObjects.begin(), runtime.moveObjects.end(),
        [](const MobileObjSpec& o) { return o.active && o.type == 9; });
    ASSERT_NE(flash, runtime.moveObjects.end());
    EXPECT_EQ(flash->position.X, start) << "the explosion stands at the old position";
}

TEST_F(TickRulesTest, ShootingEnemyHeroFiresOutwardFirstThenBack)
{
    MobileObjSpec& shooter = Add(33, {0.0f, 1.0f, 10.0f});
    shooter.end = {4.0f, 1.0f, 10.0f};
    input.heroX = -30.0f;
    std::vector<float> directions;
    for (int tick = 0; tick < 70; ++tick) {
        Tick();
        for (const MobileObjSpec& object : runtime.moveObjects) {
            if (object.active && object.type == 23 && object.age == 0.0f)
                directions.push_back(object.end.X - object.start.X);
        }
    }
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_LT(directions[0], 0.0f) << "waiting at the low end of a +x path, it fires towards -x first";
    EXPECT_GT(directions[1], 0.0f);
}

TEST_F(TickRulesTest, EnemyHeroOnSolidGroundDropsNoShotButStillSounds)
{
    SetBlock(50, 0, 60, 1);
    MobileObjSpec& dropper = Add(32, {0.0f, 1.0f, 10.0f});
    dropper.end = {4.0f, 1.0f, 10.0f};
    input.heroX = -30.0f;
    for (int tick = 0; tick < 70; ++tick)
        Tick();
    EXPECT_EQ(Played(52), 1);
    EXPECT_EQ(ActiveOfType(23), 0);
}

// -- Hero contacts.

TEST_F(TickRulesTest, GlueShotsKillUnlessHeroFiredOrTheHeroIsOutOfPlay)
{
    struct ShotCase {
        bool firedByHero;
        bool outOfPlay;
        bool vulnerable;
        bool kills;
    };
    const ShotCase cases[] = {
        {true, false, true, false},
        {false, true, true, false},
        {false, false, false, true},
        {false, false, true, true},
    };
    for (const ShotCase& c : cases) {
        runtime.moveObjects.clear();
        Add(23, {0.0f, 0.5f, 0.0f}).firedByHero = c.firedByHero;
        input.heroOutOfPlay = c.outOfPlay;
        input.heroVulnerable = c.vulnerable;
        Tick();
        EXPECT_EQ(Count(EventKind::DeathLock), c.kills ? 1 : 0) << c.firedByHero << c.outOfPlay << c.vulnerable;
        if (c.kills) {
            EXPECT_EQ(system.events.back().deathStyle, 2);
            EXPECT_EQ(system.events.back().deathFlag, 1);
            EXPECT_EQ(system.lastKillerType, 23);
            EXPECT_EQ(ActiveOfType(99), 4) << "the splat";
        }
    }
}

TEST_F(TickRulesTest, CreatureKillsOnlyAtItsStops)
{
    input.heroVulnerable = true;
    input.heroOnFoot = true;
    MobileObjSpec& creature = Add(54, {0.0f, 1.0f, 0.0f});
    creature.end = {0.0f, 1.0f, 0.01f};
    creature.patrolPhase = 2;
    creature.travelOutTime = 100.0f;
    Tick();
    EXPECT_EQ(Count(EventKind::DeathLock), 0) << "walking between its stops";
    runtime.moveObjects[0].patrolPhase = 3;
    Tick();
    EXPECT_EQ(Count(EventKind::HeroKilled), 1);
    EXPECT_EQ(Count(EventKind::DeathLock), 1);
    EXPECT_TRUE(runtime.moveObjects[0].active) << "the creature stays";
    EXPECT_EQ(ActiveOfType(53), 1) << "a tentacle at the hero";
}

TEST_F(TickRulesTest, HostileContactsByTypeAndVehicle)
{
    struct HostileCase {
        const char* name;
        Def::ObjectType type;
        bool ducking;
        bool balloon;
        bool groundVehicle;
        bool retired;
        bool killed;
        EventKind blast;
    };
    const HostileCase cases[] = {
        {"type 3 passes over a ducking hero", 3, true, false, false, false, false, EventKind::HeroKilled},
        {"type 3 hits a standing hero", 3, false, false, false, true, true, EventKind::SmallBlast},
        {"a follower pops the balloon", 97, false, true, false, false, false, EventKind::BalloonPop},
        {"a fish kills the balloon rider", 17, false, true, false, true, true, EventKind::BigBlast},
        {"the jeep survives a bird", 20, false, false, true, true, false, EventKind::BigBlast},
        {"the helicopter does not", 2, false, false, false, true, true, EventKind::SmallBlast},
    };
    for (const HostileCase& c : cases) {
        runtime.moveObjects.clear();
        system.contactLatch = false;
        Add(c.type, {0.0f, 1.0f, 0.0f});
        input.heroVulnerable = true;
        input.heroDucking = c.ducking;
        input.heroOnBalloon = c.balloon;
        input.heroInGroundVehicle = c.groundVehicle;
        input.heroInHelicopter = !c.groundVehicle;
        Tick();
        EXPECT_EQ(!runtime.moveObjects[0].active || runtime.moveObjects[0].type != c.type, c.retired) << c.name;
        EXPECT_EQ(Count(EventKind::DeathLock), c.killed ? 1 : 0) << c.name;
        if (c.blast != EventKind::HeroKilled)
            EXPECT_EQ(Count(c.blast), 1) << c.name;
        else
            EXPECT_TRUE(system.events.empty()) << c.name;
    }
}

TEST_F(TickRulesTest, BalloonPopLatchShieldsTheHeroNearThePopPoint)
{
    input.heroOnBalloon = true;
    input.heroVulnerable = true;
    Add(16, {0.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_EQ(Count(EventKind::BalloonPop), 1);
    EXPECT_TRUE(system.contactLatch);
    Add(3, {0.4f, 1.0f, 0.0f});
    input.heroX = 0.4f;
    Tick();
    EXPECT_TRUE(system.events.empty()) << "within 0.46875 of the pop on every axis";
    input.heroX = 0.5f;
    runtime.moveObjects[1].position.X = 0.5f;
    Tick();
    EXPECT_EQ(Count(EventKind::BalloonPop), 1) << "out of the latch the pops come back";
    EXPECT_EQ(system.contactLatchPos.X, 0.5f);
}

TEST_F(TickRulesTest, TwoKillsInOneTickLeaveOneDeathLockAndTwoHeroKilled)
{
    input.heroVulnerable = true;
    Add(17, {0.0f, 1.0f, 0.0f});
    Add(201, {0.1f, 1.0f, 0.0f});
    Tick();
    EXPECT_EQ(Count(EventKind::HeroKilled), 2);
    EXPECT_EQ(Count(EventKind::DeathLock), 1);
    EXPECT_EQ(system.lastKillerIndex, 1);
}

TEST_F(TickRulesTest, TypeTwoWarningReachesJustUnderThreeQuarters)
{
    struct WarningCase {
        float dx;
        bool warns;
    };
    const WarningCase cases[] = {{0.74f, true}, {0.75f, false}, {0.2f, false}};
    input.heroVulnerable = true;
    input.heroUntouchable = true; // touching must neither warn nor kill
    for (const WarningCase& c : cases) {
        runtime.moveObjects.clear();
        Add(2, {c.dx, 1.0f, 0.0f});
        Tick();
        EXPECT_EQ(Count(EventKind::EnemyNear), c.warns ? 1 : 0) << c.dx;
    }
}

TEST_F(TickRulesTest, PersonalObjectsOfTheOwnColourAreLeftAlone)
{
    input.heroVulnerable = true;
    system.ownBombColor = 2;
    Add(202, {0.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_TRUE(system.events.empty());
    EXPECT_TRUE(runtime.moveObjects[0].active);
    system.ownBombColor = 1;
    Tick();
    EXPECT_EQ(Count(EventKind::DeathLock), 1);
    EXPECT_TRUE(Gone(0, 202));
    EXPECT_EQ(Count(EventKind::SmallBlast), 1);
}

// Away from the hero: bulldozers (4) and enemy heroes (33) crush the personal
// objects (200-203) they touch, each crushed object taking one smasher along.
TEST_F(TickRulesTest, EachPersonalObjectStopsTheFirstSmasherToReachIt)
{
    struct SmashCase {
        const char* name;
        std::vector<Def::ObjectType> types; // in list order, all at one spot
        std::vector<bool> activeAfter;
        int blasts;
    };
    const SmashCase cases[] = {
        {"personal object before the bulldozer", {201, 4}, {false, false}, 1},
        {"personal object after the bulldozer", {4, 201}, {false, false}, 1},
        {"second smasher finds it already gone", {201, 4, 33}, {false, false, true}, 1},
        {"two objects, two smashers, first to first", {200, 4, 203, 33}, {false, false, false, false}, 2},
        {"one smasher takes the first object only", {4, 200, 203}, {false, false, true}, 1},
    };
    for (const SmashCase& c : cases) {
        runtime.moveObjects.clear();
        for (const Def::ObjectType type : c.types)
            Add(type, {10.0f, 1.0f, 0.0f});
        Tick();
        for (std::size_t i = 0; i < c.types.size(); ++i)
            EXPECT_EQ(!Gone(i, c.types[i]), c.activeAfter[i]) << c.name << ", object " << i;
        EXPECT_EQ(Count(EventKind::SmallBlast), c.blasts) << c.name;
    }
}

TEST_F(TickRulesTest, PersonalObjectsAreLeftWhileTheHeroIsOutOfTheWorld)
{
    input.heroPresent = false;
    Add(201, {10.0f, 1.0f, 0.0f});
    Add(4, {10.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_TRUE(runtime.moveObjects[0].active);
    EXPECT_EQ(Count(EventKind::SmallBlast), 0);
}

TEST_F(TickRulesTest, CloudFlattensAnEnemyHeroAndTheArcFallsToTheGround)
{
    SetBlock(52, 0, 50, 1);
    input.heroInCloud = true;
    input.heroY = 4.3f;
    Add(32, {1.5f, 3.0f, 0.0f}); // 1.5 aside and 1.3 below
    Tick();
    EXPECT_EQ(Played(59), 1);
    ASSERT_EQ(runtime.moveObjects.size(), 1u) << "the arc took the enemy's slot";
    const MobileObjSpec& arc = runtime.moveObjects[0];
    EXPECT_EQ(arc.type, 38);
    EXPECT_EQ(arc.patrolPhase, 2);
    EXPECT_EQ(arc.end.Y, 1.0f) << "down to the block under the enemy";
    EXPECT_EQ(arc.travelOutTime, 10.0f);
}

// -- Pickups, exits and keyed doors.

TEST_F(TickRulesTest, ExitLockedSoundRepeatsEveryTwoAndAHalfSeconds)
{
    Add(7, {0.0f, 1.0f, 0.0f});
    Add(5, {30.0f, 1.0f, 0.0f});
    for (int tick = 0; tick < 160; ++tick)
        Tick();
    EXPECT_EQ(Played(13), 2) << "at once, then after 50 steps of contact";
}

TEST_F(TickRulesTest, ExitIsReachedOnceAndLaterExitsDoNothing)
{
    Add(7, {0.0f, 1.0f, 0.0f});
    Add(21, {0.1f, 1.0f, 0.0f});
    Tick();
    EXPECT_TRUE(system.exitReached) << "no treasure in the world";
    EXPECT_FALSE(system.exitIsSpecial) << "the first goal touched decides";
    EXPECT_EQ(Played(14), 1);
    Tick();
    EXPECT_EQ(Played(14), 1);
    EXPECT_EQ(system.exitMessageTimer, 0.0f);
}

TEST_F(TickRulesTest, ExtraLivesAndGlueRefillsNeedRoomForThem)
{
    struct RoomCase {
        Def::ObjectType type;
        std::int32_t lives;
        std::int32_t ammo;
        bool taken;
        float hudX;
    };
    const RoomCase cases[] = {
        {6, 9, 0, true, 370.0f}, {6, 10, 0, false, 0.0f}, {29, 3, 3, true, 570.0f}, {29, 3, 10, false, 0.0f}};
    for (const RoomCase& c : cases) {
        runtime.moveObjects.clear();
        system.lives = c.lives;
        system.shotAmmo = c.ammo;
        Add(c.type, {0.0f, 1.0f, 0.0f});
        Tick();
        EXPECT_EQ(!runtime.moveObjects[0].active, c.taken) << int(c.type) << " " << c.lives << " " << c.ammo;
        if (!c.taken)
            continue;
        ASSERT_EQ(Count(EventKind::Voyage), 1);
        EXPECT_EQ(system.events.back().hudX, c.hudX);
        if (c.type == 29) {
            EXPECT_EQ(system.shotAmmo, 10) << "the refill is at once";
        } else {
            EXPECT_EQ(system.lives, c.lives) << "the life comes with the voyage";
        }
    }
}

TEST_F(TickRulesTest, SecondKeyWaitsForTheFirstToBeSpent)
{
    Add(49, {0.0f, 1.0f, 0.0f});
    system.keyHeld[0] = 1;
    Tick();
    EXPECT_TRUE(runtime.moveObjects[0].active) << "a key 1 is already held";
    system.keyHeld[0] = 0;
    system.voyageKind = VoyageKind::Key1;
    system.voyageDuration = 1000.0f;
    Tick();
    EXPECT_TRUE(runtime.moveObjects[0].active) << "a key 1 is still flying";
    system.voyageKind = VoyageKind::None;
    Tick();
    EXPECT_TRUE(Gone(0, 49));
}

TEST_F(TickRulesTest, OneDynamitePerActionAndNoneWhileCarrying)
{
    Add(55, {0.0f, 1.0f, 0.0f});
    Add(55, {0.1f, 1.0f, 0.0f});
    input.actionPressed = true;
    Tick();
    EXPECT_FALSE(runtime.moveObjects[0].active);
    EXPECT_TRUE(runtime.moveObjects[1].active);
    EXPECT_EQ(Count(EventKind::DynamitePickup), 1);
    EXPECT_TRUE(system.dynamiteTaken);
    system.dynamiteCount = 1;
    Tick();
    EXPECT_TRUE(runtime.moveObjects[1].active) << "one stick is carried already";
}

TEST_F(TickRulesTest, KeyedDoorsOpenFromTheHerosCellFirst)
{
    SetBlock(50, 1, 50, 334); // the hero's own cell
    SetBlock(51, 1, 50, 334); // in front, same door
    SetBlock(50, 2, 51, 335);
    system.keyHeld = {1, 0, 0};
    input.facingX = 1;
    Tick();
    EXPECT_EQ(TypeAt(50, 1, 50), 0);
    EXPECT_EQ(TypeAt(51, 1, 50), 0) << "the flood fill takes the connected block";
    EXPECT_EQ(system.keyHeld[0], 0);
    EXPECT_EQ(system.events.back().voyageIcon, 214);

    SetBlock(51, 1, 50, 335);
    SetBlock(50, 1, 50, 334);
    system.keyHeld = {0, 1, 0};
    Tick();
    EXPECT_EQ(TypeAt(50, 1, 50), 334) << "no key 1 left";
    EXPECT_EQ(TypeAt(51, 1, 50), 0) << "the key-2 door in front opens";
    EXPECT_EQ(TypeAt(50, 2, 51), 335) << "not connected to it face to face";
    EXPECT_EQ(system.events.back().voyageIcon, 221);
}

TEST_F(TickRulesTest, CellInFrontOutsideTheWorldIsSkipped)
{
    input.heroX = 49.0f;
    input.facingX = 1;
    SetBlock(99, 1, 50, 334);
    system.keyHeld = {1, 0, 0};
    Tick();
    EXPECT_EQ(TypeAt(99, 1, 50), 0);
    EXPECT_EQ(system.keyHeld[0], 0);
}

// -- Glue shots and the crumbling floor.

TEST_F(TickRulesTest, HeldFireThrowsTenShotsHalfASecondApart)
{
    input.fireEnabled = true;
    input.firePressed = true;
    input.aimHeading = 1.5707964f;
    system.shotAmmo = 10;
    std::vector<int> throwTicks;
    for (int tick = 0; tick < 400; ++tick) {
        Tick();
        if (Count(EventKind::ShotThrown) > 0)
            throwTicks.push_back(tick);
    }
    ASSERT_EQ(throwTicks.size(), 10u);
    for (std::size_t i = 1; i < throwTicks.size(); ++i) {
        EXPECT_GE(throwTicks[i] - throwTicks[i - 1], 30) << i;
        EXPECT_LE(throwTicks[i] - throwTicks[i - 1], 31) << i;
    }
    EXPECT_GT(Played(53), 1) << "every allowed press without ammunition clicks";
}

TEST_F(TickRulesTest, HelicopterArmsADropThatFallsLater)
{
    input.fireEnabled = true;
    input.firePressed = true;
    input.heroInHelicopter = true;
    input.heroY = 5.0f;
    system.shotAmmo = 1;
    Tick();
    EXPECT_EQ(Count(EventKind::DropArmed), 1);
    EXPECT_EQ(system.shotAmmo, 1) << "spent when the shot falls";
    int fellAt = -1;
    for (int tick = 1; tick < 40 && fellAt < 0; ++tick) {
        Tick();
        EXPECT_EQ(Count(EventKind::DropArmed), 0) << "pressing while a drop is pending does nothing";
        if (Count(EventKind::ShotDropped) > 0)
            fellAt = tick;
    }
    EXPECT_GE(fellAt, 23);
    EXPECT_LE(fellAt, 25);
    EXPECT_EQ(system.shotAmmo, 0);
    system.shotCooldown = 0.0f;
    Tick();
    EXPECT_EQ(Count(EventKind::DropArmed), 0);
    EXPECT_EQ(Played(53), 1) << "no shot left to arm";
}

TEST_F(TickRulesTest, ThrowAgainstAWallSpendsAShotAndSpawnsNothing)
{
    SetBlock(51, 1, 50, 1);
    input.fireEnabled = true;
    input.firePressed = true;
    input.aimHeading = 1.5707964f;
    system.shotAmmo = 2;
    Tick();
    EXPECT_EQ(system.shotAmmo, 1);
    EXPECT_EQ(Played(52), 1);
    EXPECT_TRUE(runtime.moveObjects.empty());
}

TEST_F(TickRulesTest, CrumblingFloorStartsOnceUntilItIsRebuilt)
{
    SetBlock(50, 0, 50, 364);
    input.heroVulnerable = true;
    input.heroY = 1.45f; // in the air, under half a block above the floor
    int starts = 0;
    for (int tick = 0; tick < 520; ++tick) {
        Tick();
        starts += static_cast<int>(std::count_if(runtime.moveObjects.begin(), runtime.moveObjects.end(),
            [](const MobileObjSpec& o) { return o.active && o.type == 52 && o.age == 0.0f; }));
    }
    EXPECT_EQ(starts, 2) << "a second block only after the first is rebuilt and gone";
    EXPECT_EQ(Played(72), 2);
}

// -- The frame of the tick.

TEST_F(TickRulesTest, EmptyWorldStillRunsTheHeroSteps)
{
    system.exitMessageTimer = 30.0f;
    input.fireEnabled = true;
    input.firePressed = true;
    input.aimHeading = 0.0f;
    system.shotAmmo = 1;
    Tick();
    EXPECT_EQ(system.exitMessageTimer, 0.0f);
    EXPECT_EQ(Count(EventKind::ShotThrown), 1);
}

TEST_F(TickRulesTest, FrozenObjectsKeepEffectsAndPiecesButStillMeetTheHero)
{
    Add(11, {10.0f, 1.0f, 10.0f}).age = 20.0f;
    Add(5, {0.0f, 1.0f, 0.0f});
    system.ByeByeHelicopter(0.0f, 5.0f, 0.0f);
    input.objectsFrozen = true;
    for (int tick = 0; tick < 6; ++tick)
        Tick();
    EXPECT_TRUE(runtime.moveObjects[0].active) << "an expired effect waits for the thaw";
    EXPECT_TRUE(Gone(1, 5)) << "the treasure is still taken";
    EXPECT_EQ(system.byeByePieces[0].flightTime, 0.0f);
}

TEST_F(TickRulesTest, SpawnTakesAFreeSlotBeforeItsSpawner)
{
    Add(8, {10.0f, 1.0f, 10.0f}).active = false;
    Add(5, {0.0f, 1.0f, 0.0f});
    Tick();
    EXPECT_EQ(runtime.moveObjects[0].type, 39) << "the first sparkle";
    EXPECT_TRUE(runtime.moveObjects[0].active);
}

TEST_F(TickRulesTest, FallingShotRegistersEveryCellOfItsPath)
{
    SetBlock(50, 1, 50, 1);
    input.fireEnabled = true;
    input.firePressed = true;
    input.heroInHelicopter = true;
    input.heroY = 5.0f;
    system.shotAmmo = 1;
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    for (const float y : {5.0f, 4.0f, 3.0f, 2.0f})
        EXPECT_TRUE(system.IsTrajectoryCell(runtime, 0.0f, y, 0.0f)) << y;
    EXPECT_FALSE(system.IsTrajectoryCell(runtime, 0.0f, 1.0f, 0.0f)) << "the solid block under the path";
}

} // namespace
} // namespace OmbrixDravlin::Game
