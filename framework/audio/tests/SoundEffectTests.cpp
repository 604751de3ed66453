#include "framework/audio/SoundEffect.h"
#include "framework/audio/SoundEffectInstance.h"
#include "framework/audio/tests/SoundMixFixture.h"
#include "framework/audio/tests/ThrownMessage.h"
#include "framework/platform/tests/LogCapture.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::Audio::AudioChannels;
using Microsoft::Xna::Framework::Audio::SoundEffect;
using Microsoft::Xna::Framework::Audio::SoundEffectInstance;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

class SoundEffectTest : public VRA::Internal::Audio::Testing::SoundMixFixture {};

struct PcmArgumentCase {
    const char* name;
    std::size_t bytes;
    int offset;
    int count;
    int rate;
    AudioChannels channels;
    int loopStart;
    int loopLength;
    SoundEffect::RateRange range;
    std::string message;
};

TEST_F(SoundEffectTest, PcmConstructorChecksItsArgumentsInOrder)
{
    using R = SoundEffect::RateRange;
    const std::string frames = "The buffer is empty or not a whole number of sample frames.";
    const std::string offset = "The offset is outside the buffer or not on a sample frame.";
    const std::string count = "The count is outside the buffer or not a whole number of sample frames.";
    const std::string loop = "The loop region lies outside the sound.";
    const std::string rateText = System::ArgumentOutOfRangeException("sampleRate").what();
    const std::string channelText = System::ArgumentOutOfRangeException("channels").what();
    const std::vector<PcmArgumentCase> cases = {
        {"rate 7999", 400, 0, 400, 7999, AudioChannels::Mono, 0, 0, R::Standard, rateText},
        {"rate 48001", 400, 0, 400, 48001, AudioChannels::Mono, 0, 0, R::Standard, rateText},
        {"extended 999", 400, 0, 400, 999, AudioChannels::Mono, 0, 0, R::Extended, rateText},
        {"three channels", 400, 0, 400, 8000, static_cast<AudioChannels>(3), 0, 0, R::Standard, channelText},
        {"6-byte stereo", 6, 0, 6, 8000, AudioChannels::Stereo, 0, 0, R::Standard, frames},
        {"empty", 0, 0, 0, 8000, AudioChannels::Mono, 0, 0, R::Standard, frames},
        {"offset 2 stereo", 400, 2, 4, 8000, AudioChannels::Stereo, 0, 0, R::Standard, offset},
        {"offset at end", 400, 400, 4, 8000, AudioChannels::Stereo, 0, 0, R::Standard, offset},
        {"count 0", 400, 0, 0, 8000, AudioChannels::Mono, 0, 0, R::Standard, count},
        {"count past end", 400, 4, 400, 8000, AudioChannels::Mono, 0, 0, R::Standard, count},
        {"loop 90+20 of 100", 200, 0, 200, 8000, AudioChannels::Mono, 90, 20, R::Standard, loop},
        {"negative loop", 200, 0, 200, 8000, AudioChannels::Mono, -1, 2, R::Standard, loop},
        {"extended 1000", 200, 0, 200, 1000, AudioChannels::Mono, 0, 0, R::Extended, "<nothing thrown>"},
        {"extended 200000", 200, 0, 200, 200000, AudioChannels::Mono, 0, 0, R::Extended, "<nothing thrown>"},
    };
    for (const PcmArgumentCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<std::uint8_t> buffer(test.bytes, 0);
        EXPECT_EQ(thrownMessage<System::ArgumentException>([&] {
                      SoundEffect sound(buffer, test.offset, test.count, test.rate, test.channels, test.loopStart,
                                        test.loopLength, test.range);
                  }),
                  test.message);
    }
    EXPECT_EQ(thrownMessage<System::ArgumentException>(
                  [] { SoundEffect sound(std::vector<std::uint8_t>{}, 8000, AudioChannels::Mono); }),
              "The buffer is empty.");
}

