#include "game/worlds/Chunk.h"

#include "game/worlds/tests/ExpectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OmbrixDravlin::Worlds;
using WorldsTest::throwsWith;

namespace {

constexpr const char* ChunkPaletteFull = "Chunk palette is full; v1 supports at most 256 entries per chunk";

// Fills the chunk with 256 distinct values (air and 1..255) at local indices 0..255.
void fillWithDistinctValues(Chunk& chunk)
{
    for (std::uint16_t value = 1; value < 256; ++value) {
        chunk.setBlock(value % 10, value / 10 % 10, value / 100, Block(value));
    }
}

}  // namespace

TEST(Chunk, NewChunkIsAirEmptyUniformAndClean)
{
    const Chunk chunk;
    EXPECT_EQ(chunk.getBlock(9, 9, 9), Air);
    EXPECT_TRUE(chunk.isEmpty());
    EXPECT_TRUE(chunk.isUniform());
    EXPECT_FALSE(chunk.isDirty());
    EXPECT_EQ(chunk.bitsPerBlock(), 1);
    EXPECT_EQ(chunk.packedIndices().size(), 16u);

    const Chunk stone = Chunk::createUniform(Block(0x0120));
    EXPECT_EQ(stone.getBlock(4, 5, 6), Block(0x0120));
    EXPECT_FALSE(stone.isEmpty());
    EXPECT_TRUE(stone.isUniform());
}

TEST(Chunk, PaletteGrowsWidthAndKeepsEarlierBlocks)
{
    Chunk chunk;
    chunk.setBlock(1, 2, 3, Block(0x10));
    EXPECT_EQ(chunk.palette(), (std::vector<Block>{Air, Block(0x10)}));
    EXPECT_EQ(chunk.bitsPerBlock(), 1);
    chunk.setBlock(9, 9, 9, Block(0x20));
    EXPECT_EQ(chunk.bitsPerBlock(), 2);
    EXPECT_EQ(chunk.packedIndices().size(), 32u);
    EXPECT_EQ(chunk.getBlock(1, 2, 3), Block(0x10));
    EXPECT_EQ(chunk.getBlock(9, 9, 9), Block(0x20));
    EXPECT_EQ(chunk.getBlock(0, 0, 0), Air);

    // The palette never shrinks: the chunk is all air again but not empty.
    chunk.setBlock(1, 2, 3, Air);
    chunk.setBlock(9, 9, 9, Air);
    EXPECT_EQ(chunk.palette().size(), 3u);
    EXPECT_FALSE(chunk.isEmpty());
    EXPECT_FALSE(chunk.isUniform());
}

TEST(Chunk, SettingTheSameValueStillMarksDirty)
{
    Chunk chunk;
    chunk.setBlock(0, 0, 0, Air);
    EXPECT_TRUE(chunk.isDirty());
    chunk.clearDirty();
    EXPECT_FALSE(chunk.isDirty());
}

TEST(Chunk, TwoHundredFiftySixValuesFitAndTheNextIsRefusedEvenWhenUnused)
{
    Chunk chunk;
    fillWithDistinctValues(chunk);
    EXPECT_EQ(chunk.bitsPerBlock(), 8);
    EXPECT_EQ(chunk.packedIndices().size(), 125u);
    for (std::uint16_t value = 0; value < 256; ++value) {
        ASSERT_EQ(chunk.getBlock(value % 10, value / 10 % 10, value / 100), Block(value));
    }
    for (std::uint16_t value = 1; value < 256; ++value) {
        chunk.setBlock(value % 10, value / 10 % 10, value / 100, Air);
    }
    const Chunk before = chunk;
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { chunk.setBlock(5, 5, 5, Block(999)); }, ChunkPaletteFull));
    EXPECT_EQ(chunk.palette(), before.palette());
    EXPECT_EQ(chunk.packedIndices(), before.packedIndices());
    // A value already in the palette is still accepted.
    chunk.setBlock(5, 5, 5, Block(200));
    EXPECT_EQ(chunk.getBlock(5, 5, 5), Block(200));
}

TEST(Chunk, FromBlocksBuildsPaletteInFirstAppearanceOrder)
{
    Chunk::Blocks blocks{};
    blocks[7] = Block(0x30);
    blocks[3] = Block(0x50);
    const Chunk chunk = Chunk::fromBlocks(blocks);
    EXPECT_EQ(chunk.palette(), (std::vector<Block>{Air, Block(0x50), Block(0x30)}));
    EXPECT_EQ(chunk.unpackBlocks(), blocks);
    EXPECT_FALSE(chunk.isDirty());

    Chunk::Blocks distinct{};
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        distinct[i] = Block(static_cast<std::uint16_t>(i));
    }
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)Chunk::fromBlocks(distinct); }, ChunkPaletteFull));
}

TEST(Chunk, PositionsOutsideTheChunkAreRefused)
{
    Chunk chunk;
    const char* message = "Local chunk position is outside of 10 x 10 x 10 chunk";
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { (void)chunk.getBlock(10, 0, 0); }, message));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { chunk.setBlock(0, 0, 10, Block(1)); }, message));
    EXPECT_EQ(chunk.palette().size(), 1u);
    EXPECT_FALSE(chunk.isDirty());
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { chunk.setExtraMetadata(1000, 1, {}); }, "Local block index is outside of chunk volume"));
}

TEST(Chunk, MetadataKeepsOneEntryPerIndexAndKey)
{
    Chunk chunk;
    chunk.setExtraMetadata(5, 1, {1, 2});
    chunk.setExtraMetadata(5, 2, {3});
    EXPECT_TRUE(chunk.isDirty());
    chunk.clearDirty();

    chunk.setExtraMetadata(5, 1, {1, 2});
    EXPECT_FALSE(chunk.isDirty());
    EXPECT_EQ(chunk.extraMetadata().size(), 2u);

    chunk.setExtraMetadata(5, 1, {9});
    EXPECT_TRUE(chunk.isDirty());
    EXPECT_EQ(*chunk.findExtraMetadata(5, 1), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(chunk.extraMetadata().front().key, 1);
    EXPECT_FALSE(chunk.isEmpty());
}

TEST(Chunk, MetadataPayloadLimitAndRemoval)
{
    Chunk chunk;
    chunk.setExtraMetadata(0, 1, std::vector<std::uint8_t>(65535, 7));
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { chunk.setExtraMetadata(0, 1, std::vector<std::uint8_t>(65536, 7)); },
        "Chunk extra metadata payload exceeds uint16_t limit"));
    EXPECT_EQ(chunk.findExtraMetadata(0, 1)->size(), 65535u);
    chunk.clearDirty();

    EXPECT_FALSE(chunk.removeExtraMetadata(0, 2));
    EXPECT_FALSE(chunk.removeExtraMetadata(5000, 1));
    EXPECT_FALSE(chunk.isDirty());
    EXPECT_TRUE(chunk.removeExtraMetadata(0, 1));
    EXPECT_TRUE(chunk.isDirty());
    EXPECT_TRUE(chunk.isEmpty());

    chunk.clearDirty();
    chunk.clearExtraMetadata();
    EXPECT_FALSE(chunk.isDirty());
}
