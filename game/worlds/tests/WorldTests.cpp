#include "game/worlds/World.h"

#include "game/worlds/tests/ExpectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OmbrixDravlin::Worlds;
using WorldsTest::throwsWith;

namespace {

constexpr const char* OutsideWorld = "World block position is outside of world bounds";

}  // namespace

TEST(World, SizesAndLimits)
{
    const World small(1);
    EXPECT_EQ(small.chunkCount(), 1u);
    EXPECT_EQ(small.blocksPerAxis(), 10);
    const World large(10);
    EXPECT_EQ(large.chunkCount(), 1000u);
    EXPECT_EQ(large.blocksPerAxis(), 100);
    EXPECT_FALSE(large.hasSpawnPoint);
    EXPECT_EQ(large.changeStamp, 0u);

    EXPECT_TRUE(throwsWith<std::out_of_range>([] { World(0); }, "World must have at least one chunk per axis"));
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [] { World(11); }, "World is larger than VoxelConfig::MaxWorldChunksPerAxis chunks per axis"));
}

TEST(World, PositionsOutsideTheWorldAreRefusedWithoutChange)
{
    World world(10);
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { (void)world.getBlock(100, 0, 0); }, OutsideWorld));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { world.setBlock(0, 100, 0, Block(1)); }, OutsideWorld));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { world.setSpawnPoint(0, 0, 100); }, OutsideWorld));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { world.setBlockExtraMetadata(100, 0, 0, 1, {}); }, OutsideWorld));
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { (void)world.chunk(0, 10, 0); }, "Chunk position is outside of world bounds"));
    EXPECT_EQ(world.changeStamp, 0u);
    EXPECT_FALSE(world.hasSpawnPoint);
}

TEST(World, BlocksLandInTheirChunkAtTheirLocalIndex)
{
    World world(3);
    world.setBlock(25, 14, 7, Block(0x42));
    EXPECT_EQ(world.getBlock(25, 14, 7), Block(0x42));
    EXPECT_EQ(world.chunk(2, 1, 0).getBlock(5, 4, 7), Block(0x42));
    EXPECT_EQ(world.chunkLinearIndex(2, 1, 0), 5u);
    EXPECT_TRUE(world.chunk(0, 0, 0).isEmpty());
}

TEST(World, ChangesSinceAStampListTheChangesInOrder)
{
    World world(2);
    world.setBlock(1, 1, 1, Block(5));
    const std::uint32_t stamp = world.changeStamp;
    world.setBlock(2, 2, 2, Block(6));
    world.setBlock(1, 1, 1, Block(7));
    world.setBlock(1, 1, 1, Block(7));  // same value: not logged
    world.setBlock(19, 0, 0, Block(8));

    const World::BlockChanges changes = world.blockChangesSince(stamp);
    EXPECT_TRUE(changes.complete);
    const std::vector<World::BlockChange> expected{
        {2, 2, 2, Air, Block(6)}, {1, 1, 1, Block(5), Block(7)}, {19, 0, 0, Air, Block(8)}};
    EXPECT_EQ(changes.changes, expected);
    EXPECT_EQ(world.changeStamp, stamp + 3);

    const World::BlockChanges none = world.blockChangesSince(world.changeStamp);
    EXPECT_TRUE(none.complete);
    EXPECT_TRUE(none.changes.empty());
    EXPECT_FALSE(world.blockChangesSince(world.changeStamp + 1).complete);
}

TEST(World, LogReachesBackAtMostTwoHundredFiftySixChanges)
{
    World world(10);
    const std::uint32_t start = world.changeStamp;
    std::uint32_t afterFirst = 0;
    for (std::uint16_t i = 0; i < 257; ++i) {
        world.setBlock(i % 100, i / 100, 0, Block(1));
        if (i == 0) {
            afterFirst = world.changeStamp;
        }
    }
    EXPECT_FALSE(world.blockChangesSince(start).complete);
    const World::BlockChanges last = world.blockChangesSince(afterFirst);
    ASSERT_TRUE(last.complete);
    ASSERT_EQ(last.changes.size(), 256u);
    EXPECT_EQ(last.changes.front().x, 1);
    EXPECT_EQ(last.changes.back().y, 2);
}

TEST(World, StampWrapsAroundModuloTwoToThe32)
{
    World world(1);
    world.changeStamp = 0xFFFFFFFFu;
    world.setBlock(0, 0, 0, Block(3));
    EXPECT_EQ(world.changeStamp, 0u);
    const World::BlockChanges changes = world.blockChangesSince(0xFFFFFFFFu);
    EXPECT_TRUE(changes.complete);
    EXPECT_EQ(changes.changes.size(), 1u);
}

TEST(World, MetadataChangesEmptyTheLogAndRaiseTheStamp)
{
    World world(1);
    world.setBlock(0, 0, 0, Block(3));
    const std::uint32_t before = world.changeStamp;
    world.setBlockExtraMetadata(1, 2, 3, 4, {9});
    EXPECT_EQ(world.changeStamp, before + 1);
    EXPECT_FALSE(world.blockChangesSince(before).complete);
    EXPECT_TRUE(world.blockChangesSince(world.changeStamp).complete);

    // An identical payload still counts as a change.
    world.setBlockExtraMetadata(1, 2, 3, 4, {9});
    EXPECT_EQ(world.changeStamp, before + 2);
    ASSERT_NE(world.findBlockExtraMetadata(1, 2, 3, 4), nullptr);
    EXPECT_EQ(world.findBlockExtraMetadata(1, 2, 3, 5), nullptr);

    EXPECT_FALSE(world.removeBlockExtraMetadata(1, 2, 3, 5));
    EXPECT_EQ(world.changeStamp, before + 2);
    EXPECT_TRUE(world.removeBlockExtraMetadata(1, 2, 3, 4));
    EXPECT_EQ(world.changeStamp, before + 3);

    world.setSpawnPoint(1, 1, 1);
    EXPECT_EQ(world.changeStamp, before + 3);
}

TEST(World, CollectVisitsChunksXFastestThenYThenZ)
{
    World world(2);
    world.setBlockExtraMetadata(3, 4, 15, 7, {3});   // chunk (0, 0, 1)
    world.setBlockExtraMetadata(2, 12, 1, 7, {2});   // chunk (0, 1, 0)
    world.setBlockExtraMetadata(11, 0, 0, 9, {0});   // other key
    world.setBlockExtraMetadata(12, 5, 6, 7, {1});   // chunk (1, 0, 0)
    const std::vector<World::BlockMetadata> expected{
        {12, 5, 6, 7, {1}}, {2, 12, 1, 7, {2}}, {3, 4, 15, 7, {3}}};
    EXPECT_EQ(world.collectExtraMetadata(7), expected);
}

TEST(World, MovingKeepsBlocksLogAndStamp)
{
    World world(1);
    world.setBlock(1, 1, 1, Block(4));
    World moved = std::move(world);
    EXPECT_EQ(moved.getBlock(1, 1, 1), Block(4));
    EXPECT_EQ(moved.changeStamp, 1u);
    EXPECT_EQ(moved.blockChangesSince(0).changes.size(), 1u);
}
