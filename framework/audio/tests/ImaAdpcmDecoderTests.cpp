#include "framework/audio/ImaAdpcmDecoder.h"

#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

using VRA::Internal::Audio::DecodeImaAdpcm;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

std::vector<std::uint8_t> imaMonoBlock(std::int16_t first, std::uint8_t stepIndex, std::vector<std::uint8_t> nibbleBytes)
{
    std::vector<std::uint8_t> block = {static_cast<std::uint8_t>(first & 0xFF),
        static_cast<std::uint8_t>(static_cast<std::uint16_t>(first) >> 8), stepIndex, 0};
    block.insert(block.end(), nibbleBytes.begin(), nibbleBytes.end());
    return block;
}

// Blocks encoded and decoded by an independent IMA ADPCM codec from predictor 0
// and step index 0: a quiet stretch, and a full-scale square wave that climbs
// to step index 88 and back, together touching the whole step table.
struct ImaReferenceBlock {
    std::vector<std::uint8_t> nibbleBytes;
    std::vector<std::int16_t> decoded;
};

const std::vector<ImaReferenceBlock>& imaReferenceBlocks()
{
    static const std::vector<ImaReferenceBlock> blocks = {
        {{0x77, 0x77, 0xFF, 0xFF, 0x77, 0x84, 0xBF, 0x80, 0x17, 0x80, 0x9F, 0x08, 0x04, 0x08, 0x08, 0x08, 0x08, 0x08,
             0x08, 0x08, 0x08, 0x08, 0x88, 0x80, 0x00, 0x08, 0x90, 0x91, 0x08, 0x81, 0x09, 0x28},
            {11, 41, 104, 240, -53, -684, -2041, -4951, 1285, 14657, 31857, 29545, -1988, -30657, -26933, -30318, 15848,
                28134, 31858, 28473, -17693, -29979, -32768, -29383, -1683, 2041, -1344, 1733, -1065, 1478, -834, 1268,
                -643, 1094, -485, 950, -355, 831, -247, 733, -158, 652, -84, 585, -23, -576, -73, -530, -115, 263, -80,
                232, 516, -258, 445, -194, -388, -212, 268, 123, -274, -154, -263, 234}},
        {{0x77, 0x77, 0x77, 0x77, 0x77, 0xBF, 0x08, 0x88, 0x80, 0x08, 0x57, 0x00, 0x00, 0x00, 0x00, 0xCF, 0x08, 0x88,
             0x80, 0x08, 0x07, 0x08, 0x88, 0x00, 0x88, 0x00, 0x18, 0x89, 0x80, 0x81, 0x19, 0x29},
            {11, 41, 104, 240, 533, 1164, 2521, 5431, 11667, 25039, -3627, -32296, -32768, -29383, -32460, -32768,
                -30225, -32537, -32768, -30857, -4798, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                4101, -32761, -32768, -29044, -32429, -32768, -29970, -32513, -32768, -30666, -2000, 2095, -1629, 1756,
                -1321, -4119, -1576, 736, -1366, -3277, -1540, 39, -1396, 2519, -1040, -2118, -1138, -2029, 402, -334,
                -2342, -517, -2177, 339}},
    };
    return blocks;
}

TEST(ImaAdpcmDecoder, MatchesAnIndependentCodecOverTheWholeStepTable)
{
    for (const ImaReferenceBlock& reference : imaReferenceBlocks()) {
        const std::vector<std::uint8_t> block = imaMonoBlock(0, 0, reference.nibbleBytes);
        std::vector<std::int16_t> expected = {0};
        expected.insert(expected.end(), reference.decoded.begin(), reference.decoded.end());
        EXPECT_EQ(DecodeImaAdpcm(block, 1, 36, 65), expected);
    }
}

TEST(ImaAdpcmDecoder, TablesHaveThePublishedShape)
{
    const auto steps = VRA::Internal::Audio::ImaAdpcmStepTable();
    EXPECT_EQ(steps.front(), 7);
    EXPECT_EQ(steps[44], 494);
    EXPECT_EQ(steps.back(), 32767);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(std::adjacent_find(steps.begin(), steps.end()), steps.end());
    const auto index = VRA::Internal::Audio::ImaAdpcmIndexTable();
    EXPECT_EQ(std::vector<std::int32_t>(index.begin(), index.end()),
        (std::vector<std::int32_t>{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8}));
}

