#include "framework/audio/WavDecoder.h"

#include "framework/audio/MsAdpcmTables.h"
#include "framework/audio/tests/RiffTestImage.h"
#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using VRA::Internal::Audio::DecodeWavToPcm16;
using VRA::Internal::Audio::Pcm16Audio;
using VRA::Internal::Audio::Testing::RiffTestImage;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

std::vector<std::uint8_t> wavOf(const std::vector<std::uint8_t>& formatChunk, const std::vector<std::uint8_t>& data)
{
    return RiffTestImage().chunk("fmt ", formatChunk).chunk("data", data).bytes();
}

std::vector<std::uint8_t> littleEndianWords(const std::vector<std::uint32_t>& words, std::size_t bytesPerWord)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t word : words) {
        for (std::size_t i = 0; i < bytesPerWord; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(word >> (8 * i)));
        }
    }
    return bytes;
}

template <class T>
std::vector<std::uint8_t> rawBytesOf(const std::vector<T>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

std::string decoderError(const std::vector<std::uint8_t>& image)
{
    return thrownMessage<std::runtime_error>([&] { DecodeWavToPcm16(image, "n"); });
}

std::vector<std::int16_t> decodedSamples(const std::vector<std::uint8_t>& image)
{
    return RiffTestImage::int16Samples(DecodeWavToPcm16(image, "n").samples);
}

TEST(WavDecoder, Pcm16IsCopiedByteForByte)
{
    const std::vector<std::uint8_t> data = {0x01, 0x80, 0xFF, 0x7F, 0x00, 0x00, 0x34, 0x12};
    const Pcm16Audio audio = DecodeWavToPcm16(RiffTestImage().pcm16Format(2, 44100).chunk("data", data).bytes(), "n");
    EXPECT_EQ(audio.samples, data);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.channels, 2);
    EXPECT_EQ(audio.frames, 2u);
}

TEST(WavDecoder, ConvertsEachLinearEncodingTo16Bits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::uint16_t tag;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        std::vector<std::int16_t> expected;
    };
    const std::vector<Case> cases = {
        {"8-bit", 1, 8, {0, 128, 255, 1}, {-32768, 0, 32512, -32512}},
        {"24-bit", 1, 24, littleEndianWords({0xFFFFFF, 0xFFFEFF, 0x7FFFFF, 0x800000, 0x000100}, 3),
            {0, -1, 32767, -32768, 1}},
        {"32-bit", 1, 32, littleEndianWords({0xFFFF0000, 0x7FFFFFFF, 0x80000000, 0x0000FFFF, 0xFFFEFFFF}, 4),
            {-1, 32767, -32768, 0, -1}},
        {"float", 3, 32, rawBytesOf<float>({1.0f, -1.0f, 2.0f, -2.0f, nan, 0.5f, -0.00003f}),
            {32767, -32768, 32767, -32768, 0, 16384, 0}},
        {"double", 3, 64, rawBytesOf<double>({1.0, -1.0, 0.25, std::numeric_limits<double>::quiet_NaN()}),
            {32767, -32768, 8192, 0}},
    };
    for (const Case& c : cases) {
        const auto blockAlign = static_cast<std::uint16_t>(c.bits / 8);
        EXPECT_EQ(decodedSamples(wavOf(RiffTestImage::formatPayload(c.tag, 1, 8000, blockAlign, c.bits), c.data)),
            c.expected)
            << c.what;
    }
}

