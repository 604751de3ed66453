#include "game/objects/interaction/InteractionSystem.h"

#include <gtest/gtest.h>

namespace OmbrixDravlin::Game {
namespace {

MobileObjSpec ObjectOfType(Def::ObjectType type, bool active)
{
    MobileObjSpec object;
    object.type = type;
    object.active = active;
    object.patrolPhase = 3;
    object.firedByHero = true;
    object.iconOverride = 9;
    return object;
}

TEST(InteractionSpawnTest, ReusesTheFirstFreeSlotWithFreshFields)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectOfType(1, true), ObjectOfType(2, true), ObjectOfType(3, false),
        ObjectOfType(4, false)};
    const Microsoft::Xna::Framework::Vector3 point(1.5f, 2.0f, -3.0f);

    const std::size_t index = InteractionSystem::SpawnObject(runtime, 23, point);

    EXPECT_EQ(index, 2u);
    ASSERT_EQ(runtime.moveObjects.size(), 4u);
    const MobileObjSpec& spawned = runtime.moveObjects[2];
    EXPECT_EQ(spawned.type, 23);
    EXPECT_TRUE(spawned.active);
    EXPECT_EQ(spawned.iconOverride, 0);
    EXPECT_TRUE(spawned.start.Equals(point));
    EXPECT_TRUE(spawned.end.Equals(point));
    EXPECT_TRUE(spawned.position.Equals(point));
    EXPECT_EQ(spawned.moveScale, 1.5f);
    EXPECT_EQ(spawned.age, 0.0f);
    EXPECT_EQ(spawned.travelOutTime, 60.0f);
    EXPECT_EQ(spawned.travelBackTime, 60.0f);
    EXPECT_EQ(spawned.waitAtStartTime, 40.0f);
    EXPECT_EQ(spawned.waitAtEndTime, 40.0f);
    EXPECT_EQ(spawned.patrolPhase, 1);
    EXPECT_EQ(spawned.phaseTime, 0.0f);
    EXPECT_FALSE(spawned.firedByHero);
    EXPECT_FALSE(runtime.moveObjects[3].active) << "later free slots stay free";
}

TEST(InteractionSpawnTest, AppendsWhenEverySlotIsTaken)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectOfType(1, true), ObjectOfType(2, true)};

    EXPECT_EQ(InteractionSystem::SpawnObject(runtime, 15, {}), 2u);
    ASSERT_EQ(runtime.moveObjects.size(), 3u);
    EXPECT_EQ(runtime.moveObjects[2].type, 15);
    EXPECT_EQ(runtime.moveObjects[0].type, 1);
}

TEST(InteractionSpawnTest, HasActiveObjectOfTypeIgnoresFreeSlots)
{
    WorldRuntime runtime;
    runtime.moveObjects = {ObjectOfType(5, false), ObjectOfType(7, true)};
    const InteractionSystem system;

    EXPECT_FALSE(system.HasActiveObjectOfType(runtime, 5));
    EXPECT_TRUE(system.HasActiveObjectOfType(runtime, 7));
    EXPECT_FALSE(system.HasActiveObjectOfType(runtime, 9));
}

} // namespace
} // namespace OmbrixDravlin::Game
