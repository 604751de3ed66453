#include "framework/audio/WavFormatReader.h"

#include "framework/audio/tests/RiffTestImage.h"
#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using VRA::Internal::Audio::ReadWavFormatAndData;
using VRA::Internal::Audio::WavFormatAndData;
using VRA::Internal::Audio::Testing::RiffTestImage;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

const std::vector<std::uint8_t> kFourDataBytes = {1, 2, 3, 4};

std::string readerError(const std::vector<std::uint8_t>& image)
{
    return thrownMessage<std::runtime_error>([&] { ReadWavFormatAndData(image, "n"); });
}

TEST(WavFormatReader, RefusesImagesWithoutTheirEssentials)
{
    std::vector<std::uint8_t> riffx = RiffTestImage().pcm16Format(1).chunk("data", kFourDataBytes).bytes();
    riffx[3] = 'X';
    std::vector<std::uint8_t> wavf = RiffTestImage().pcm16Format(1).chunk("data", kFourDataBytes).bytes();
    wavf[11] = 'F';
    std::vector<std::uint8_t> twelve = RiffTestImage().bytes();
    std::vector<std::uint8_t> nineteen = twelve;
    nineteen.resize(19);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"11 bytes", std::vector<std::uint8_t>(twelve.begin(), twelve.end() - 1), "'n': not a RIFF/WAVE file."},
        {"RIFX", riffx, "'n': not a RIFF/WAVE file."},
        {"WAVF", wavf, "'n': not a RIFF/WAVE file."},
        {"12 bytes", twelve, "'n': no format chunk."},
        {"19 bytes", nineteen, "'n': no format chunk."},
        {"data only", RiffTestImage().chunk("data", kFourDataBytes).bytes(), "'n': no format chunk."},
        {"short fmt", RiffTestImage().chunk("fmt ", std::vector<std::uint8_t>(14)).chunk("data", kFourDataBytes).bytes(),
            "'n': the format chunk is too short."},
        {"no data", RiffTestImage().pcm16Format(1).bytes(), "'n': no audio data."},
        {"empty data", RiffTestImage().pcm16Format(1).chunk("data", {}).bytes(), "'n': no audio data."},
        {"no channels",
            RiffTestImage().chunk("fmt ", RiffTestImage::formatPayload(1, 0, 8000, 2, 16)).chunk("data", kFourDataBytes).bytes(),
            "'n': the format names no channels, no rate or no block size."},
        {"no rate",
            RiffTestImage().chunk("fmt ", RiffTestImage::formatPayload(1, 1, 0, 2, 16)).chunk("data", kFourDataBytes).bytes(),
            "'n': the format names no channels, no rate or no block size."},
        {"no block align",
            RiffTestImage().chunk("fmt ", RiffTestImage::formatPayload(1, 1, 8000, 0, 16)).chunk("data", kFourDataBytes).bytes(),
            "'n': the format names no channels, no rate or no block size."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readerError(c.image), c.message) << c.what;
    }
}

TEST(WavFormatReader, ReadsTheFormatFieldsAndTheData)
{
    const std::vector<std::uint8_t> image = RiffTestImage()
                                                .chunk("fmt ", RiffTestImage::formatPayload(3, 2, 48000, 8, 32))
                                                .chunk("data", kFourDataBytes)
                                                .bytes();
    const WavFormatAndData wav = ReadWavFormatAndData(image, "n");
    EXPECT_EQ(wav.formatTag, 3);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 48000u);
    EXPECT_EQ(wav.averageBytesPerSecond, 48000u * 8);
    EXPECT_EQ(wav.blockAlign, 8);
    EXPECT_EQ(wav.bitsPerSample, 32);
    EXPECT_TRUE(wav.extension.empty());
    EXPECT_EQ(wav.data, kFourDataBytes);
    EXPECT_EQ(wav.loopLength, 0u);
}