TEST(WavDecoder, ExtensibleNamesItsEncodingInTheSubFormat)
{
    std::vector<std::uint8_t> extension(22, 0);
    extension[6] = 1;  // PCM
    const std::vector<std::uint8_t> pcm = {0x10, 0x00, 0xF0, 0xFF};
    EXPECT_EQ(DecodeWavToPcm16(wavOf(RiffTestImage::withExtension(
                                          RiffTestImage::formatPayload(0xFFFE, 1, 8000, 2, 16), extension),
                                   pcm),
                  "n")
                  .samples,
        pcm);

    extension[6] = 0x55;
    EXPECT_EQ(decoderError(wavOf(
                  RiffTestImage::withExtension(RiffTestImage::formatPayload(0xFFFE, 1, 8000, 2, 16), extension), pcm)),
        "'n': unsupported WAVE encoding (format tag 85); only PCM, IEEE float, MS-ADPCM and IMA-ADPCM (optionally via "
        "WAVE_FORMAT_EXTENSIBLE for PCM/float) are decoded.");

    // MS ADPCM through the sub-format takes samples per block from the extension's first field.
    std::vector<std::uint8_t> adpcm = {0, 16, 0, 100, 0, 50, 0, 0x1F};
    extension.assign(22, 0);
    extension[0] = 4;
    extension[6] = 2;
    EXPECT_EQ(decodedSamples(wavOf(
                  RiffTestImage::withExtension(RiffTestImage::formatPayload(0xFFFE, 1, 8000, 8, 4), extension), adpcm)),
        (std::vector<std::int16_t>{50, 100, 116, 100}));

    EXPECT_EQ(decoderError(wavOf(
                  RiffTestImage::withExtension(RiffTestImage::formatPayload(0xFFFE, 1, 8000, 2, 16), {1, 0, 0, 0, 0, 0, 1}),
                  pcm)),
        "'n': WAVE_FORMAT_EXTENSIBLE format chunk has no sub-format GUID.");
}

TEST(WavDecoder, DecodesAdpcmWithItsSamplesPerBlock)
{
    // IMA mono, no extension: (36 - 4) * 8 / 4 + 1 = 65 frames a block.
    std::vector<std::uint8_t> ima(72, 0x00);
    ima[0] = 10;
    ima[36] = 20;
    const Pcm16Audio imaAudio = DecodeWavToPcm16(wavOf(RiffTestImage::formatPayload(0x11, 1, 8000, 36, 4), ima), "n");
    EXPECT_EQ(imaAudio.frames, 130u);
    EXPECT_EQ(imaAudio.samples.size(), 260u);
    const std::vector<std::int16_t> imaSamples = RiffTestImage::int16Samples(imaAudio.samples);
    EXPECT_EQ(imaSamples[0], 10);
    EXPECT_EQ(imaSamples[65], 20);

    // IMA mono with the largest block: the derived count saturates at 65535
    // rather than wrap to its low 16 bits.
    const std::vector<std::uint8_t> wide(65535, 0);
    EXPECT_EQ(DecodeWavToPcm16(wavOf(RiffTestImage::formatPayload(0x11, 1, 8000, 65535, 4), wide), "n").frames, 65535u);

    // MS ADPCM stereo with the standard extension.
    const std::vector<std::uint8_t> ms = {0, 0, 16, 0, 32, 0, 100, 0, 0x9C, 0xFF, 50, 0, 0xCE, 0xFF, 0x1F};
    const Pcm16Audio msAudio = DecodeWavToPcm16(
        wavOf(RiffTestImage::withExtension(RiffTestImage::formatPayload(2, 2, 8000, 15, 4),
                  VRA::Internal::Audio::MsAdpcmFormatExtension(3)),
            ms),
        "n");
    EXPECT_EQ(msAudio.frames, 3u);
    EXPECT_EQ(msAudio.channels, 2);
    EXPECT_EQ(RiffTestImage::int16Samples(msAudio.samples), (std::vector<std::int16_t>{50, -50, 100, -100, 116, -132}));
}

