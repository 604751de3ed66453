#include "framework/audio/MsAdpcmDecoder.h"
#include "framework/audio/MsAdpcmTables.h"

#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using VRA::Internal::Audio::DecodeMsAdpcm;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

struct MsHeaderFields {
    std::uint8_t predictor;
    std::int16_t delta;
    std::int16_t sample1;
    std::int16_t sample2;
};

void appendMsInt16(std::vector<std::uint8_t>& bytes, std::int16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) >> 8));
}

std::vector<std::uint8_t> msBlock(const std::vector<MsHeaderFields>& channels, const std::vector<std::uint8_t>& nibbles)
{
    std::vector<std::uint8_t> block;
    for (const MsHeaderFields& channel : channels) {
        block.push_back(channel.predictor);
    }
    for (const MsHeaderFields& channel : channels) {
        appendMsInt16(block, channel.delta);
    }
    for (const MsHeaderFields& channel : channels) {
        appendMsInt16(block, channel.sample1);
    }
    for (const MsHeaderFields& channel : channels) {
        appendMsInt16(block, channel.sample2);
    }
    block.insert(block.end(), nibbles.begin(), nibbles.end());
    return block;
}

TEST(MsAdpcmTables, HoldTheStandardCoefficientsAndAdaptation)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& pair : VRA::Internal::Audio::MsAdpcmCoefficients()) {
        pairs.emplace_back(pair.coef1, pair.coef2);
    }
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{
                         {256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}));
    const auto adaptation = VRA::Internal::Audio::MsAdpcmAdaptationTable();
    EXPECT_EQ(std::vector<std::int32_t>(adaptation.begin(), adaptation.end()),
        (std::vector<std::int32_t>{230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230}));
}

TEST(MsAdpcmTables, FormatExtensionIsTheStandard32Bytes)
{
    EXPECT_EQ(VRA::Internal::Audio::MsAdpcmFormatExtension(1012),
        (std::vector<std::uint8_t>{0xF4, 0x03, 0x07, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0xFF, 0x00, 0x00,
            0x00, 0x00, 0xC0, 0x00, 0x40, 0x00, 0xF0, 0x00, 0x00, 0x00, 0xCC, 0x01, 0x30, 0xFF, 0x88, 0x01, 0x18, 0xFF}));
}

