#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerBufferCallback.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerStream.h"
#include "framework/audio/MixerTrack.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/platform/tests/LogCapture.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using namespace VRA::Internal::Audio;

namespace {

// Each test gets a fresh mixer whose device no longer pulls, so that only the
// test generates.
class MixerEngineTest : public ::testing::Test {
protected:
    void UseFormat(const MixerFormat& format)
    {
        DestroyMixer();
        SetMixerSpecOverrideForTests(format);
        ASSERT_NE(GetMixer(), nullptr);
        StopMixerDeviceForTests();
    }
    void TearDown() override
    {
        DestroyMixer();
        ClearMixerSpecOverrideForTests();
    }

    static std::vector<float> PullFloats(std::size_t samples)
    {
        std::vector<float> out(samples, -9.0f);
        GetMixerBufferCallbackForTests()->FillBuffer(std::as_writable_bytes(std::span<float>(out)), samples);
        return out;
    }
};

std::string CreationFailure()
{
    try {
        GetMixer();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "created";
}

TEST_F(MixerEngineTest, LogsTheRequestedAndApplicationFormatsOnce)
{
    DestroyMixer();
    const VraTest::LogCapture log;
    UseFormat(MixerFormat{48000, 1, 1});
    EXPECT_EQ(GetMixer(), GetMixer());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[INFO][AUDIO] [AudioMixer] Requested format=0x1 channels=1 "
                                                    "freq=48000; application format=0x8120 channels=1 freq=48000"});
    EXPECT_EQ(GetMixerSampleRate(), 48000);
}

TEST_F(MixerEngineTest, InvalidOverridesLeaveNoMixer)
{
    const std::vector<std::pair<MixerFormat, std::string>> cases = {
        {MixerFormat{44100, 0, 0}, "invalid mixer format"},
        {MixerFormat{44100, 256, 0}, "invalid mixer format"},
        {MixerFormat{0, 2, 0}, "invalid mixer format"},
        {MixerFormat{44100, 2, 2}, "unsupported mixer sample format"},
    };
    for (const auto& [format, text] : cases) {
        DestroyMixer();
        SetMixerSpecOverrideForTests(format);
        EXPECT_EQ(CreationFailure(), text);
        EXPECT_FALSE(TryEnsureMixer());
    }
}

TEST_F(MixerEngineTest, DestroyRaisesTheGenerationOnceAndResetsTheCounters)
{
    DestroyMixer();
    const std::uint64_t before = GetMixerGeneration();
    DestroyMixer();
    EXPECT_EQ(GetMixerGeneration(), before);
    UseFormat(MixerFormat{44100, 2, 0});
    std::vector<std::byte> buffer(4096);
    GetMixerBufferCallbackForTests()->FillBuffer(buffer, 2048);
    GetMixerBufferCallbackForTests()->FillBuffer(buffer, 1);
    EXPECT_EQ(GetMixerGeneratedByteCount(), 4096u);
    EXPECT_TRUE(HasMixerOutputError());
    DestroyMixer();
    EXPECT_EQ(GetMixerGeneration(), before + 1);
    EXPECT_EQ(GetMixerGeneratedByteCount(), 0u);
    EXPECT_FALSE(HasMixerOutputError());
}

struct FillCase {
    const char* name;
    std::size_t bytes;
    std::uint64_t samples;
    bool error;
    std::uint64_t counted;
};

TEST_F(MixerEngineTest, FillBufferServesWholeFramesAndSilencesEveryFailure)
{
    const std::vector<FillCase> cases = {
        {"8192 frames in eight pieces", 32768, 16384, false, 32768},
        {"empty", 0, 0, false, 0},
        {"sample count disagrees", 4096, 1024, true, 0},
        {"partial frame", 4098, 2049, true, 0},
    };
    for (const FillCase& test : cases) {
        SCOPED_TRACE(test.name);
        UseFormat(MixerFormat{44100, 2, 0});
        std::vector<std::byte> buffer(test.bytes, std::byte{0x55});
        GetMixerBufferCallbackForTests()->FillBuffer(buffer, test.samples);
        EXPECT_EQ(HasMixerOutputError(), test.error);
        EXPECT_EQ(GetMixerGeneratedByteCount(), test.counted);
        for (std::byte value : buffer) {
            ASSERT_EQ(value, std::byte{0});
        }
    }
}

TEST_F(MixerEngineTest, MixerErrorHasAFallbackText)
{
    VRA::Audio::Mix::MixError::Clear();
    EXPECT_EQ(GetMixerError(), "unknown mixer error");
}

