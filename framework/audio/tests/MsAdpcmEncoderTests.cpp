#include "framework/audio/MsAdpcmDecoder.h"
#include "framework/audio/MsAdpcmEncoder.h"

#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using VRA::Internal::Audio::ChannelState;
using VRA::Internal::Audio::DecodeMsAdpcm;
using VRA::Internal::Audio::EncodeMsAdpcm;
using VRA::Internal::Audio::EncodeSample;
using VRA::Internal::Audio::MsAdpcmEncodedAudio;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

// A tone with a little deterministic noise, interleaved.
std::vector<std::int16_t> encoderTestSignal(std::size_t frames, std::size_t channels)
{
    std::vector<std::int16_t> samples;
    std::uint32_t noise = 12345;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            noise = noise * 1103515245u + 12345u;
            const double tone = 12000.0 * std::sin(2.0 * 3.141592653589793 * 440.0 * frame / 22050.0 + channel);
            samples.push_back(static_cast<std::int16_t>(tone + static_cast<int>((noise >> 16) % 201) - 100));
        }
    }
    return samples;
}

TEST(MsAdpcmEncoder, RoundTripsWithinTheCodecError)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t samplesPerBlock;
        std::size_t frames;
    };
    const Case cases[] = {{1, 4, 50}, {1, 5, 51}, {1, 64, 1000}, {1, 1012, 3000}, {2, 5, 40}, {2, 500, 1800}};
    for (const Case& c : cases) {
        const std::vector<std::int16_t> input = encoderTestSignal(c.frames, c.channels);
        const MsAdpcmEncodedAudio encoded = EncodeMsAdpcm(input, c.channels, c.samplesPerBlock);
        const std::size_t blocks = (c.frames + c.samplesPerBlock - 1) / c.samplesPerBlock;
        ASSERT_EQ(encoded.frames, blocks * c.samplesPerBlock);
        ASSERT_EQ(encoded.bytes.size(), blocks * encoded.blockAlign);

        const std::vector<std::int16_t> decoded =
            DecodeMsAdpcm(encoded.bytes, c.channels, encoded.blockAlign, encoded.samplesPerBlock);
        ASSERT_EQ(decoded.size(), encoded.frames * c.channels);
        double squares = 0;
        int worst = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const int error = decoded[i] - input[i];
            squares += static_cast<double>(error) * error;
            worst = std::max(worst, std::abs(error));
        }
        // Four bits a sample follow a smooth tone to within a few tens of units.
        EXPECT_LT(std::sqrt(squares / input.size()), 60.0) << c.channels << " channels, " << c.samplesPerBlock;
        EXPECT_LT(worst, 400) << c.channels << " channels, " << c.samplesPerBlock;
        // The first two frames of each block travel in its header, exactly.
        for (std::size_t i = 0; i < 2u * c.channels; ++i) {
            EXPECT_EQ(decoded[i], input[i]);
        }
    }
}

TEST(MsAdpcmEncoder, ARampChoosesTheLinearPredictorAndComesBackExactly)
{
    std::vector<std::int16_t> ramp;
    for (int t = 0; t < 32; ++t) {
        ramp.push_back(static_cast<std::int16_t>(-5000 + 37 * t));
    }
    const MsAdpcmEncodedAudio encoded = EncodeMsAdpcm(ramp, 1, 32);
    EXPECT_EQ(encoded.bytes[0], 1);  // 2 * sample1 - sample2
    EXPECT_EQ(DecodeMsAdpcm(encoded.bytes, 1, encoded.blockAlign, 32), ramp);
}

TEST(MsAdpcmEncoder, PadsTheLastBlockWithTheLastFrame)
{
    const std::vector<std::int16_t> input = {100, 200, 300};
    const MsAdpcmEncodedAudio encoded = EncodeMsAdpcm(input, 1, 4);
    EXPECT_EQ(encoded.blockAlign, 8);
    EXPECT_EQ(encoded.samplesPerBlock, 4);
    EXPECT_EQ(encoded.frames, 4u);
    ASSERT_EQ(encoded.bytes.size(), 8u);
    // Header: sample 1 is 200 and sample 2 is 100.
    EXPECT_EQ(encoded.bytes[3] | encoded.bytes[4] << 8, 200);
    EXPECT_EQ(encoded.bytes[5] | encoded.bytes[6] << 8, 100);
    const std::vector<std::int16_t> decoded = DecodeMsAdpcm(encoded.bytes, 1, 8, 4);
    EXPECT_NEAR(decoded[2], 300, 16);
    EXPECT_NEAR(decoded[3], 300, 16);
}

