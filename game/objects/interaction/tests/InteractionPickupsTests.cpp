#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

MobileObjSpec PickupAt(Def::ObjectType type, float x)
{
    return InteractionSystem::SpawnedRecord(type, {x, 1.0f, 2.0f});
}

TEST(InteractionPickupsTest, KeyFliesToTheHudWithFourSparklesAtTheEnd)
{
    InteractionSystem system;
    MobileObjSpec key = PickupAt(50, 3.0f);
    std::vector<MobileObjSpec> added(2); // free records stay free
    system.TryCollectBasicPickup(key, added);

    EXPECT_FALSE(key.active);
    ASSERT_EQ(system.events.size(), 1u);
    EXPECT_EQ(system.events[0].voyageKind, VoyageKind::Key2);
    EXPECT_EQ(system.events[0].voyageIcon, 222);
    EXPECT_EQ(system.events[0].hudX, 530.0f);
    EXPECT_TRUE(system.events[0].towardsHud);
    ASSERT_EQ(added.size(), 6u);
    const Microsoft::Xna::Framework::Vector3 ends[] = {
        {3.0f, 8.8125f, 2.0f}, {3.0f, -6.8125f, 2.0f}, {10.8125f, 1.0f, 2.0f}, {-4.8125f, 1.0f, 2.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        const MobileObjSpec& sparkle = added[2 + i];
        EXPECT_EQ(sparkle.type, 39);
        EXPECT_TRUE(sparkle.end.Equals(ends[i])) << i;
        EXPECT_EQ(sparkle.travelOutTime, 78.0f);
        EXPECT_EQ(sparkle.patrolPhase, 2);
    }
}

TEST(InteractionPickupsTest, TwoTreasuresInOneTickBothCount)
{
    WorldRuntime runtime;
    Sound sound([] { return std::int64_t{0}; });
    InteractionSystem system;
    system.treasureTotal = 5;
    MobileObjSpec first = PickupAt(5, 1.0f);
    MobileObjSpec second = PickupAt(5, 2.0f);
    std::vector<MobileObjSpec> added;
    system.BeginTickEvents();
    system.TryCollectBasicPickup(first, added);
    system.TryCollectBasicPickup(second, added);
    EXPECT_FALSE(first.active);
    EXPECT_FALSE(second.active);

    // The game begins each voyage it is handed and lets it land.
    for (int tick = 0; tick < 4; ++tick) {
        for (const InteractionEvent& event : system.events) {
            if (event.kind == EventKind::Voyage)
                system.BeginVoyage(runtime, event.voyageKind, event.voyageIcon, false, 0, 0, event.hudX,
                    event.hudY, sound, 0, 0, 0);
        }
        system.ApplyVoyageReward(runtime, sound);
        system.BeginTickEvents();
    }
    EXPECT_EQ(system.treasuresCollected, 2);
}

TEST(InteractionPickupsTest, PowerUpsNeedTheirGateAndSometimesTheExtraCondition)
{
    struct GateCase {
        Def::ObjectType type;
        std::array<bool, 5> gates;
        bool extra;
        bool taken;
        EventKind event;
        bool withPosition;
    };
    const GateCase cases[] = {
        {25, {true, false, false, false, false}, false, true, EventKind::ShieldTaken, false},
        {25, {false, true, true, true, true}, true, false, EventKind::ShieldTaken, false},
        {26, {false, true, false, false, false}, false, false, EventKind::PowerTaken, true},
        {26, {false, true, false, false, false}, true, true, EventKind::PowerTaken, true},
        {30, {false, false, false, true, false}, true, true, EventKind::HideTaken, true},
        {31, {false, false, true, false, false}, false, true, EventKind::CloudTaken, true},
        {40, {false, false, false, false, true}, false, true, EventKind::InvertTaken, false},
        {5, {true, true, true, true, true}, true, false, EventKind::ShieldTaken, false},
    };
    for (const GateCase& c : cases) {
        InteractionSystem system;
        MobileObjSpec object = PickupAt(c.type, 4.0f);
        system.TryGrantSecretPowerPickup(object, c.gates[0], c.gates[1], c.gates[2], c.gates[3], c.gates[4], c.extra);
        EXPECT_EQ(object.active, !c.taken) << int{c.type};
        ASSERT_EQ(system.events.size(), c.taken ? 1u : 0u) << int{c.type};
        if (!c.taken)
            continue;
        EXPECT_EQ(system.events[0].kind, c.event);
        EXPECT_EQ(system.events[0].position.X, c.withPosition ? 4.0f : 0.0f) << int{c.type};
        EXPECT_EQ(system.byeByePieces.size(), c.type == 40 ? 1u : 0u) << "only the invert flies off";
    }
}

TEST(InteractionPickupsTest, DynamiteIsPlacedWhileSticksLast)
{
    WorldRuntime runtime;
    InteractionSystem system;
    system.dynamiteCount = 1;
    EXPECT_FALSE(system.PlaceDynamite(runtime, 0, 1, 0, true, false));
    EXPECT_TRUE(system.PlaceDynamite(runtime, 0, 1, 0, true, true));
    EXPECT_FALSE(system.PlaceDynamite(runtime, 0, 1, 0, true, true));
    ASSERT_EQ(runtime.moveObjects.size(), 1u);
    EXPECT_EQ(runtime.moveObjects[0].type, 56);
}

TEST(InteractionPickupsTest, PersonalObjectsArePickedUpAndPutDown)
{
    WorldRuntime runtime;
    InteractionSystem system;
    system.ownBombColor = 2;
    runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(201, {0.5f, 1.0f, 0.0f})); // another colour
    runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(202, {0.5f, 1.0f, 0.0f}));

    system.persoCount = 5;
    EXPECT_FALSE(system.TryPerso(runtime, 0, 1, 0, true, true)) << "five is all he can carry";
    EXPECT_TRUE(runtime.moveObjects[1].active);

    system.persoCount = 1;
    EXPECT_TRUE(system.TryPerso(runtime, 0, 1, 0, false, false));
    EXPECT_FALSE(runtime.moveObjects[1].active);
    ASSERT_EQ(system.events.size(), 1u);
    EXPECT_EQ(system.events[0].voyageIcon, 110);
    EXPECT_TRUE(system.events[0].voyageFlag);

    system.dynamiteCount = 1;
    EXPECT_FALSE(system.TryPerso(runtime, 5, 1, 0, true, true)) << "not while carrying dynamite";
    system.dynamiteCount = 0;
    runtime.moveObjects.push_back(InteractionSystem::SpawnedRecord(31, {5.5f, 1.5f, 0.0f}));
    EXPECT_FALSE(system.TryPerso(runtime, 5, 1, 0, true, true)) << "not into a cloud";
    EXPECT_TRUE(system.TryPerso(runtime, 8, 1, 0, true, true));
    EXPECT_EQ(system.persoCount, 0);
    EXPECT_EQ(runtime.moveObjects[1].type, 202) << "into the first free record";
    EXPECT_TRUE(runtime.moveObjects[1].active);
}

} // namespace
} // namespace OmbrixDravlin::Game