std::shared_ptr<MixerAudio> LoadFloatRamp(int frames)
{
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i) / 16.0f);
    }
    return LoadMixerRawAudio(std::as_bytes(std::span<const float>(samples)), MixerFormat{8000, 1, 1});
}

std::vector<float> RampFrames(std::initializer_list<int> frames)
{
    std::vector<float> values;
    for (int frame : frames) {
        values.push_back(static_cast<float>(frame) / 16.0f);
    }
    return values;
}

void CountStops(void* userData, MixerTrack*)
{
    ++*static_cast<int*>(userData);
}

TEST_F(MixerEngineTest, LoopRegionPlaysItsTailOnceAndReportsOneStop)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(6);
    ASSERT_NE(audio, nullptr) << GetMixerError();
    EXPECT_EQ(GetMixerAudioFormat(audio.get()), (MixerFormat{8000, 1, 1}));
    EXPECT_EQ(GetMixerAudioDuration(audio.get()), 6);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    int stops = 0;
    SetMixerTrackStoppedCallback(track, CountStops, &stops);
    MixerPlayOptions options;
    options.loops = 2;
    options.playTail = true;
    options.haltWhenExhausted = true;
    options.hasLoopStart = true;
    options.loopStartFrame = 1;
    options.hasMaxFrame = true;
    options.maxFrame = 3;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    std::vector<float> expected = RampFrames({0, 1, 2, 1, 2, 1, 2, 3, 4, 5});
    expected.push_back(0.0f);
    EXPECT_EQ(PullFloats(expected.size()), expected);
    EXPECT_EQ(stops, 1);
    DestroyMixerTrack(track);
}

TEST_F(MixerEngineTest, ExitLoopEndsThePassThenPlaysTheTail)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(5);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    MixerPlayOptions options;
    options.loops = -1;
    options.haltWhenExhausted = true;
    options.hasMaxFrame = true;
    options.maxFrame = 2;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    EXPECT_EQ(PullFloats(3), RampFrames({0, 1, 0}));
    ExitMixerTrackLoop(track);
    // One frame was read ahead into the next pass before the exit.
    EXPECT_EQ(PullFloats(5), (std::vector<float>{0.0625f, 0.125f, 0.1875f, 0.25f, 0.0f}));
    StopMixerTrack(track);
    DestroyMixerTrack(track);
}

void DestroyFromStop(void* userData, MixerTrack* track)
{
    DestroyMixerTrack(track);
    DestroyMixerTrack(track);
    ++*static_cast<int*>(userData);
}

TEST_F(MixerEngineTest, TrackDestroyedFromItsStopIsFreedByTheNextPass)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(2);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    int calls = 0;
    SetMixerTrackStoppedCallback(track, DestroyFromStop, &calls);
    MixerPlayOptions options;
    options.haltWhenExhausted = true;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    PullFloats(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GetQueuedMixerTrackCountForTests(), 1);
    PullFloats(4);
    EXPECT_EQ(GetQueuedMixerTrackCountForTests(), 0);
}

TEST_F(MixerEngineTest, StopForgetsAPendingTail)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(6);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    int stops = 0;
    SetMixerTrackStoppedCallback(track, CountStops, &stops);
    MixerPlayOptions options;
    options.loops = 1;
    options.playTail = true;
    options.haltWhenExhausted = true;
    options.hasMaxFrame = true;
    options.maxFrame = 2;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    EXPECT_EQ(PullFloats(1), RampFrames({0}));
    StopMixerTrack(track);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(PullFloats(2), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_FALSE(IsMixerTrackPlaying(track));
    DestroyMixerTrack(track);
}

TEST_F(MixerEngineTest, ExitLoopWithoutARegionEndsAfterThisPass)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(3);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    int stops = 0;
    SetMixerTrackStoppedCallback(track, CountStops, &stops);
    MixerPlayOptions options;
    options.loops = -1;
    options.haltWhenExhausted = true;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    EXPECT_EQ(PullFloats(4), RampFrames({0, 1, 2, 0}));
    ExitMixerTrackLoop(track);
    EXPECT_EQ(PullFloats(3), (std::vector<float>{0.0625f, 0.125f, 0.0f}));
    EXPECT_EQ(stops, 1);
    DestroyMixerTrack(track);
}

struct PostMixSeen {
    int channels = 0;
    std::vector<float> samples;
};

void RecordPostMix(void* userData, int channels, float* samples, int sampleCount)
{
    auto* seen = static_cast<PostMixSeen*>(userData);
    seen->channels = channels;
    seen->samples.assign(samples, samples + sampleCount);
}