TEST(MsAdpcmEncoder, BlockAlignCountsHeaderAndNibbles)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t samplesPerBlock;
        std::uint16_t blockAlign;
    };
    const Case cases[] = {{1, 4, 8}, {1, 5, 9}, {2, 5, 17}, {1, 2036, 1024}, {2, 1012, 1024}, {1, 65535, 32774}};
    for (const Case& c : cases) {
        const MsAdpcmEncodedAudio encoded = EncodeMsAdpcm({}, c.channels, c.samplesPerBlock);
        EXPECT_EQ(encoded.blockAlign, c.blockAlign) << c.channels << " channels, " << c.samplesPerBlock;
        EXPECT_EQ(encoded.samplesPerBlock, c.samplesPerBlock);
        EXPECT_TRUE(encoded.bytes.empty());
        EXPECT_EQ(encoded.frames, 0u);
    }
    // A trailing partial frame is no frame.
    EXPECT_TRUE(EncodeMsAdpcm(std::vector<std::int16_t>{7}, 2, 4).bytes.empty());
}

TEST(MsAdpcmEncoder, RefusesWhatItCannotEncode)
{
    struct Case {
        std::uint16_t channels;
        std::uint16_t samplesPerBlock;
        const char* message;
    };
    const Case cases[] = {
        {0, 64, "EncodeMsAdpcm: only one or two channels can be encoded."},
        {3, 64, "EncodeMsAdpcm: only one or two channels can be encoded."},
        {1, 3, "EncodeMsAdpcm: a block must carry at least four frames."},
        // 14 + 65533 bytes would wrap the 16-bit block align.
        {2, 65535, "EncodeMsAdpcm: a block of that many frames is larger than a blockAlign can state."},
        {2, 65524, "EncodeMsAdpcm: a block of that many frames is larger than a blockAlign can state."},
    };
    const std::vector<std::int16_t> input(64, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { EncodeMsAdpcm(input, c.channels, c.samplesPerBlock); }),
            c.message)
            << c.channels << " channels, " << c.samplesPerBlock;
    }
    EXPECT_EQ(EncodeMsAdpcm({}, 2, 65523).blockAlign, 65535);
}

TEST(MsAdpcmEncoder, EncodeSampleRoundsHalvesTowardZeroAndAdapts)
{
    struct Step {
        std::int16_t sample;
        std::uint8_t nibble;
        std::int16_t reconstructed;
        std::int32_t deltaAfter;
    };
    // Predictor 0 from silence, delta 16.
    const Step steps[] = {
        {40, 2, 32, 16},  // 40 / 16 = 2 remainder 8: a half, kept
        {24, 0, 32, 16},  // -8: a half toward zero
        {57, 2, 64, 16},  // 25 / 16 = 1 remainder 9: rounds up
        {-200, 8, -64, 48},  // clamps to -8; 16 * 768 / 256
        {-1000, 8, -448, 144},
    };
    ChannelState state;
    for (const Step& step : steps) {
        EXPECT_EQ(EncodeSample(state, step.sample), step.nibble) << step.sample;
        EXPECT_EQ(state.sample1, step.reconstructed) << step.sample;
        EXPECT_EQ(state.delta, step.deltaAfter) << step.sample;
    }
    EXPECT_EQ(state.sample2, -64);

    ChannelState noPredictor{7, 16, 0, 0};
    ChannelState noDelta{0, 0, 0, 0};
    for (ChannelState* bad : {&noPredictor, &noDelta}) {
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { EncodeSample(*bad, 5); }),
            "EncodeSample: the channel state names no standard predictor or delta.");
    }
}

TEST(MsAdpcmEncoder, AppendInt16WritesTheLow16BitsLittleEndian)
{
    std::vector<std::uint8_t> bytes;
    VRA::Internal::Audio::AppendInt16(bytes, -2);
    VRA::Internal::Audio::AppendInt16(bytes, 0x12345);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xFE, 0xFF, 0x45, 0x23}));
}

}  // namespace
