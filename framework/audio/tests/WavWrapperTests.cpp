#include "framework/audio/WavWrapper.h"

#include "framework/audio/MsAdpcmEncoder.h"
#include "framework/audio/MsAdpcmTables.h"
#include "framework/audio/WavDecoder.h"
#include "framework/audio/WavFormatReader.h"
#include "framework/audio/tests/RiffTestImage.h"
#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using VRA::Internal::Audio::AppendSmplChunkIfLooped;
using VRA::Internal::Audio::BuildWavFromWaveFormatEx;
using VRA::Internal::Audio::DecodeWavToPcm16;
using VRA::Internal::Audio::ReadWavFormatAndData;
using VRA::Internal::Audio::WavFormatAndData;
using VRA::Internal::Audio::Testing::RiffTestImage;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::string fourCCAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 4);
}

std::vector<std::uint8_t> buildPcm16(const std::vector<std::uint8_t>& payload, std::uint16_t channels,
    const std::vector<std::uint8_t>& extension = {}, std::uint32_t fact = 0)
{
    return BuildWavFromWaveFormatEx(payload.data(), static_cast<std::uint32_t>(payload.size()), 1, channels, 22050,
        22050u * 2 * channels, static_cast<std::uint16_t>(2 * channels), 16, extension, fact);
}

TEST(WavWrapper, WritesTheCanonical44ByteHeader)
{
    const std::vector<std::uint8_t> payload = {1, 2, 3, 4, 5, 6};
    const std::vector<std::uint8_t> image = buildPcm16(payload, 1);
    RiffTestImage expected;
    expected.chunk("fmt ", RiffTestImage::formatPayload(1, 1, 22050, 2, 16)).chunk("data", payload);
    std::vector<std::uint8_t> canonical = expected.bytes();
    canonical[4] = 6 + 36;
    EXPECT_EQ(image, canonical);
    EXPECT_EQ(image.size(), 44u + payload.size());
}

TEST(WavWrapper, PlacesExtensionAndFactBeforeTheData)
{
    const std::vector<std::uint8_t> payload(8, 0x11);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> extension;
        std::uint32_t fact;
        std::uint32_t formatSize;
        std::size_t dataOffset;
    };
    const std::vector<Case> cases = {
        {"MS ADPCM extension", VRA::Internal::Audio::BuildStandardMsAdpcmExtension(2036), 0, 50, 70},
        {"fact 1000", {}, 1000, 16, 48},
        {"both", {0xF9, 0x01}, 1000, 20, 52},
        // An odd-sized format chunk carries its pad byte.
        {"odd extension", {1, 2, 3}, 0, 21, 42},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> image = buildPcm16(payload, 1, c.extension, c.fact);
        EXPECT_EQ(u32At(image, 16), c.formatSize) << c.what;
        ASSERT_EQ(image.size(), c.dataOffset + 8 + payload.size()) << c.what;
        EXPECT_EQ(u32At(image, 4), image.size() - 8) << c.what;
        EXPECT_EQ(fourCCAt(image, c.dataOffset), "data") << c.what;
        EXPECT_EQ(u32At(image, c.dataOffset + 4), payload.size()) << c.what;
        if (!c.extension.empty()) {
            EXPECT_EQ(image[36] | image[37] << 8, static_cast<int>(c.extension.size())) << c.what;
        }
        if (c.fact != 0) {
            const std::size_t factOffset = c.dataOffset - 12;
            EXPECT_EQ(fourCCAt(image, factOffset), "fact") << c.what;
            EXPECT_EQ(u32At(image, factOffset + 4), 4u) << c.what;
            EXPECT_EQ(u32At(image, factOffset + 8), c.fact) << c.what;
        }
        const WavFormatAndData wav = ReadWavFormatAndData(image, c.what);
        EXPECT_EQ(wav.extension, c.extension) << c.what;
        EXPECT_EQ(wav.data, payload) << c.what;
    }
}

TEST(WavWrapper, StandardMsAdpcmExtensionIsTheCodecs)
{
    const std::vector<std::uint8_t> extension = VRA::Internal::Audio::BuildStandardMsAdpcmExtension(2036);
    ASSERT_EQ(extension.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(extension.begin(), extension.begin() + 4),
        (std::vector<std::uint8_t>{0xF4, 0x07, 0x07, 0x00}));
    EXPECT_EQ(extension, VRA::Internal::Audio::MsAdpcmFormatExtension(2036));
}

TEST(WavWrapper, RefusesSizesItsFieldsCannotState)
{
    const std::uint8_t byte = 0;
    const std::vector<std::uint8_t> tooLongExtension(65536, 0);
    struct Case {
        const char* what;
        std::uint32_t payloadLength;
        const std::vector<std::uint8_t>* extension;
        std::uint32_t fact;
        const char* message;
    };
    const std::vector<std::uint8_t> none;
    const std::vector<std::uint8_t> msExtension = VRA::Internal::Audio::MsAdpcmFormatExtension(2036);
    // The payload is never read: the sizes are checked first.
    const Case cases[] = {
        {"4 GiB payload", 0xFFFFFFFFu, &none, 0,
            "BuildWavFromWaveFormatEx: the image would be larger than a RIFF size can state."},
        {"one byte too many", 0xFFFFFFFFu - 35, &none, 0,
            "BuildWavFromWaveFormatEx: the image would be larger than a RIFF size can state."},
        {"with extension and fact", 0xFFFFFFFFu - 36 - 34 - 12 + 1, &msExtension, 7,
            "BuildWavFromWaveFormatEx: the image would be larger than a RIFF size can state."},
        {"extension past 16 bits", 1, &tooLongExtension, 0,
            "BuildWavFromWaveFormatEx: the extension is longer than 65535 bytes."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] {
            BuildWavFromWaveFormatEx(&byte, c.payloadLength, 1, 1, 8000, 16000, 2, 16, *c.extension, c.fact);
        }),
            c.message)
            << c.what;
    }
    EXPECT_EQ(thrownMessage<std::invalid_argument>(
                  [&] { BuildWavFromWaveFormatEx(nullptr, 2, 1, 1, 8000, 16000, 2, 16, none, 0); }),
        "BuildWavFromWaveFormatEx: the payload is null.");
    EXPECT_EQ(BuildWavFromWaveFormatEx(nullptr, 0, 1, 1, 8000, 16000, 2, 16, none, 0).size(), 44u);
}

