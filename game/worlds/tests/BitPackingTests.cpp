#include "game/worlds/BitPacking.h"

#include "game/worlds/tests/ExpectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace OmbrixDravlin::Worlds;
using WorldsTest::throwsWith;

TEST(BitPacking, PaletteWidthIsTheSmallestThatHoldsTheCount)
{
    const struct {
        std::uint64_t count;
        std::uint8_t bits;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {16, 4}, {17, 5}, {33, 6}, {65, 7}, {128, 7},
        {129, 8}, {256, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(bitsNeededForPalette(c.count), c.bits) << c.count;
    }
    for (const std::uint64_t count : {std::uint64_t{0}, std::uint64_t{257}, std::uint64_t{1} << 40}) {
        EXPECT_TRUE(throwsWith<std::out_of_range>(
            [&] { (void)bitsNeededForPalette(count); }, "Palette count must be in range 1..256"))
            << count;
    }
}

TEST(BitPacking, WordCountsForAChunkAtEveryWidth)
{
    const std::size_t expected[] = {16, 32, 47, 63, 79, 94, 110, 125};
    for (std::uint8_t bits = 1; bits <= 8; ++bits) {
        EXPECT_EQ(packedWordCount(1000, bits), expected[bits - 1]) << int(bits);
    }
}

TEST(BitPacking, EveryWidthRoundTripsValuesThatCrossWordBoundaries)
{
    for (std::uint8_t bits = 1; bits <= 16; ++bits) {
        std::vector<std::uint16_t> values(1000);
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = static_cast<std::uint16_t>((i * 2654435761u) & ((1u << bits) - 1));
        }
        const std::vector<std::uint64_t> words = packPaletteIndices(values, bits);
        ASSERT_EQ(words.size(), packedWordCount(1000, bits));
        EXPECT_EQ(unpackPaletteIndices(words, values.size(), bits), values) << int(bits);
    }
}

TEST(BitPacking, ThreeBitValueTwentyOneSpansWordsZeroAndOne)
{
    std::vector<std::uint64_t> words(2, 0);
    setPackedIndex(words, 21, 3, 0b111);
    EXPECT_EQ(words[0], std::uint64_t{1} << 63);
    EXPECT_EQ(words[1], 0b11u);
    EXPECT_EQ(getPackedIndex(words, 21, 3), 0b111);

    const std::vector<std::uint64_t> cut(words.begin(), words.begin() + 1);
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { (void)getPackedIndex(cut, 21, 3); }, "Packed value crosses outside of storage"));
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { (void)getPackedIndex(cut, 22, 3); }, "Packed value index is outside of storage"));
}

TEST(BitPacking, SettingOneValueKeepsItsNeighbours)
{
    std::vector<std::uint64_t> words(2, ~std::uint64_t{0});
    setPackedIndex(words, 21, 3, 0b010);
    EXPECT_EQ(getPackedIndex(words, 20, 3), 0b111);
    EXPECT_EQ(getPackedIndex(words, 21, 3), 0b010);
    EXPECT_EQ(getPackedIndex(words, 22, 3), 0b111);
}

TEST(BitPacking, RejectsWidthsAndValuesThatDoNotFit)
{
    std::vector<std::uint64_t> words(4, 0);
    const std::vector<std::uint16_t> tooWide{0, 4};
    const char* widthMessage = "bitsPerValue must be in range 1..16";
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { (void)packedWordCount(10, 0); }, widthMessage));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { (void)getPackedIndex(words, 0, 17); }, widthMessage));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { (void)unpackPaletteIndices(words, 1, 0); }, widthMessage));
    EXPECT_TRUE(unpackPaletteIndices(words, 0, 0).empty());
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { (void)packPaletteIndices(tooWide, 2); }, "Packed value does not fit into bitsPerValue"));
    // The value is checked before the position.
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { setPackedIndex(words, 5000, 2, 4); }, "Packed value does not fit into bitsPerValue"));
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { setPackedIndex(words, 5000, 2, 3); }, "Packed value index is outside of storage"));
}
