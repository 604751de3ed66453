#include "framework/audio/mixer/AudioDecoder.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/tests/MixerTestSupport.h"
#include "framework/audio/mixer/tests/TestWaveImage.h"

#include <FLAC/stream_encoder.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace MixTest;

namespace {

std::vector<float> DecodeAll(AudioDecoder& decoder)
{
    std::vector<float> all;
    std::vector<float> block(256 * static_cast<std::size_t>(decoder.Channels()));
    while (const std::size_t frames = decoder.ReadFrames(block)) {
        all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(frames * decoder.Channels()));
    }
    return all;
}

struct WavSampleCase {
    const char* name;
    std::uint16_t tag;
    std::uint16_t bits;
    std::vector<std::uint8_t> data;
    std::vector<float> expected;
};

TEST(WavPcmDecoder, DecodesEveryPlainEncoding)
{
    const std::vector<WavSampleCase> cases = {
        {"8-bit unsigned", 1, 8, {0, 128, 255}, {-1.0f, 0.0f, 0.9921875f}},
        {"16-bit", 1, 16, {0x00, 0x80, 0x00, 0x40, 0xFF, 0xFF}, {-1.0f, 0.5f, -1.0f / 32768.0f}},
        {"24-bit", 1, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}, {-1.0f, 0.5f}},
        {"32-bit", 1, 32, {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0}, {0.5f, -0.5f}},
        {"float", 3, 32, {0x00, 0x00, 0x40, 0x3F}, {0.75f}},
    };
    for (const WavSampleCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::byte> image = TestWaveImage().Format(test.tag, 1, 8000, test.bits).Data(test.data).Bytes();
        const auto decoder = OpenAudioDecoder(image);
        ASSERT_NE(decoder, nullptr) << MixError::Get();
        EXPECT_EQ(decoder->SampleRate(), 8000);
        EXPECT_EQ(decoder->FrameCount(), static_cast<std::int64_t>(test.expected.size()));
        EXPECT_EQ(DecodeAll(*decoder), test.expected);
    }
}

TEST(WavPcmDecoder, ReadsTheExtensibleFormatAndSkipsOtherChunks)
{
    std::vector<std::uint8_t> fmt;
    TestWaveImage::U16(fmt, 0xFFFE);
    TestWaveImage::U16(fmt, 2);
    TestWaveImage::U32(fmt, 44100);
    TestWaveImage::U32(fmt, 44100 * 4);
    TestWaveImage::U16(fmt, 4);
    TestWaveImage::U16(fmt, 16);
    TestWaveImage::U16(fmt, 22);
    TestWaveImage::U16(fmt, 16);
    TestWaveImage::U32(fmt, 3);
    TestWaveImage::U16(fmt, 1);  // the sub-format GUID begins with the PCM tag
    fmt.resize(40, 0);
    const std::vector<std::byte> image =
        TestWaveImage().Chunk("LIST", {1, 2, 3}).Chunk("fmt ", fmt).Data({0x00, 0x40, 0x00, 0xC0}).Bytes();
    const auto decoder = OpenAudioDecoder(image);
    ASSERT_NE(decoder, nullptr) << MixError::Get();
    EXPECT_EQ(decoder->Channels(), 2);
    EXPECT_EQ(DecodeAll(*decoder), (std::vector<float>{0.5f, -0.5f}));
}

TEST(WavPcmDecoder, DataChunkLongerThanTheImageIsCutToWholeFrames)
{
    const std::vector<std::byte> image =
        TestWaveImage().Format(1, 2, 8000, 16).Chunk("data", {0x00, 0x40, 0x00, 0x40, 0x00, 0x20}, 4000).Bytes();
    const auto decoder = OpenAudioDecoder(image);
    ASSERT_NE(decoder, nullptr) << MixError::Get();
    EXPECT_EQ(decoder->FrameCount(), 1);
    EXPECT_EQ(DecodeAll(*decoder), (std::vector<float>{0.5f, 0.5f}));
}

