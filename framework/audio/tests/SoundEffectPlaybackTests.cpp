#include "framework/audio/FireAndForgetPlayback.h"
#include "framework/audio/MixerLock.h"
#include "framework/audio/SoundEffect.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/tests/SoundMixFixture.h"
#include "framework/audio/tests/ThrownMessage.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::Audio::AudioChannels;
using Microsoft::Xna::Framework::Audio::SoundEffect;
using namespace VRA::Internal::Audio;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

class FireAndForgetTest : public Testing::SoundMixFixture {
protected:
    void SetUp() override
    {
        SoundMixFixture::SetUp();
        VRA::Internal::FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(true);
    }
    SoundEffect MakeShort() { return SoundEffect(Pcm16({8192, 16384}), 8000, AudioChannels::Mono); }
};

TEST_F(FireAndForgetTest, PlayBeforeTheFirstUpdateThrowsEvenWhenDisposed)
{
    SoundEffect sound = MakeShort();
    sound.Dispose();
    VRA::Internal::FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(false);
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>([&] { sound.Play(); }).rfind(
                  "FrameworkDispatcher.Update has not been called.", 0),
              0u);
    VRA::Internal::FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(true);
    EXPECT_THROW(sound.Play(), System::ObjectDisposedException);
}

TEST_F(FireAndForgetTest, ArgumentsAndSilentSounds)
{
    SoundEffect sound = MakeShort();
    EXPECT_THROW(sound.Play(1.5f, 0.0f, 0.0f), System::ArgumentOutOfRangeException);
    EXPECT_THROW(sound.Play(1.0f, -1.5f, 0.0f), System::ArgumentOutOfRangeException);
    EXPECT_THROW(sound.Play(1.0f, 0.0f, 2.0f), System::ArgumentOutOfRangeException);
    SoundEffect silent{std::string()};
    EXPECT_FALSE(silent.Play());
}

