#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

class StateHash {
public:
    template <typename T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) {
            hash_ ^= byte;
            hash_ *= 1099511628211ull;
        }
    }

    void Add(const Microsoft::Xna::Framework::Vector3& v)
    {
        Add(v.X);
        Add(v.Y);
        Add(v.Z);
    }

    void Add(const MobileObjSpec& o)
    {
        Add(o.type), Add(o.iconOverride), Add(o.start), Add(o.end), Add(o.moveScale), Add(o.age);
        Add(o.position), Add(o.active), Add(o.travelOutTime), Add(o.travelBackTime), Add(o.waitAtStartTime);
        Add(o.waitAtEndTime), Add(o.patrolPhase), Add(o.phaseTime), Add(o.firedByHero);
    }

    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t HashOf(const InteractionSystem& system, const WorldRuntime& runtime)
{
    StateHash h;
    for (const MobileObjSpec& object : runtime.moveObjects)
        h.Add(object);
    for (const ByeByePiece& piece : system.byeByePieces) {
        h.Add(piece.object), h.Add(piece.x), h.Add(piece.y), h.Add(piece.z), h.Add(piece.drift);
        h.Add(piece.turn), h.Add(piece.flightTime);
    }
    for (const InteractionEvent& event : system.events)
        h.Add(event.kind), h.Add(event.voyageKind), h.Add(event.deathStyle);
    h.Add(system.heroCarried), h.Add(system.carryDeltaX), h.Add(system.carryTopY), h.Add(system.treasuresCollected);
    h.Add(system.treasureTotal), h.Add(system.exitMessageTimer), h.Add(system.lives), h.Add(system.gameOvers);
    h.Add(system.lastKillerIndex), h.Add(system.shotAmmo), h.Add(system.shotCooldown), h.Add(system.dropDelay);
    h.Add(system.contactLatch), h.Add(system.trajectoryCells.size()), h.Add(system.keyHeld);
    h.Add(system.voyageKind), h.Add(system.voyageTime), h.Add(system.livesFound), h.Add(system.pushTime);
    h.Add(system.cratePushing);
    std::mt19937 generator = system.rng;
    h.Add(static_cast<std::uint32_t>(generator()));
    return h.Value();
}

constexpr int kMissionTicks = 3000;
constexpr float kMissionTick = 1.0f / 60.0f;
constexpr float kLoopHalf = 12.0f;
constexpr float kHeroStep = 8.0f * kLoopHalf / static_cast<float>(kMissionTicks); // one loop per mission

// What the mission did, so that the test can tell that every family ran.
struct MissionRecord {
    std::vector<std::uint64_t> hashes;
    std::array<int, 17> eventCounts{};
    int carriedTicks = 0;
    int pushingTicks = 0;
    int crumblingTicks = 0;
    int doorVoyages = 0;
    int refillVoyages = 0;
    int cratesBroken = 0;
    int doorBlocksLeft = 0;
    std::int32_t treasuresCollected = 0;
};

void SetFloorBlock(WorldRuntime& runtime, int x, int y, int z, std::uint16_t type)
{
    runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
        static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
}

MobileObjSpec& Place(WorldRuntime& runtime, Def::ObjectType type, float x, float y, float z)
{
    runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(type, {x, y, z}));
    return runtime.moveObjects.back();
}

// A square loop walked counter to the clock, side by side with the set pieces.
struct HeroPose {
    float x;
    float z;
    int facingX;
    int facingZ;
    float heading;
};

HeroPose PoseAt(int tick)
{
    const float side = 2.0f * kLoopHalf;
    const float walked = std::fmod(static_cast<float>(tick) * kHeroStep, 4.0f * side);
    const auto leg = static_cast<int>(walked / side);
    const float along = walked - static_cast<float>(leg) * side - kLoopHalf;
    switch (leg) {
    case 0:
        return {along, -kLoopHalf, 1, 0, 1.5707964f};
    case 1:
        return {kLoopHalf, along, 0, 1, 3.1415927f};
    case 2:
        return {-along, kLoopHalf, -1, 0, -1.5707964f};
    default:
        return {-kLoopHalf, -along, 0, -1, 0.0f};
    }
}