TEST(WavPcmDecoder, RefusesWhatItCannotPlay)
{
    struct BadCase {
        const char* name;
        std::vector<std::byte> image;
    };
    const std::vector<BadCase> cases = {
        {"ADPCM", TestWaveImage().Format(2, 1, 8000, 4).Data({0, 0}).Bytes()},
        {"no channels", TestWaveImage().Format(1, 0, 8000, 16).Data({0, 0}).Bytes()},
        {"nine channels", TestWaveImage().Format(1, 9, 8000, 16).Data({0, 0}).Bytes()},
        {"no rate", TestWaveImage().Format(1, 1, 0, 16).Data({0, 0}).Bytes()},
        {"wrong block size", TestWaveImage().FormatWithBlock(1, 2, 8000, 16, 2).Data({0, 0}).Bytes()},
        {"short format chunk", TestWaveImage().Chunk("fmt ", {1, 0, 1, 0, 0x40, 0x1F}).Data({0, 0}).Bytes()},
        {"no data chunk", TestWaveImage().Format(1, 1, 8000, 16).Bytes()},
        {"no format chunk", TestWaveImage().Data({0, 0}).Bytes()},
    };
    for (const BadCase& test : cases) {
        SCOPED_TRACE(test.name);
        MixError::Clear();
        EXPECT_EQ(OpenAudioDecoder(test.image), nullptr);
        EXPECT_EQ(MixError::Get().rfind("WAV: ", 0), 0u) << MixError::Get();
    }
}

TEST(AudioDecoderChoice, UnknownImagesAreRefusedByName)
{
    const std::vector<std::byte> text = {std::byte{'h'}, std::byte{'i'}, std::byte{'!'}, std::byte{0}};
    EXPECT_EQ(OpenAudioDecoder(text), nullptr);
    EXPECT_EQ(MixError::Get(), "unrecognised audio format");
    EXPECT_EQ(OpenAudioDecoder({}), nullptr);
}

std::vector<std::byte> ReadFixture(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "fixtures";
    std::ifstream in(folder / name, std::ios::binary);
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(raw.size());
    std::memcpy(bytes.data(), raw.data(), raw.size());
    return bytes;
}

// The fixture holds 0.1 s of a 441 Hz sine, left at 0.5 and right at 0.25.
TEST(VorbisDecoder, DecodesTheToneAndSeeksToAFrame)
{
    const std::vector<std::byte> image = ReadFixture("tone-441hz-22050-stereo.ogg");
    ASSERT_FALSE(image.empty());
    const auto decoder = OpenAudioDecoder(image);
    ASSERT_NE(decoder, nullptr) << MixError::Get();
    EXPECT_EQ(decoder->Channels(), 2);
    EXPECT_EQ(decoder->SampleRate(), 22050);
    EXPECT_EQ(decoder->FrameCount(), 2205);
    const std::vector<float> all = DecodeAll(*decoder);
    ASSERT_EQ(all.size(), 2 * 2205u);
    // A quarter period in: the crest.
    EXPECT_NEAR(all[2 * 12], 0.5f, 0.05f);
    EXPECT_NEAR(all[2 * 12 + 1], 0.25f, 0.05f);

    ASSERT_TRUE(decoder->SeekFrame(1000));
    std::vector<float> afterSeek(2 * 8);
    ASSERT_EQ(decoder->ReadFrames(afterSeek), 8u);
    for (std::size_t i = 0; i < afterSeek.size(); ++i) {
        EXPECT_NEAR(afterSeek[i], all[2 * 1000 + i], 1e-6f) << i;
    }
}

TEST(VorbisDecoder, RefusesADamagedStream)
{
    std::vector<std::byte> image = ReadFixture("tone-441hz-22050-stereo.ogg");
    image.resize(40);
    EXPECT_EQ(OpenAudioDecoder(image), nullptr);
    EXPECT_EQ(MixError::Get().rfind("Ogg Vorbis: ", 0), 0u);
}

