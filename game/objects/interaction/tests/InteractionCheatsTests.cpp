#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

namespace OmbrixDravlin::Game {
namespace {

MobileObjSpec ObjectAt(Def::ObjectType type, float x)
{
    return InteractionSystem::SpawnedRecord(type, {x, 1.0f, 0.0f});
}

TEST(InteractionCheatsTest, CleanAllAppendsOneExplosionPerEnemy)
{
    WorldRuntime runtime;
    EXPECT_FALSE(InteractionSystem::CheatCleanAll(runtime));
    runtime.moveObjects = {ObjectAt(5, 0.0f), ObjectAt(32, 1.0f), ObjectAt(54, 2.0f), ObjectAt(7, 3.0f)};
    EXPECT_TRUE(InteractionSystem::CheatCleanAll(runtime));
    ASSERT_EQ(runtime.moveObjects.size(), 6u) << "explosions never reuse the freed records";
    EXPECT_TRUE(runtime.moveObjects[0].active);
    EXPECT_FALSE(runtime.moveObjects[1].active);
    EXPECT_FALSE(runtime.moveObjects[2].active);
    EXPECT_EQ(runtime.moveObjects[4].type, 8);
    EXPECT_EQ(runtime.moveObjects[4].position.X, 1.0f);
    EXPECT_EQ(runtime.moveObjects[5].position.X, 2.0f);
    EXPECT_FALSE(InteractionSystem::CheatCleanAll(runtime));
}

TEST(InteractionCheatsTest, AllTreasureCountsAndOpensDoorsOnce)
{
    WorldRuntime runtime;
    Sound sound([] { return std::int64_t{0}; });
    InteractionSystem system;
    runtime.world->setBlock(1, 1, 1, Worlds::Block::ofType(422));
    runtime.moveObjects = {ObjectAt(5, 0.0f), ObjectAt(5, 1.0f)};

    system.CheatAllTreasure(runtime, sound);
    EXPECT_EQ(system.treasuresCollected, 2);
    EXPECT_TRUE(runtime.world->getBlock(1, 1, 1).isAir());
    ASSERT_EQ(sound.RequestLog().size(), 2u);
    EXPECT_EQ(sound.RequestLog()[0].channel, 11);

    system.CheatAllTreasure(runtime, sound);
    EXPECT_EQ(sound.RequestLog().size(), 2u) << "nothing left: no sound";
}

TEST(InteractionCheatsTest, FindExitGivesTheFirstActiveExit)
{
    WorldRuntime runtime;
    InteractionSystem system;
    float x = -9.0f, y = -9.0f, z = -9.0f;
    EXPECT_FALSE(system.CheatFindExit(runtime, x, y, z));
    EXPECT_EQ(x, -9.0f);
    runtime.moveObjects = {ObjectAt(7, 1.0f), ObjectAt(7, 2.0f)};
    runtime.moveObjects[0].active = false;
    EXPECT_TRUE(system.CheatFindExit(runtime, x, y, z));
    EXPECT_EQ(x, 2.0f);
}

} // namespace
} // namespace OmbrixDravlin::Game