TEST_F(FireAndForgetTest, FullLeftPanSendsTheAverageLeft)
{
    SoundEffect sound = MakeShort();
    ASSERT_TRUE(sound.Play(1.0f, 0.0f, -1.0f));
    EXPECT_EQ(Pull(3), (std::vector<float>{0.25f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(FireAndForgetTest, FinishedVoicesAreFreedByTheNextPlay)
{
    SoundEffect sound = MakeShort();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(sound.Play(0.01f, 0.0f, 0.0f));
    }
    EXPECT_EQ(sound.GetFireAndForgetVoiceCountForTests(), 100);
    Pull(4);
    EXPECT_EQ(sound.GetFireAndForgetVoiceCountForTests(), 0);
    EXPECT_EQ(GetPendingVoiceCleanupCountForTests(), 100);
    ASSERT_TRUE(sound.Play());
    EXPECT_EQ(GetPendingVoiceCleanupCountForTests(), 0);
    EXPECT_EQ(GetLiveFireAndForgetVoiceCountForTests(), 1);
}

TEST_F(FireAndForgetTest, VoiceLimitEndsTheOldestVoiceFirst)
{
    SoundEffect first(Pcm16({8192, 8192}), 8000, AudioChannels::Mono);
    SoundEffect rest(Pcm16({0, 0}), 8000, AudioChannels::Mono);
    ASSERT_TRUE(first.Play());
    for (int i = 1; i < kMaxFireAndForgetVoices; ++i) {
        ASSERT_TRUE(rest.Play());
    }
    EXPECT_EQ(GetLiveFireAndForgetVoiceCountForTests(), kMaxFireAndForgetVoices);
    ASSERT_TRUE(rest.Play());
    EXPECT_EQ(GetLiveFireAndForgetVoiceCountForTests(), kMaxFireAndForgetVoices);
    EXPECT_EQ(first.GetFireAndForgetVoiceCountForTests(), 0);
    // The oldest voice, the only audible one, was ended.
    EXPECT_EQ(Pull(1), (std::vector<float>{0.0f, 0.0f}));
}

TEST_F(FireAndForgetTest, DisposeStopsVoicesAtOnce)
{
    SoundEffect sound = MakeShort();
    ASSERT_TRUE(sound.Play());
    ASSERT_TRUE(sound.Play());
    sound.Dispose();
    EXPECT_EQ(GetLiveFireAndForgetVoiceCountForTests(), 0);
    EXPECT_EQ(GetPendingVoiceCleanupCountForTests(), 0);
    EXPECT_EQ(Pull(1), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_THROW(sound.Play(), System::ObjectDisposedException);
}

// A RIFF WAVE image of 16-bit PCM with optional extra chunks after the data.
std::vector<std::uint8_t> WaveImage(int rate, int channels, int bits, const std::vector<std::uint8_t>& samples,
                                    const std::vector<std::uint8_t>& extraChunks = {}, int formatSize = 16,
                                    int extraSize = 0)
{
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    put32(0);
    tag("WAVE");
    tag("fmt ");
    put32(static_cast<std::uint32_t>(formatSize));
    const int blockAlign = channels * bits / 8;
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * blockAlign));
    put16(static_cast<std::uint16_t>(blockAlign));
    put16(static_cast<std::uint16_t>(bits));
    if (formatSize >= 18) {
        put16(static_cast<std::uint16_t>(extraSize));
    }
    tag("data");
    put32(static_cast<std::uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    if (samples.size() % 2 != 0) {
        out.push_back(0);
    }
    out.insert(out.end(), extraChunks.begin(), extraChunks.end());
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    }
    return out;
}

std::vector<std::uint8_t> SmplChunk(std::uint32_t start, std::uint32_t end)
{
    std::vector<std::uint8_t> data(68, 0);
    std::copy_n("smpl", 4, data.begin());
    data[4] = 60;
    data[8 + 28] = 1;
    for (int i = 0; i < 4; ++i) {
        data[8 + 44 + i] = static_cast<std::uint8_t>(start >> (8 * i));
        data[8 + 48 + i] = static_cast<std::uint8_t>(end >> (8 * i));
    }
    return data;
}

class SoundStreamTest : public Testing::SoundMixFixture {
protected:
    static std::unique_ptr<SoundEffect> FromBytes(const std::vector<std::uint8_t>& image)
    {
        std::istringstream stream(std::string(image.begin(), image.end()));
        return std::unique_ptr<SoundEffect>(SoundEffect::FromStream(stream));
    }
    static std::unique_ptr<SoundEffect> FromFrameworkStream(const std::vector<std::uint8_t>& image)
    {
        System::IO::MemoryStream stream(image.data(), static_cast<int>(image.size()), false);
        return std::unique_ptr<SoundEffect>(SoundEffect::FromStream(stream));
    }
};

TEST_F(SoundStreamTest, SmplLoopEndIsInclusiveInBothForms)
{
    const std::vector<std::uint8_t> samples(400 * 2, 0);
    const struct {
        const char* name;
        std::uint32_t start;
        std::uint32_t end;
        std::int32_t loopStart;
        std::int32_t loopLength;
    } cases[] = {
        {"100 to 300", 100, 300, 100, 201},
        {"whole sound", 0, 399, 0, 400},
        {"end at frames", 0, 400, 0, 400},
        {"end past frames", 10, 5000, 0, 400},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto image = WaveImage(8000, 1, 16, samples, SmplChunk(test.start, test.end));
        const auto fromBytes = FromBytes(image);
        const auto fromFramework = FromFrameworkStream(image);
        // The byte form knows no region without a loop: it keeps 0, 0 then.
        const bool bytesHasLoop = test.loopLength != 400 || (test.start == 0 && test.end == 399);
        EXPECT_EQ(fromBytes->getLoopStart(), bytesHasLoop ? test.loopStart : 0);
        EXPECT_EQ(fromBytes->getLoopLength(), bytesHasLoop ? test.loopLength : 0);
        EXPECT_EQ(fromFramework->getLoopStart(), test.loopStart);
        EXPECT_EQ(fromFramework->getLoopLength(), test.loopLength);
    }
}

TEST_F(SoundStreamTest, ByteStreamErrorsAndSizeLimit)
{
    std::istringstream empty;
    EXPECT_EQ(thrownMessage<System::NotSupportedException>([&] { SoundEffect::FromStream(empty); }),
              "SoundEffect::FromStream: empty stream");
    std::istringstream garbage(std::string(64, 'x'));
    EXPECT_EQ(thrownMessage<System::NotSupportedException>([&] { SoundEffect::FromStream(garbage); })
                  .rfind("SoundEffect::FromStream: audio decode failed: ", 0),
              0u);
    std::istringstream huge(std::string(64 * 1024 * 1024 + 1, '\0'));
    EXPECT_EQ(thrownMessage<System::NotSupportedException>([&] { SoundEffect::FromStream(huge); }),
              "SoundEffect::FromStream: the stream is larger than the 64 MiB limit");
}

TEST_F(SoundStreamTest, FrameworkStreamAcceptsOnlyPlainPcm)
{
    const std::string invalid = "Ensure that the specified stream contains valid PCM mono or stereo wave data.";
    const std::vector<std::uint8_t> two(4, 0);
    auto badSize = WaveImage(8000, 1, 16, two);
    badSize[4] += 1;
    auto truncatedData = WaveImage(8000, 1, 16, two);
    truncatedData[40] = 100;
    const struct {
        const char* name;
        std::vector<std::uint8_t> image;
        std::string message;
    } cases[] = {
        {"96 kHz", WaveImage(96000, 1, 16, two), invalid},
        {"24-bit", WaveImage(44100, 1, 24, std::vector<std::uint8_t>(6, 0)), invalid},
        {"riff size", badSize, "The stream is not a RIFF wave file."},
        {"data past the end", truncatedData, invalid},
        {"extra size 2", WaveImage(8000, 1, 16, two, {}, 18, 2), "An unexpected error has occurred."},
        {"extra size 0", WaveImage(8000, 1, 16, two, {}, 18, 0), "<nothing thrown>"},
        {"odd trailing chunk", WaveImage(8000, 1, 16, two, {'j', 'u', 'n', 'k', 3, 0, 0, 0, 1, 2, 3}),
         "<nothing thrown>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(thrownMessage<System::SystemException>([&] { FromFrameworkStream(test.image); }), test.message);
    }
}

TEST_F(SoundStreamTest, EightBitSamplesBecomeSixteenBit)
{
    const auto sound = FromFrameworkStream(WaveImage(8000, 1, 8, {128, 255, 0, 192}));
    EXPECT_EQ(sound->getDurationProperty().getTicksProperty(), 10000);
    VRA::Internal::FrameworkUpdates::SetUpdateCalledAtLeastOnceForTests(true);
    ASSERT_TRUE(sound->Play());
    EXPECT_EQ(Pull(4), (std::vector<float>{0.0f, 0.0f, 32512 / 32768.0f, 32512 / 32768.0f, -1.0f, -1.0f, 0.5f,
                                           0.5f}));
}

}  // namespace
