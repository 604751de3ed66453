#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <gtest/gtest.h>

namespace OmbrixDravlin::Game {
namespace {

class DoorOpeningTest : public testing::Test {
protected:
    void SetBlock(int x, int y, int z, std::uint16_t type)
    {
        runtime.world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(z), Worlds::Block::ofType(type));
    }

    std::uint16_t TypeAt(int x, int y, int z) const
    {
        return runtime.world
            ->getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z))
            .type();
    }

    WorldRuntime runtime;
    Sound sound{[] { return std::int64_t{0}; }};
};

TEST_F(DoorOpeningTest, OpeningRemovesTheBlockAndLeavesTheOpeningDoor)
{
    SetBlock(60, 3, 40, 334);
    InteractionSystem::OpenDoor(runtime, 60, 3, 40, sound);

    EXPECT_EQ(TypeAt(60, 3, 40), 0);
    ASSERT_EQ(runtime.moveObjects.size(), 1u);
    const MobileObjSpec& door = runtime.moveObjects[0];
    EXPECT_EQ(door.type, 22);
    EXPECT_EQ(door.iconOverride, 334);
    EXPECT_TRUE(door.position.Equals({10.0f, 3.0f, -10.0f}));
    ASSERT_FALSE(sound.RequestLog().empty());
    EXPECT_EQ(sound.RequestLog().back().channel, 33);
    EXPECT_TRUE(sound.RequestLog().back().positional);
}

TEST_F(DoorOpeningTest, EmptyCellStillShowsAnOpeningAndOutsideCellsAreIgnored)
{
    InteractionSystem::OpenDoorAt(runtime, 1, 1, 1, sound);
    ASSERT_EQ(runtime.moveObjects.size(), 1u);
    EXPECT_EQ(runtime.moveObjects[0].iconOverride, 0);
    EXPECT_EQ(sound.RequestLog().size(), 1u);

    InteractionSystem::OpenDoorAt(runtime, 100, 1, 1, sound);
    InteractionSystem::OpenDoorAt(runtime, -1, 1, 1, sound);
    EXPECT_EQ(runtime.moveObjects.size(), 1u);
}

TEST_F(DoorOpeningTest, TreasureDoorsOpenByCountInVisitingOrder)
{
    SetBlock(5, 2, 7, 421);
    SetBlock(5, 1, 9, 421);
    SetBlock(4, 9, 9, 422);
    SetBlock(6, 1, 1, 420); // below the treasure doors
    runtime.moveObjects.resize(3);
    runtime.moveObjects[1].active = true;

    InteractionSystem::OpenTreasureDoors(runtime, 1, sound);
    EXPECT_EQ(TypeAt(5, 2, 7), 0);
    EXPECT_EQ(TypeAt(5, 1, 9), 0);
    EXPECT_EQ(TypeAt(4, 9, 9), 422);
    EXPECT_EQ(TypeAt(6, 1, 1), 420);
    ASSERT_EQ(runtime.moveObjects.size(), 3u) << "the two free records are reused";
    EXPECT_TRUE(runtime.moveObjects[0].position.Equals({-45.0f, 1.0f, -41.0f})) << "y before z";
    EXPECT_TRUE(runtime.moveObjects[2].position.Equals({-45.0f, 2.0f, -43.0f}));

    InteractionSystem::OpenTreasureDoors(runtime, 2, sound);
    EXPECT_EQ(TypeAt(4, 9, 9), 0);
}

} // namespace
} // namespace OmbrixDravlin::Game