// The game's part after a tick: the first voyage event starts a voyage.
void BeginFirstVoyage(InteractionSystem& system, WorldRuntime& runtime, Sound& sound)
{
    for (const InteractionEvent& event : system.events) {
        if (event.kind != EventKind::Voyage)
            continue;
        const Microsoft::Xna::Framework::Vector3 at = event.worldPos;
        if (event.rising)
            system.BeginVoyage(runtime, event.voyageKind, event.voyageIcon, false, 320.0f, 240.0f, 320.0f,
                240.0f - event.riseHeight, sound, at.X, at.Y, at.Z);
        else if (event.towardsHud)
            system.BeginVoyage(runtime, event.voyageKind, event.voyageIcon, event.voyageFlag, 320.0f, 240.0f,
                event.hudX, event.hudY, sound, 0.0f, 0.0f, 0.0f);
        else
            system.BeginVoyage(runtime, event.voyageKind, event.voyageIcon, event.voyageFlag, event.hudX,
                event.hudY, 320.0f, 240.0f, sound, 0.0f, 0.0f, 0.0f);
        return;
    }
}

// A level drawn from the seed (a floor, lifts, crates, enemies on paths,
// pickups, lit dynamite, followers) around a loop of set pieces the hero
// walks through: a key and its door, a lift, crates to push and crates
// beside dynamite, a treasure, a glue refill, an extra life, a shield, a
// fish, a crumbling floor block and the exit. The hero fires now and then.
MissionRecord RunMission(std::uint32_t seed)
{
    WorldRuntime runtime;
    Sound sound([] { return std::int64_t{0}; });
    InteractionSystem system;
    system.rng.seed(seed);
    std::mt19937 level(seed);
    for (int x = 30; x < 70; ++x)
        for (int z = 30; z < 70; ++z)
            SetFloorBlock(runtime, x, 0, z, 1);
    const Def::ObjectType kinds[] = {1, 12, 12, 2, 3, 4, 17, 32, 33, 5, 6, 29, 56, 96};
    for (int i = 0; i < 80; ++i) {
        const Def::ObjectType type = kinds[UniformIntegerDraw(level, 0, 13)];
        const auto x = static_cast<float>(UniformIntegerDraw(level, -18, 18));
        const auto z = static_cast<float>(UniformIntegerDraw(level, -18, 18));
        MobileObjSpec object = InteractionSystem::SpawnedRecord(type, {x, 1.0f, z});
        if (type != 12 && type != 56) {
            object.end = {x + static_cast<float>(UniformIntegerDraw(level, -4, 4)), 1.0f, z};
            object.travelOutTime = static_cast<float>(UniformIntegerDraw(level, 10, 80));
            object.waitAtStartTime = 30.0f;
        }
        runtime.moveObjects.push_back(object);
    }
    Place(runtime, 49, -8.0f, 1.0f, -12.0f);
    Place(runtime, 5, 0.0f, 1.0f, -12.0f);
    SetFloorBlock(runtime, 56, 1, 38, 334);
    SetFloorBlock(runtime, 56, 2, 38, 334);
    Place(runtime, 1, 12.0f, 0.0f, -4.0f).end = {12.0f, 0.0f, 0.0f};
    Place(runtime, 29, 12.0f, 1.0f, 6.0f);
    Place(runtime, 12, 4.0f, 1.0f, 12.0f);
    Place(runtime, 6, 0.0f, 1.0f, 12.0f);
    Place(runtime, 56, -4.0f, 1.0f, 14.5f);
    Place(runtime, 12, -3.0f, 1.0f, 14.5f);
    Place(runtime, 12, -2.0f, 1.0f, 14.5f);
    Place(runtime, 25, -12.0f, 1.0f, 8.0f);
    SetFloorBlock(runtime, 38, 0, 54, 364);
    Place(runtime, 17, -12.0f, 1.0f, -2.0f);
    Place(runtime, 7, -12.0f, 1.0f, -10.0f);

    InteractionTickInput input;
    input.heroY = 1.0f;
    input.heroPresent = true;
    input.heroVulnerable = true;
    input.heroOnFoot = true;
    input.fireEnabled = true;
    input.pickupGates = {true, true, true, true};
    CratePushInput push;
    push.heroY = 1.0f;
    push.standing = true;
    push.pushHeld = true;
    push.walking = true;
    system.shotAmmo = 10;

    MissionRecord record;
    for (int tick = 0; tick < kMissionTicks; ++tick) {
        const HeroPose pose = PoseAt(tick);
        input.heroX = pose.x;
        input.heroZ = pose.z;
        input.facingX = pose.facingX;
        input.facingZ = pose.facingZ;
        input.aimHeading = pose.heading;
        input.firePressed = tick % 90 == 0;
        push.heroX = pose.x;
        push.heroZ = pose.z;
        push.dirX = static_cast<float>(pose.facingX);
        push.dirZ = static_cast<float>(pose.facingZ);

        runtime.Update(kMissionTick, false);
        system.UpdateCratePush(kMissionTick, runtime, push);
        system.Update(kMissionTick, runtime, sound, input);
        BeginFirstVoyage(system, runtime, sound);

        for (const InteractionEvent& event : system.events) {
            ++record.eventCounts[static_cast<std::size_t>(event.kind)];
            record.doorVoyages += event.kind == EventKind::Voyage && event.voyageKind == VoyageKind::KeyToDoor;
            record.refillVoyages +=
                event.kind == EventKind::Voyage && event.voyageKind == VoyageKind::PickupWithoutReward;
        }
        record.carriedTicks += system.heroCarried;
        record.pushingTicks += system.cratePushing;
        record.crumblingTicks += system.HasActiveObjectOfType(runtime, 52);
        // Pieces made this tick have not flown yet; broken crates' slots are reused.
        record.cratesBroken += static_cast<int>(std::count_if(system.byeByePieces.begin(),
            system.byeByePieces.end(), [](const ByeByePiece& piece) {
                return piece.object.type == 12 && piece.flightTime == 0.0f;
            }));
        if (tick % 100 == 99)
            record.hashes.push_back(HashOf(system, runtime));
    }
    for (int y = 1; y <= 2; ++y)
        record.doorBlocksLeft += runtime.world->getBlock(56, static_cast<std::uint16_t>(y), 38).type() == 334;
    record.treasuresCollected = system.treasuresCollected;
    return record;
}