TEST_F(MixerEngineTest, PostMixHandlerSeesTheMixAfterTheMasterGain)
{
    UseFormat(MixerFormat{8000, 2, 1});
    const auto audio = LoadFloatRamp(2);
    MixerTrack* track = CreateMixerTrack();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    SetMixerMasterGain(0.5f);
    EXPECT_EQ(GetMixerMasterGain(), 0.5f);
    PostMixSeen seen;
    EXPECT_TRUE(SetMixerPostMixCallback(RecordPostMix, &seen));
    MixerPlayOptions options;
    options.haltWhenExhausted = true;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    PullFloats(4);
    EXPECT_EQ(seen.channels, 2);
    EXPECT_EQ(seen.samples, (std::vector<float>{0.0f, 0.0f, 0.03125f, 0.03125f}));
    EXPECT_TRUE(SetMixerPostMixCallback(nullptr, nullptr));
    seen.samples.clear();
    PullFloats(4);
    EXPECT_TRUE(seen.samples.empty());
    DestroyMixerTrack(track);
}

TEST_F(MixerEngineTest, NoPlaybackDeviceMeansNoMixerAndNoStream)
{
    DestroyMixer();
    {
        VraTest::ScopedEnvironment environment;
        environment.Set("SDL_AUDIODRIVER", "no-such-driver");
        EXPECT_EQ(CreationFailure().rfind("SDL_InitSubSystem(SDL_INIT_AUDIO) failed: ", 0), 0u);
        EXPECT_FALSE(TryEnsureMixer());
        EXPECT_EQ(CreateMixerPlaybackStream(MixerFormat{8000, 1, 0}), nullptr);
    }
    EXPECT_TRUE(TryEnsureMixer());
}

TEST_F(MixerEngineTest, NullTracksAndStreamsDoNothing)
{
    DestroyMixerTrack(nullptr);
    EXPECT_FALSE(PlayMixerTrack(nullptr, MixerPlayOptions{}));
    EXPECT_FALSE(IsMixerTrackPlaying(nullptr));
    EXPECT_FALSE(SetMixerTrackAudio(nullptr, nullptr));
    EXPECT_EQ(GetMixerStreamQueuedBytes(nullptr), -1);
    EXPECT_FALSE(PutMixerStreamData(nullptr, {}));
    EXPECT_EQ(GetMixerAudioDuration(nullptr), -1);
    EXPECT_EQ(GetMixerAudioFormat(nullptr), MixerFormat{});
}

TEST_F(MixerEngineTest, PlaybackStreamWaitsPausedAndPlaysQueuedBytes)
{
    UseFormat(MixerFormat{8000, 1, 1});
    MixerStream* stream = CreateMixerPlaybackStream(MixerFormat{8000, 1, 0});
    ASSERT_NE(stream, nullptr) << GetMixerError();
    EXPECT_TRUE(IsMixerStreamPaused(stream));
    const std::int16_t samples[] = {16384, -8192, 4096};
    ASSERT_TRUE(PutMixerStreamData(stream, std::as_bytes(std::span<const std::int16_t>(samples))));
    EXPECT_EQ(GetMixerStreamQueuedBytes(stream), 6);
    EXPECT_FALSE(PutMixerStreamData(
        stream, std::span<const std::byte>(reinterpret_cast<const std::byte*>(samples), std::size_t{INT_MAX} + 1)));
    ResumeMixerStream(stream);
    EXPECT_EQ(PullFloats(2), (std::vector<float>{0.5f, -0.25f}));
    DestroyMixerStream(stream);
}

// The stream's track died with the mixer; the stream must not touch it.
TEST_F(MixerEngineTest, StreamOutlivingItsMixerForgetsTheDeadTrack)
{
    UseFormat(MixerFormat{8000, 1, 1});
    MixerStream* stream = CreateMixerPlaybackStream(MixerFormat{8000, 1, 0});
    ASSERT_NE(stream, nullptr) << GetMixerError();
    DestroyMixer();
    EXPECT_FALSE(IsMixerStreamPaused(stream));
    ResumeMixerStream(stream);
    SetMixerStreamGain(stream, 0.5f);
    const std::int16_t sample = 100;
    EXPECT_TRUE(PutMixerStreamData(stream, std::as_bytes(std::span<const std::int16_t>(&sample, 1))));
    EXPECT_EQ(GetMixerStreamQueuedBytes(stream), 2);
    DestroyMixerStream(stream);
    // No mixer was made for the data: destroying none leaves the generation.
    const std::uint64_t generation = GetMixerGeneration();
    DestroyMixer();
    EXPECT_EQ(GetMixerGeneration(), generation);
}