void PutU32At(std::vector<std::byte>& image, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        image[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(value >> (8 * i));
    }
}

// Lengths in the comment header that point past its end once crashed the
// decoder when it freed what it had never allocated.
TEST(VorbisDecoder, RefusesCommentLengthsBeyondTheirPacket)
{
    const std::vector<std::byte> original = ReadFixture("tone-441hz-22050-stereo.ogg");
    const std::string marker = "\x03vorbis";
    const auto found = std::search(original.begin(), original.end(), marker.begin(), marker.end(),
                                   [](std::byte a, char b) { return a == static_cast<std::byte>(b); });
    ASSERT_NE(found, original.end());
    const std::size_t packet = static_cast<std::size_t>(found - original.begin());
    const std::uint32_t vendorLength = std::to_integer<std::uint32_t>(original[packet + 7]) |
                                       (std::to_integer<std::uint32_t>(original[packet + 8]) << 8);
    const std::vector<std::pair<std::size_t, std::uint32_t>> damages = {
        {packet + 7, 0xFFFFFFFFu},                      // vendor length
        {packet + 11 + vendorLength, 0x7FFFFFFFu},      // comment count
        {packet + 15 + vendorLength, 0x00100000u},      // first comment's length
    };
    for (const auto& [offset, value] : damages) {
        std::vector<std::byte> image = original;
        PutU32At(image, offset, value);
        EXPECT_EQ(OpenAudioDecoder(image), nullptr);
        EXPECT_EQ(MixError::Get(), "Ogg Vorbis: damaged comment header");
    }
}

FLAC__StreamEncoderWriteStatus AppendFlacBytes(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes,
                                               uint32_t, uint32_t, void* data)
{
    auto* out = static_cast<std::vector<std::byte>*>(data);
    const auto* first = reinterpret_cast<const std::byte*>(buffer);
    out->insert(out->end(), first, first + bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

// A stereo 16-bit FLAC image of `frames` frames: left i * 8, right -i * 8.
std::vector<std::byte> EncodeFlacRamp(unsigned frames)
{
    std::vector<std::byte> image;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, 2);
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, 8000);
    FLAC__stream_encoder_set_blocksize(encoder, 1152);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, frames);
    FLAC__stream_encoder_init_stream(encoder, AppendFlacBytes, nullptr, nullptr, nullptr, &image);
    std::vector<FLAC__int32> samples;
    for (unsigned i = 0; i < frames; ++i) {
        samples.push_back(static_cast<FLAC__int32>(i * 8));
        samples.push_back(-static_cast<FLAC__int32>(i * 8));
    }
    FLAC__stream_encoder_process_interleaved(encoder, samples.data(), frames);
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);
    return image;
}

TEST(FlacDecoder, DecodesExactlyAndSeeksAcrossBlocks)
{
    const std::vector<std::byte> image = EncodeFlacRamp(3000);
    const auto decoder = OpenAudioDecoder(image);
    ASSERT_NE(decoder, nullptr) << MixError::Get();
    EXPECT_EQ(decoder->Channels(), 2);
    EXPECT_EQ(decoder->SampleRate(), 8000);
    EXPECT_EQ(decoder->FrameCount(), 3000);
    const std::vector<float> all = DecodeAll(*decoder);
    ASSERT_EQ(all.size(), 6000u);
    for (unsigned i : {0u, 1u, 1151u, 1152u, 2999u}) {
        EXPECT_EQ(all[2 * i], static_cast<float>(i * 8) / 32768.0f) << i;
        EXPECT_EQ(all[2 * i + 1], -static_cast<float>(i * 8) / 32768.0f) << i;
    }
    ASSERT_TRUE(decoder->SeekFrame(2000));
    std::vector<float> afterSeek(2);
    ASSERT_EQ(decoder->ReadFrames(afterSeek), 1u);
    EXPECT_EQ(afterSeek[0], 2000.0f * 8.0f / 32768.0f);
    ASSERT_TRUE(decoder->SeekFrame(3000));
    EXPECT_EQ(decoder->ReadFrames(afterSeek), 0u);
}