int EventCount(const MissionRecord& record, EventKind kind)
{
    return record.eventCounts[static_cast<std::size_t>(kind)];
}

TEST(InteractionDeterminismTest, ScriptedMissionRunsEveryFamily)
{
    const MissionRecord mission = RunMission(1234u);
    EXPECT_GT(mission.carriedTicks, 0) << "lifts";
    EXPECT_GT(mission.pushingTicks, 0) << "crate pushing";
    EXPECT_GE(mission.cratesBroken, 2) << "crates broken by dynamite";
    EXPECT_GT(mission.doorVoyages, 0) << "the key opened its door";
    EXPECT_EQ(mission.doorBlocksLeft, 0);
    EXPECT_GE(mission.treasuresCollected, 1) << "treasure collected on arrival";
    EXPECT_GT(mission.refillVoyages, 0) << "glue refill";
    EXPECT_GT(mission.crumblingTicks, 0) << "crumbling floor";
    for (const EventKind kind : {EventKind::HeroKilled, EventKind::DeathLock, EventKind::SmallBlast,
             EventKind::ShotThrown, EventKind::Voyage, EventKind::ShieldTaken})
        EXPECT_GT(EventCount(mission, kind), 0) << "event kind " << static_cast<int>(kind);
}

TEST(InteractionDeterminismTest, SameSeedSameStateEveryHundredTicks)
{
    const std::vector<std::uint64_t> first = RunMission(1234u).hashes;
    const std::vector<std::uint64_t> second = RunMission(1234u).hashes;
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, RunMission(99u).hashes) << "the seed matters";

    // Recorded once; a change means the mission no longer plays the same.
    const std::vector<std::uint64_t> golden{
        9531116051831068755ull,
        6690703442589397933ull,
        8248850261059957761ull,
        9200725253594168505ull,
        2070381710632310763ull,
        14908240642303696603ull,
        4958189276118217814ull,
        17280339718272861728ull,
        12819597443082929664ull,
        2958246697029695118ull,
        1012745849063643614ull,
        11117092600519219397ull,
        16762579098722994777ull,
        16911964680418662616ull,
        8247094466950404076ull,
        7862728212920519541ull,
        11947854225552116680ull,
        5168590881655397147ull,
        4881083178177698852ull,
        3610059433129554201ull,
        11121098950776116069ull,
        14893134994991182750ull,
        15441773764640312684ull,
        3628576496204413943ull,
        8869204228071425749ull,
        9788989986126356698ull,
        2246417643317243708ull,
        17335906220065244911ull,
        17565134666280614289ull,
        14037242911404750085ull};
    ASSERT_EQ(golden.size(), first.size());
    for (std::size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(first[i], golden[i]) << "hash " << i;
}

} // namespace
} // namespace OmbrixDravlin::Game