std::vector<std::byte> WaveImage(std::uint16_t channels, std::uint32_t formatSize, const std::vector<std::byte>& prefix)
{
    std::vector<std::byte> body = prefix;
    const auto put = [&body](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            body.push_back(static_cast<std::byte>(value >> (8 * i)));
        }
    };
    for (char c : std::string("fmt ")) {
        body.push_back(static_cast<std::byte>(c));
    }
    put(formatSize, 4);
    put(1, 2);
    put(channels, 2);
    put(8000, 4);
    put(16000, 4);
    put(2u * channels, 2);
    put(16, 2);
    for (char c : std::string("data")) {
        body.push_back(static_cast<std::byte>(c));
    }
    put(4, 4);
    put(0x4000, 2);
    put(0x4000, 2);
    std::vector<std::byte> image;
    for (char c : std::string("RIFF")) {
        image.push_back(static_cast<std::byte>(c));
    }
    const std::uint32_t riffSize = static_cast<std::uint32_t>(body.size() + 4);
    for (int i = 0; i < 4; ++i) {
        image.push_back(static_cast<std::byte>(riffSize >> (8 * i)));
    }
    for (char c : std::string("WAVE")) {
        image.push_back(static_cast<std::byte>(c));
    }
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

TEST_F(MixerEngineTest, WavFormatChunkIsCheckedBeforeDecoding)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const char* refusal = "WAV: the format chunk declares no channels, no sample rate or no block size";
    EXPECT_EQ(LoadMixerAudioMemory(WaveImage(0, 16, {})), nullptr);
    EXPECT_EQ(GetMixerError(), refusal);
    VRA::Audio::Mix::MixError::Clear();
    EXPECT_EQ(LoadMixerAudioMemory(WaveImage(1, 14, {})), nullptr);
    EXPECT_EQ(GetMixerError(), refusal);

    const std::vector<std::byte> list = {std::byte{'L'}, std::byte{'I'}, std::byte{'S'}, std::byte{'T'},
                                         std::byte{3},   std::byte{0},   std::byte{0},   std::byte{0},
                                         std::byte{1},   std::byte{2},   std::byte{3},   std::byte{0}};
    const auto audio = LoadMixerAudioMemory(WaveImage(2, 16, list));
    ASSERT_NE(audio, nullptr) << GetMixerError();
    EXPECT_EQ(GetMixerAudioFormat(audio.get()), (MixerFormat{8000, 2, 0}));
    EXPECT_EQ(GetMixerAudioDuration(audio.get()), 1);

    VRA::Audio::Mix::MixError::Set("untouched");
    EXPECT_EQ(LoadMixerAudioMemory({}), nullptr);
    EXPECT_EQ(GetMixerError(), "untouched");
}

TEST_F(MixerEngineTest, FilesReportTheirFormatAndLength)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const std::filesystem::path fixture = std::filesystem::path(__FILE__).parent_path().parent_path() / "mixer" /
                                          "tests" / "fixtures" / "tone-441hz-22050-stereo.ogg";
    for (bool predecode : {true, false}) {
        const auto audio = LoadMixerAudioFile(fixture.string(), predecode);
        ASSERT_NE(audio, nullptr) << GetMixerError();
        EXPECT_EQ(GetMixerAudioFormat(audio.get()), (MixerFormat{22050, 2, 1}));
        EXPECT_EQ(GetMixerAudioDuration(audio.get()), 2205);
    }
    EXPECT_EQ(LoadMixerAudioFile("/nonexistent/vra-song.ogg", false), nullptr);
    EXPECT_EQ(GetMixerError(), "Couldn't open /nonexistent/vra-song.ogg");
}

TEST_F(MixerEngineTest, AudioReloadsIntoANewMixerGeneration)
{
    UseFormat(MixerFormat{8000, 1, 1});
    const auto audio = LoadFloatRamp(3);
    const std::uint64_t first = audio->HandleGenerationForTests();
    DestroyMixer();
    StopMixerDeviceForTests();
    MixerTrack* track = CreateMixerTrack();
    StopMixerDeviceForTests();
    ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
    EXPECT_EQ(audio->HandleGenerationForTests(), first + 1);
    MixerPlayOptions options;
    options.haltWhenExhausted = true;
    ASSERT_TRUE(PlayMixerTrack(track, options));
    EXPECT_EQ(PullFloats(3), RampFrames({0, 1, 2}));
    DestroyMixerTrack(track);
}

}  // namespace