TEST(WavFormatReader, WalksChunksInAnyOrderWithPadsAndShortTails)
{
    const std::vector<std::uint8_t> format = RiffTestImage::formatPayload(1, 1, 8000, 2, 16);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases = {
        {"fmt after data", RiffTestImage().chunk("data", kFourDataBytes).chunk("fmt ", format).bytes(), kFourDataBytes},
        {"odd chunk and its pad", RiffTestImage().chunk("junk", {9, 9, 9}).chunk("fmt ", format).chunk("data", kFourDataBytes).bytes(),
            kFourDataBytes},
        {"second data wins",
            RiffTestImage().chunk("fmt ", format).chunk("data", {7, 7}).chunk("data", kFourDataBytes).bytes(), kFourDataBytes},
        {"data claims more", RiffTestImage().chunk("fmt ", format).chunkClaiming("data", 1000, {5, 6}).bytes(), {5, 6}},
        {"header at the very end", RiffTestImage().chunk("fmt ", format).chunk("data", kFourDataBytes).chunkClaiming("list", 4, {}).bytes(),
            kFourDataBytes},
        {"empty chunk at the end", RiffTestImage().chunk("fmt ", format).chunk("data", kFourDataBytes).chunk("list", {}).bytes(),
            kFourDataBytes},
        {"odd data without its pad, then a tail", [&] {
             std::vector<std::uint8_t> image = RiffTestImage().chunk("fmt ", format).chunkClaiming("data", 3, {1, 2, 3}).bytes();
             image.push_back('x');
             return image;
         }(),
            {1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWavFormatAndData(c.image, "n").data, c.data) << c.what;
    }
}

TEST(WavFormatReader, ReadsTheExtensionAsFarAsItIsThere)
{
    const std::vector<std::uint8_t> format = RiffTestImage::formatPayload(2, 1, 8000, 256, 4);
    std::vector<std::uint8_t> declaresMore = RiffTestImage::withExtension(format, {1, 2, 3, 4});
    declaresMore[16] = 200;
    std::vector<std::uint8_t> seventeen = format;
    seventeen.push_back(4);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> formatChunk;
        std::vector<std::uint8_t> extension;
    };
    const std::vector<Case> cases = {
        {"two bytes", RiffTestImage::withExtension(format, {0xF4, 0x01}), {0xF4, 0x01}},
        {"declares fewer than follow", [&] {
             std::vector<std::uint8_t> chunk = RiffTestImage::withExtension(format, {1, 2, 3, 4});
             chunk[16] = 2;
             return chunk;
         }(),
            {1, 2}},
        {"declares more than follow", declaresMore, {1, 2, 3, 4}},
        {"size field cut", seventeen, {}},
        {"size zero", RiffTestImage::withExtension(format, {}), {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> image =
            RiffTestImage().chunk("fmt ", c.formatChunk).chunk("data", kFourDataBytes).bytes();
        EXPECT_EQ(ReadWavFormatAndData(image, "n").extension, c.extension) << c.what;
    }
}

TEST(WavFormatReader, ReadsTheFirstSamplerLoopWithAnInclusiveEnd)
{
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> samplers;
        std::uint32_t loopStart;
        std::uint32_t loopLength;
    };
    std::vector<std::uint8_t> shortSampler = RiffTestImage::samplerPayload(1, 10, 20);
    shortSampler.resize(59);
    const std::vector<Case> cases = {
        {"100 to 199", {RiffTestImage::samplerPayload(1, 100, 199)}, 100, 100},
        {"one frame", {RiffTestImage::samplerPayload(1, 7, 7)}, 7, 1},
        {"end below start", {RiffTestImage::samplerPayload(1, 200, 199)}, 0, 0},
        {"no loops", {RiffTestImage::samplerPayload(0, 100, 199)}, 0, 0},
        {"too short", {shortSampler}, 0, 0},
        {"later replaces", {RiffTestImage::samplerPayload(1, 1, 2), RiffTestImage::samplerPayload(1, 5, 9)}, 5, 5},
        {"later backwards keeps", {RiffTestImage::samplerPayload(1, 1, 2), RiffTestImage::samplerPayload(1, 9, 5)}, 1, 2},
        {"largest", {RiffTestImage::samplerPayload(1, 1, 0xFFFFFFFF)}, 1, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        RiffTestImage image;
        image.pcm16Format(1).chunk("data", kFourDataBytes);
        for (const auto& sampler : c.samplers) {
            image.chunk("smpl", sampler);
        }
        const WavFormatAndData wav = ReadWavFormatAndData(image.bytes(), "n");
        EXPECT_EQ(wav.loopStart, c.loopStart) << c.what;
        EXPECT_EQ(wav.loopLength, c.loopLength) << c.what;
    }

    const std::vector<std::uint8_t> whole =
        RiffTestImage().pcm16Format(1).chunk("data", kFourDataBytes).chunk("smpl", RiffTestImage::samplerPayload(1, 0, 0xFFFFFFFF)).bytes();
    EXPECT_EQ(readerError(whole), "'n': the sampler loop length is too large to represent.");
}

}  // namespace