TEST(WavWrapper, SamplerChunkReadsBackAsTheLoop)
{
    std::vector<std::uint8_t> image = buildPcm16(std::vector<std::uint8_t>(40, 0), 1);
    const std::vector<std::uint8_t> unlooped = image;
    AppendSmplChunkIfLooped(image, 10, 0);
    AppendSmplChunkIfLooped(image, 10, -1);
    EXPECT_EQ(image, unlooped);

    AppendSmplChunkIfLooped(image, 10, 5);
    ASSERT_EQ(image.size(), unlooped.size() + 68);
    EXPECT_EQ(fourCCAt(image, unlooped.size()), "smpl");
    EXPECT_EQ(u32At(image, unlooped.size() + 52), 10u);
    EXPECT_EQ(u32At(image, unlooped.size() + 56), 14u);
    EXPECT_EQ(u32At(image, 4), image.size() - 8);  // the RIFF size counts the new chunk
    const WavFormatAndData wav = ReadWavFormatAndData(image, "n");
    EXPECT_EQ(wav.loopStart, 10u);
    EXPECT_EQ(wav.loopLength, 5u);
    EXPECT_EQ(DecodeWavToPcm16(image, "n").frames, 20u);
}

TEST(WavWrapper, SamplerChunkAfterAnOddPayloadIsStillFound)
{
    const std::vector<std::uint8_t> payload = {0x80, 0x81, 0x82, 0x83, 0x84};
    std::vector<std::uint8_t> image =
        BuildWavFromWaveFormatEx(payload.data(), 5, 1, 1, 8000, 8000, 1, 8, {}, 0);
    AppendSmplChunkIfLooped(image, 1, 4);
    const WavFormatAndData wav = ReadWavFormatAndData(image, "n");
    EXPECT_EQ(wav.data, payload);
    EXPECT_EQ(wav.loopStart, 1u);
    EXPECT_EQ(wav.loopLength, 4u);
}

TEST(WavWrapper, SamplerLoopBoundsAreCheckedAndComputedWithoutOverflow)
{
    std::vector<std::uint8_t> image;
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { AppendSmplChunkIfLooped(image, -1, 5); }),
        "AppendSmplChunkIfLooped: the loop start is negative.");
    EXPECT_TRUE(image.empty());
    AppendSmplChunkIfLooped(image, 0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_EQ(u32At(image, 52), 0x7FFFFFFFu);
    EXPECT_EQ(u32At(image, 56), 0xFFFFFFFDu);
}

TEST(WavWrapper, BuiltImagesDecodeBackToTheirSamples)
{
    std::vector<std::int16_t> tone;
    for (int t = 0; t < 4000; ++t) {
        tone.push_back(static_cast<std::int16_t>(9000.0 * std::sin(t * 0.07) + 3000.0 * std::sin(t * 0.31)));
    }
    const std::vector<std::uint8_t> pcmBytes = RiffTestImage::int16Bytes(tone);
    const auto pcm = DecodeWavToPcm16(buildPcm16(pcmBytes, 2), "pcm");
    EXPECT_EQ(pcm.samples, pcmBytes);
    EXPECT_EQ(pcm.frames, 2000u);
    EXPECT_EQ(pcm.sampleRate, 22050);

    std::vector<float> floats;
    for (const std::int16_t sample : tone) {
        floats.push_back(static_cast<float>(sample) / 32768.0f);
    }
    const auto floatAudio = DecodeWavToPcm16(
        BuildWavFromWaveFormatEx(reinterpret_cast<const std::uint8_t*>(floats.data()),
            static_cast<std::uint32_t>(floats.size() * 4), 3, 1, 44100, 44100 * 4, 4, 32, {}, 0),
        "float");
    EXPECT_EQ(floatAudio.samples, pcmBytes);

    for (const std::uint16_t channels : {std::uint16_t{1}, std::uint16_t{2}}) {
        const auto encoded = VRA::Internal::Audio::EncodeMsAdpcm(tone, channels, 500);
        std::vector<std::uint8_t> image = BuildWavFromWaveFormatEx(encoded.bytes.data(),
            static_cast<std::uint32_t>(encoded.bytes.size()), 2, channels, 22050, 11155, encoded.blockAlign, 4,
            VRA::Internal::Audio::BuildStandardMsAdpcmExtension(encoded.samplesPerBlock), encoded.frames);
        AppendSmplChunkIfLooped(image, 0, static_cast<std::int32_t>(encoded.frames));
        const auto adpcm = DecodeWavToPcm16(image, "adpcm");
        EXPECT_EQ(adpcm.frames, encoded.frames);
        const std::vector<std::int16_t> decoded = RiffTestImage::int16Samples(adpcm.samples);
        double squares = 0;
        for (std::size_t i = 0; i < tone.size(); ++i) {
            squares += std::pow(decoded[i] - tone[i], 2);
        }
        EXPECT_LT(std::sqrt(squares / tone.size()), 150.0) << channels << " channels";
    }
}

}  // namespace