TEST_F(SoundEffectTest, LoopRegionAndStoredDuration)
{
    const std::vector<std::uint8_t> frames100(200, 0);
    const SoundEffect ignoredStart(frames100, 0, 200, 8000, AudioChannels::Mono, 10, 0);
    EXPECT_EQ(ignoredStart.getLoopStart(), 0);
    EXPECT_EQ(ignoredStart.getLoopLength(), 100);
    const SoundEffect kept(frames100, 0, 200, 8000, AudioChannels::Mono, 10, 20);
    EXPECT_EQ(kept.getLoopStart(), 10);
    EXPECT_EQ(kept.getLoopLength(), 20);
    const SoundEffect extended(frames100, 0, 200, 8000, AudioChannels::Mono, 10, 0, SoundEffect::RateRange::Extended);
    EXPECT_EQ(extended.getLoopStart(), 10);
    EXPECT_EQ(extended.getLoopLength(), 0);
    // No stored duration: the decoded one, exactly 100 frames at 8000 Hz.
    EXPECT_EQ(extended.getDurationProperty().getTicksProperty(), 125000);

    const SoundEffect oneSecond(std::vector<std::uint8_t>(88200, 0), 44100, AudioChannels::Mono);
    EXPECT_EQ(oneSecond.getDurationProperty().getTicksProperty(), 10000000);
    const SoundEffect oneFrame(std::vector<std::uint8_t>(2, 0), 44100, AudioChannels::Mono);
    EXPECT_EQ(oneFrame.getDurationProperty().getTicksProperty(), 0);
}

TEST_F(SoundEffectTest, SuspiciousBuffersWarnButStillBuild)
{
    std::vector<std::uint8_t> ogg(64, 0);
    std::copy_n("OggS", 4, ogg.begin());
    std::vector<std::uint8_t> flat(1024);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        flat[i] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::uint8_t> short254(254);
    for (std::size_t i = 0; i < short254.size(); ++i) {
        short254[i] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::uint8_t> sevenBits(1024);
    for (std::size_t i = 0; i < sevenBits.size(); ++i) {
        sevenBits[i] = static_cast<std::uint8_t>(i % 128);
    }
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string start;
    } cases[] = {
        {"ogg", ogg, "[WARN][AUDIO] [SoundEffect] Warning: raw PCM buffer starts with a Ogg signature"},
        {"8 bits of entropy", flat, "[WARN][AUDIO] [SoundEffect] Warning: raw PCM buffer has implausibly high"},
        {"254 bytes", short254, ""},
        {"7 bits of entropy", sevenBits, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const VraTest::LogCapture log;
        const SoundEffect sound(test.bytes, 8000, AudioChannels::Mono);
        EXPECT_NE(sound.getNativeAudioHandle(), nullptr);
        if (test.start.empty()) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].rfind(test.start, 0), 0u) << log.Lines()[0];
        }
    }
}

TEST_F(SoundEffectTest, PathConstructor)
{
    const SoundEffect silent{std::string()};
    EXPECT_EQ(silent.getNativeAudioHandle(), nullptr);
    EXPECT_EQ(silent.getDurationProperty().getTicksProperty(), 0);
    const std::string message =
        thrownMessage<System::NotSupportedException>([] { SoundEffect sound(std::string("/no/such/sound.wav")); });
    EXPECT_EQ(message.rfind("Failed to load sound: /no/such/sound.wav \u2014 ", 0), 0u) << message;
}