// Silent MPEG-1 layer III frames: 128 kbit/s, 44.1 kHz, mono, side
// information all zero, 417 bytes each.
std::vector<std::byte> SilentMp3(int frameCount)
{
    std::vector<std::byte> image;
    for (int i = 0; i < frameCount; ++i) {
        std::vector<std::byte> frame(417, std::byte{0});
        frame[0] = std::byte{0xFF};
        frame[1] = std::byte{0xFB};
        frame[2] = std::byte{0x90};
        frame[3] = std::byte{0xC0};
        image.insert(image.end(), frame.begin(), frame.end());
    }
    return image;
}

TEST(Mp3Decoder, DecodesSilentFramesWithTheirFormat)
{
    const std::vector<std::byte> image = SilentMp3(12);
    const auto decoder = OpenAudioDecoder(image);
    ASSERT_NE(decoder, nullptr) << MixError::Get();
    EXPECT_EQ(decoder->Channels(), 1);
    EXPECT_EQ(decoder->SampleRate(), 44100);
    const std::vector<float> all = DecodeAll(*decoder);
    EXPECT_GE(all.size(), 10u * 1152u);
    EXPECT_EQ(static_cast<std::int64_t>(all.size()), decoder->FrameCount());
    for (float sample : all) {
        ASSERT_EQ(sample, 0.0f);
    }
    ASSERT_TRUE(decoder->SeekFrame(0));
    EXPECT_EQ(DecodeAll(*decoder).size(), all.size());
}

// A file in a folder of its own, removed with it.
class TemporaryAudioFile {
public:
    explicit TemporaryAudioFile(const std::vector<std::byte>& bytes)
    {
        folder_ = std::filesystem::temp_directory_path() / ("vra-mixer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / "sound.wav").string();
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TemporaryAudioFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

TEST(MixerLoading, StreamedAndPredecodedFilesPlayTheSameLoops)
{
    std::vector<std::uint8_t> data;
    for (int i = 0; i < 6; ++i) {
        TestWaveImage::U16(data, static_cast<std::uint16_t>(i * 2048));
    }
    const TemporaryAudioFile file(TestWaveImage().Format(1, 1, 8000, 16).Data(data).Bytes());
    std::vector<std::vector<float>> outputs;
    for (bool predecode : {true, false}) {
        auto mixer = FloatMixer(1, 8000);
        MixAudio* audio = mixer->LoadAudio(file.Path(), predecode);
        ASSERT_NE(audio, nullptr) << MixError::Get();
        EXPECT_EQ(audio->IsPredecoded(), predecode);
        EXPECT_EQ(audio->FrameCount(), 6);
        Track* track = mixer->CreateTrack();
        ASSERT_TRUE(track->SetAudio(audio));
        const PlayOptions options{1, true, 2, 5, 1};
        ASSERT_TRUE(track->Play(&options));
        outputs.push_back(GenerateFloats(*mixer, 8));
    }
    EXPECT_EQ(outputs[0], (std::vector<float>{0.0625f, 0.125f, 0.1875f, 0.25f, 0.125f, 0.1875f, 0.25f, 0.0f}));
    EXPECT_EQ(outputs[1], outputs[0]);
}

TEST(MixerLoading, MissingFileNamesThePath)
{
    auto mixer = FloatMixer(1, 8000);
    EXPECT_EQ(mixer->LoadAudio("/nonexistent/vra-sound.ogg", true), nullptr);
    EXPECT_EQ(MixError::Get(), "Couldn't open /nonexistent/vra-sound.ogg");
}

}  // namespace