TEST(ImaAdpcmDecoder, RefusesWhatItCannotDecode)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t blockAlign;
        std::size_t dataBytes;
        const char* message;
    };
    const Case cases[] = {
        {0, 36, 36, "DecodeImaAdpcm: only one or two channels can be decoded."},
        {3, 36, 36, "DecodeImaAdpcm: only one or two channels can be decoded."},
        {1, 4, 4, "DecodeImaAdpcm: blockAlign is too small for its own header."},
        {2, 8, 8, "DecodeImaAdpcm: blockAlign is too small for its own header."},
        {1, 36, 37, "DecodeImaAdpcm: byte length is not a whole number of blocks."},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> data(c.dataBytes);
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { DecodeImaAdpcm(data, c.channels, c.blockAlign, 65); }),
            c.message)
            << c.channels << " channels, block align " << c.blockAlign;
    }
}

TEST(ImaAdpcmDecoder, YieldsWhatTheBlockHoldsWhateverSamplesPerBlockClaims)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t blockAlign;
        std::uint16_t samplesPerBlock;
        std::size_t framesPerBlock;
    };
    const Case cases[] = {
        {1, 36, 65, 65},
        {1, 36, 100, 65},
        {1, 36, 64, 64},  // ends on a low nibble
        {1, 36, 1, 1},
        {1, 36, 0, 1},
        {2, 15, 65, 1},  // no whole group of 8 bytes
        {2, 16, 9, 9},
        {2, 24, 12, 12},  // the second group only in part
        {2, 24, 65535, 17},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> data(3u * c.blockAlign, 0x35);
        const std::vector<std::int16_t> samples = DecodeImaAdpcm(data, c.channels, c.blockAlign, c.samplesPerBlock);
        EXPECT_EQ(samples.size(), 3 * c.framesPerBlock * c.channels)
            << c.channels << " channels, block align " << c.blockAlign << ", " << c.samplesPerBlock;
    }
    EXPECT_TRUE(DecodeImaAdpcm({}, 2, 16, 9).empty());
}

TEST(ImaAdpcmDecoder, ReservesOnlyWhatTheDataHolds)
{
    // 65535 claimed frames per 5-byte block would once reserve 130 KiB a block.
    const std::vector<std::uint8_t> data(5 * 1000);
    const std::vector<std::int16_t> samples = DecodeImaAdpcm(data, 1, 5, 65535);
    EXPECT_EQ(samples.size(), 3000u);
    EXPECT_LE(samples.capacity(), 3000u);
}

TEST(ImaAdpcmDecoder, StereoInterleavesGroupsOfEightFramesLowNibbleFirst)
{
    // Channel 0 from 100: nibble 1 adds 1 at step 7, nibble 0 adds nothing.
    // Channel 1 from -100: nibble 9 subtracts 1.
    const std::vector<std::uint8_t> block = {100, 0, 0, 0, 0x9C, 0xFF, 0, 0, 0x01, 0x01, 0x01, 0x01, 0x99, 0x99, 0x99,
        0x99};
    EXPECT_EQ(DecodeImaAdpcm(block, 2, 16, 9),
        (std::vector<std::int16_t>{100, -100, 101, -101, 101, -102, 102, -103, 102, -104, 103, -105, 103, -106, 104,
            -107, 104, -108}));
}

TEST(ImaAdpcmDecoder, StepIndexAbove88DecodesAs88AndPredictionsClamp)
{
    // Nibble 1 at step 32767 adds 4095 + 8191, then at step 29794 3724 + 7448.
    EXPECT_EQ(DecodeImaAdpcm(imaMonoBlock(-20000, 200, {0x11}), 1, 5, 3),
        (std::vector<std::int16_t>{-20000, -7714, 3458}));
    EXPECT_EQ(DecodeImaAdpcm(imaMonoBlock(30000, 88, {0x77}), 1, 5, 3), (std::vector<std::int16_t>{30000, 32767, 32767}));
    EXPECT_EQ(DecodeImaAdpcm(imaMonoBlock(-30000, 88, {0xFF}), 1, 5, 3),
        (std::vector<std::int16_t>{-30000, -32768, -32768}));
}

}  // namespace