TEST_F(SoundEffectTest, SampleSizeAndDurationConversions)
{
    EXPECT_EQ(SoundEffect::GetSampleDuration(176400, 44100, AudioChannels::Stereo).getTicksProperty(), 10000000);
    EXPECT_EQ(SoundEffect::GetSampleDuration(0, 44100, AudioChannels::Stereo).getTicksProperty(), 0);
    EXPECT_EQ(SoundEffect::GetSampleSizeInBytes(System::TimeSpan::FromMilliseconds(1), 44100, AudioChannels::Stereo),
              176);
    EXPECT_EQ(SoundEffect::GetSampleSizeInBytes(System::TimeSpan::FromMilliseconds(22), 22050, AudioChannels::Stereo),
              1944);
    EXPECT_EQ(thrownMessage<System::ArgumentException>(
                  [] { SoundEffect::GetSampleDuration(-1, 44100, AudioChannels::Mono); }),
              System::ArgumentException("Buffer size cannot be negative.", "sizeInBytes").what());
    EXPECT_EQ(thrownMessage<System::ArgumentOutOfRangeException>([] {
                  SoundEffect::GetSampleSizeInBytes(System::TimeSpan(-1), 44100, AudioChannels::Mono);
              }),
              System::ArgumentOutOfRangeException("duration").what());
    EXPECT_EQ(thrownMessage<System::ArgumentOutOfRangeException>([] {
                  SoundEffect::GetSampleSizeInBytes(System::TimeSpan::FromSeconds(100000), 48000,
                                                    AudioChannels::Stereo);
              }),
              System::ArgumentOutOfRangeException("duration").what());
}

TEST_F(SoundEffectTest, StaticTuningRanges)
{
    SoundEffect::setDistanceScaleProperty(0.0f);
    EXPECT_EQ(SoundEffect::getDistanceScaleProperty(), std::numeric_limits<float>::denorm_min());
    EXPECT_THROW(SoundEffect::setDistanceScaleProperty(-1.0f), System::ArgumentOutOfRangeException);
    SoundEffect::setDistanceScaleProperty(1.0f);
    EXPECT_THROW(SoundEffect::setSpeedOfSoundProperty(0.0f), System::ArgumentOutOfRangeException);
    EXPECT_THROW(SoundEffect::setDopplerScaleProperty(std::numeric_limits<float>::quiet_NaN()),
                 System::ArgumentOutOfRangeException);
    EXPECT_THROW(SoundEffect::setMasterVolumeProperty(1.5f), System::ArgumentOutOfRangeException);
    EXPECT_EQ(SoundEffect::getMasterVolumeProperty(), 1.0f);
}

TEST_F(SoundEffectTest, DisposalKeepsTheDurationAndDisposesInstances)
{
    SoundEffect sound(std::vector<std::uint8_t>(16000, 0), 8000, AudioChannels::Mono);
    SoundEffectInstance first = sound.CreateInstance();
    SoundEffectInstance second = sound.CreateInstance();
    EXPECT_EQ(sound.GetLiveInstanceCountInternal(), 2);
    second.Dispose();
    EXPECT_EQ(sound.GetLiveInstanceCountInternal(), 1);
    sound.Dispose();
    sound.Dispose();
    EXPECT_TRUE(first.getIsDisposedProperty());
    EXPECT_EQ(sound.getDurationProperty().getTicksProperty(), 10000000);
    EXPECT_EQ(thrownMessage<System::ObjectDisposedException>([&] { sound.CreateInstance(); }),
              System::ObjectDisposedException("SoundEffect").what());
    EXPECT_THROW(sound.setNameProperty("x"), System::ObjectDisposedException);
    SoundEffect moved(std::move(sound));
    sound.Dispose();
}

TEST_F(SoundEffectTest, NameAndTypeName)
{
    SoundEffect sound(std::vector<std::uint8_t>(4, 0), 8000, AudioChannels::Mono);
    EXPECT_THROW(sound.setNameProperty(std::string()), System::ArgumentNullException);
    sound.setNameProperty("jump");
    EXPECT_EQ(sound.getNameProperty(), "jump");
    EXPECT_EQ(sound.GetTypeName(), "Microsoft.Xna.Framework.Audio.SoundEffect");
}

TEST_F(SoundEffectTest, DetachedSoundOutlivesItsContentRecord)
{
    SoundEffect sound(std::vector<std::uint8_t>(400, 0), 8000, AudioChannels::Mono);
    std::shared_ptr<System::IDisposable> record = sound.GetContentDisposalRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(sound.GetContentDisposalRecord(), record);
    sound.DetachContentOwnership();
    record->Dispose();
    record.reset();
    EXPECT_FALSE(sound.getIsDisposedProperty());
    EXPECT_NE(sound.getNativeAudioHandle(), nullptr);

}

}  // namespace