TEST(WavDecoder, RefusesWhatItCannotDecodeNamingTheFile)
{
    const std::vector<std::uint8_t> eightBytes(8, 0);
    std::vector<std::uint8_t> badPredictor = {7, 16, 0, 100, 0, 50, 0, 0x1F};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"64-bit PCM", wavOf(RiffTestImage::formatPayload(1, 1, 8000, 8, 64), eightBytes),
            "'n': unsupported bits-per-sample (64)."},
        {"12-bit PCM", wavOf(RiffTestImage::formatPayload(1, 1, 8000, 2, 12), eightBytes),
            "'n': unsupported bits-per-sample (12)."},
        {"16-bit float", wavOf(RiffTestImage::formatPayload(3, 1, 8000, 2, 16), eightBytes),
            "unsupported IEEE float bit depth."},
        {"partial frame", wavOf(RiffTestImage::formatPayload(1, 2, 8000, 4, 16), std::vector<std::uint8_t>(7)),
            "'n': WAVE data size is not a whole number of sample frames."},
        {"tag 0x55", wavOf(RiffTestImage::formatPayload(0x55, 1, 8000, 1, 0), eightBytes),
            "'n': unsupported WAVE encoding (format tag 85); only PCM, IEEE float, MS-ADPCM and IMA-ADPCM (optionally "
            "via WAVE_FORMAT_EXTENSIBLE for PCM/float) are decoded."},
        {"MS ADPCM, no extension", wavOf(RiffTestImage::formatPayload(2, 1, 8000, 8, 4), eightBytes),
            "'n': MS-ADPCM format chunk has no wSamplesPerBlock."},
        {"MS ADPCM, 1-byte extension",
            wavOf(RiffTestImage::withExtension(RiffTestImage::formatPayload(2, 1, 8000, 8, 4), {4}), eightBytes),
            "'n': MS-ADPCM format chunk has no wSamplesPerBlock."},
        {"IMA, header-sized block", wavOf(RiffTestImage::formatPayload(0x11, 1, 8000, 4, 4), eightBytes),
            "'n': cannot derive samplesPerBlock for this IMA-ADPCM format."},
        {"IMA, no bits", wavOf(RiffTestImage::formatPayload(0x11, 1, 8000, 8, 0), eightBytes),
            "'n': cannot derive samplesPerBlock for this IMA-ADPCM format."},
        {"MS ADPCM predictor 7",
            wavOf(RiffTestImage::withExtension(RiffTestImage::formatPayload(2, 1, 8000, 8, 4), {4, 0}), badPredictor),
            "'n': DecodeMsAdpcm: block names a predictor coefficient index out of range."},
        {"IMA, 3 channels", wavOf(RiffTestImage::formatPayload(0x11, 3, 8000, 36, 4), std::vector<std::uint8_t>(36)),
            "'n': DecodeImaAdpcm: only one or two channels can be decoded."},
        {"reader error passes once", RiffTestImage().pcm16Format(1).bytes(), "'n': no audio data."},
        {"rate beyond 32 bits signed", wavOf(RiffTestImage::formatPayload(1, 1, 0x80000000u, 2, 16), eightBytes),
            "'n': the sample rate 2147483648 is out of range."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decoderError(c.image), c.message) << c.what;
    }
}

TEST(WavDecoder, TheSamplerLoopMustEndWithinTheDecodedFrames)
{
    // Ten mono 16-bit frames; the loop's end is its last frame, inclusive.
    struct Case {
        std::uint32_t start;
        std::uint32_t end;
        const char* message;
    };
    const Case cases[] = {
        {0, 9, nullptr},
        {9, 9, nullptr},
        {5, 10, "'n': the sampler loop (start 5, length 6) runs past the 10 decoded frames."},
        {10, 10, "'n': the sampler loop (start 10, length 1) runs past the 10 decoded frames."},
        {0xFFFFFFF0u, 0xFFFFFFFEu, "'n': the sampler loop (start 4294967280, length 15) runs past the 10 decoded frames."},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> image = RiffTestImage()
                                                    .pcm16Format(1)
                                                    .chunk("data", std::vector<std::uint8_t>(20, 1))
                                                    .chunk("smpl", RiffTestImage::samplerPayload(1, c.start, c.end))
                                                    .bytes();
        if (c.message == nullptr) {
            EXPECT_EQ(DecodeWavToPcm16(image, "n").frames, 10u) << c.start << " to " << c.end;
        } else {
            EXPECT_EQ(decoderError(image), c.message);
        }
    }
}

}  // namespace