TEST(MsAdpcmDecoder, DecodesHeaderFramesThenSignedNibblesHighFirst)
{
    struct Case {
        const char* what;
        std::vector<MsHeaderFields> header;
        std::vector<std::uint8_t> nibbles;
        std::uint16_t samplesPerBlock;
        std::vector<std::int16_t> expected;
    };
    const std::vector<Case> cases = {
        {"header only", {{0, 16, 100, 50}}, {}, 2, {50, 100}},
        // Predictor 0 repeats sample 1; +1 and -1 steps of 16; 16 * 230 stays under 4096.
        {"mono", {{0, 16, 100, 50}}, {0x1F}, 4, {50, 100, 116, 100}},
        // Predictor 1 extrapolates 2 * sample1 - sample2.
        {"predictor 1", {{1, 20, 100, 50}}, {0x20}, 4, {50, 100, 190, 280}},
        // 7 * 0 on the first nibble; the delta becomes 16 after it.
        {"delta 0", {{0, 0, 0, 0}}, {0x77}, 4, {0, 0, 0, 112}},
        // The low nibble of the last byte is ignored for an odd count.
        {"odd count", {{0, 16, 0, 0}}, {0x11, 0x1F}, 5, {0, 0, 16, 32, 48}},
        {"stereo", {{0, 16, 100, 50}, {0, 32, -100, -50}}, {0x1F}, 3, {50, -50, 100, -100, 116, -132}},
        // 2 * 32767 + 7000 clamps; then the delta is 1000 * 614 / 256 and the
        // prediction 32767 again.
        {"clamped", {{1, 1000, 32767, 0}}, {0x78}, 4, {0, 32767, 32767, 32767 - 8 * 2398}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> block = msBlock(c.header, c.nibbles);
        const auto channels = static_cast<std::uint16_t>(c.header.size());
        EXPECT_EQ(DecodeMsAdpcm(block, channels, static_cast<std::uint16_t>(block.size()), c.samplesPerBlock), c.expected)
            << c.what;
    }
}

TEST(MsAdpcmDecoder, ALongLoudStretchSaturatesWithoutOverflow)
{
    // Predictor 2 predicts 0, so each sample is nibble * delta; 400 nibbles of
    // 7 drive the delta to its cap.
    const std::vector<std::uint8_t> block = msBlock({{2, 16, 0, 0}}, std::vector<std::uint8_t>(200, 0x77));
    const std::vector<std::int16_t> loud = DecodeMsAdpcm(block, 1, static_cast<std::uint16_t>(block.size()), 402);
    ASSERT_EQ(loud.size(), 402u);
    EXPECT_EQ(loud.back(), 32767);

    std::vector<std::uint8_t> swing(200, 0x77);
    swing.back() = 0x99;
    const std::vector<std::uint8_t> down = msBlock({{2, 16, 0, 0}}, swing);
    EXPECT_EQ(DecodeMsAdpcm(down, 1, static_cast<std::uint16_t>(down.size()), 402).back(), -32768);
}

TEST(MsAdpcmDecoder, RefusesWhatItCannotDecode)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t blockAlign;
        std::uint16_t samplesPerBlock;
        std::size_t dataBytes;
        const char* message;
    };
    const Case cases[] = {
        {0, 8, 4, 8, "DecodeMsAdpcm: only one or two channels can be decoded."},
        {3, 21, 2, 21, "DecodeMsAdpcm: only one or two channels can be decoded."},
        {1, 8, 1, 8, "DecodeMsAdpcm: a block must carry at least two frames."},
        {1, 6, 2, 6, "DecodeMsAdpcm: blockAlign is too small for its own header."},
        {2, 13, 2, 13, "DecodeMsAdpcm: blockAlign is too small for its own header."},
        {1, 8, 4, 12, "DecodeMsAdpcm: byte length is not a whole number of blocks."},
        // A block of 8 bytes holds 4 mono frames; 14 stereo bytes only the header.
        {1, 8, 5, 8, "DecodeMsAdpcm: samplesPerBlock is more than a block can carry."},
        {1, 7, 3, 7, "DecodeMsAdpcm: samplesPerBlock is more than a block can carry."},
        {2, 14, 3, 14, "DecodeMsAdpcm: samplesPerBlock is more than a block can carry."},
        {1, 7, 65535, 7, "DecodeMsAdpcm: samplesPerBlock is more than a block can carry."},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> data(c.dataBytes);
        EXPECT_EQ(thrownMessage<std::invalid_argument>(
                      [&] { DecodeMsAdpcm(data, c.channels, c.blockAlign, c.samplesPerBlock); }),
            c.message)
            << c.channels << " channels, block align " << c.blockAlign << ", " << c.samplesPerBlock;
    }
}

TEST(MsAdpcmDecoder, RefusesAPredictorOutsideTheStandardSetInAnyBlock)
{
    std::vector<std::uint8_t> data = msBlock({{0, 16, 1, 2}}, {0x11});
    const std::vector<std::uint8_t> bad = msBlock({{7, 16, 1, 2}}, {0x11});
    data.insert(data.end(), bad.begin(), bad.end());
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { DecodeMsAdpcm(data, 1, 8, 4); }),
        "DecodeMsAdpcm: block names a predictor coefficient index out of range.");
}

TEST(MsAdpcmDecoder, EmptyDataAndWholeBlocks)
{
    EXPECT_TRUE(DecodeMsAdpcm({}, 2, 14, 2).empty());
    const std::vector<std::uint8_t> data(8 * 3);
    EXPECT_EQ(DecodeMsAdpcm(data, 1, 8, 4).size(), 12u);
}

}  // namespace
