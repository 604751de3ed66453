#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/MixStream.h"
#include "framework/audio/mixer/tests/MixerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace MixTest;

namespace {

struct ResampleCase {
    const char* name;
    int sourceRate;
    float ratio;
    std::vector<float> expected;
};

TEST(MixerResampling, StepsThroughTheSourceByRateTimesRatio)
{
    const std::vector<ResampleCase> cases = {
        {"same rate", 48000, 1.0f, {0.0f, 0.0625f, 0.125f, 0.1875f, 0, 0}},
        {"half step", 24000, 1.0f, {0.0f, 0.03125f, 0.0625f, 0.09375f, 0.125f, 0.15625f, 0.1875f, 0.1875f, 0}},
        {"double step", 96000, 1.0f, {0.0f, 0.125f, 0, 0}},
        {"ratio 1.5", 48000, 1.5f, {0.0f, 0.09375f, 0.1875f, 0, 0}},
        {"ratio below", 96000, 0.5f, {0.0f, 0.0625f, 0.125f, 0.1875f, 0}},
    };
    for (const ResampleCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto mixer = FloatMixer(1, 48000);
        Track* track = mixer->CreateTrack();
        ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(4), 1, test.sourceRate)));
        track->SetFrequencyRatio(test.ratio);
        ASSERT_TRUE(track->Play(nullptr));
        EXPECT_EQ(GenerateFloats(*mixer, test.expected.size()), test.expected);
        EXPECT_FALSE(track->IsPlaying());
    }
}

TEST(MixerResampling, RatioChangeAppliesFromTheNextFrameWithoutAJump)
{
    auto mixer = FloatMixer(1, 48000);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(4), 1, 48000)));
    ASSERT_TRUE(track->Play(nullptr));
    EXPECT_EQ(GenerateFloats(*mixer, 2), (std::vector<float>{0.0f, 0.0625f}));
    track->SetFrequencyRatio(0.5f);
    EXPECT_EQ(GenerateFloats(*mixer, 5), (std::vector<float>{0.125f, 0.15625f, 0.1875f, 0.1875f, 0.0f}));
}

TEST(MixerResampling, PositionCarriesAcrossGenerateCalls)
{
    auto whole = FloatMixer(1, 44100);
    auto pieces = FloatMixer(1, 44100);
    const std::vector<float> source = Ramp(300);
    for (Mixer* mixer : {whole.get(), pieces.get()}) {
        Track* track = mixer->CreateTrack();
        ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, source, 1, 32000)));
        ASSERT_TRUE(track->Play(nullptr));
    }
    const std::vector<float> expected = GenerateFloats(*whole, 500);
    std::vector<float> joined;
    for (std::size_t size : {1u, 7u, 64u, 128u, 300u}) {
        const std::vector<float> part = GenerateFloats(*pieces, size);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(joined, expected);
}

struct LoopCase {
    const char* name;
    PlayOptions options;
    std::vector<int> expectedFrames;
};

TEST(MixerLoops, PassesLoopStartMaxFrameAndStartFrame)
{
    const std::vector<LoopCase> cases = {
        {"play once", PlayOptions{0, true, 0, -1, 0}, {0, 1, 2, 3, 4, 5}},
        {"two loops over a region", PlayOptions{2, true, 2, 4, 0}, {0, 1, 2, 3, 2, 3, 2, 3}},
        {"loop start, no max frame", PlayOptions{1, true, 4, -1, 0}, {0, 1, 2, 3, 4, 5, 4, 5}},
        {"max frame only", PlayOptions{0, true, 0, 3, 0}, {0, 1, 2}},
        {"start frame", PlayOptions{1, true, 1, -1, 3}, {3, 4, 5, 1, 2, 3, 4, 5}},
        {"max frame beyond the end", PlayOptions{1, true, 5, 100, 0}, {0, 1, 2, 3, 4, 5, 5}},
    };
    for (const LoopCase& test : cases) {
        SCOPED_TRACE(test.name);
        auto mixer = FloatMixer(1, 8000);
        Track* track = mixer->CreateTrack();
        ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(6), 1, 8000)));
        ASSERT_TRUE(track->Play(&test.options));
        std::vector<float> expected;
        for (int frame : test.expectedFrames) {
            expected.push_back(static_cast<float>(frame) / 16.0f);
        }
        expected.push_back(0.0f);
        EXPECT_EQ(GenerateFloats(*mixer, expected.size()), expected);
        EXPECT_FALSE(track->IsPlaying());
    }
}

TEST(MixerLoops, EndlessLoopOverAnEmptyRegionStopsInsteadOfSpinning)
{
    auto mixer = FloatMixer(1, 8000);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(4), 1, 8000)));
    const PlayOptions options{-1, true, 10, -1, 0};
    ASSERT_TRUE(track->Play(&options));
    EXPECT_EQ(GenerateFloats(*mixer, 5), (std::vector<float>{0.0f, 0.0625f, 0.125f, 0.1875f, 0.0f}));
    EXPECT_FALSE(track->IsPlaying());
}

TEST(MixerLoops, SetLoopsZeroEndsAtTheCurrentPass)
{
    auto mixer = FloatMixer(1, 8000);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(3), 1, 8000)));
    const PlayOptions options{-1, true, 0, -1, 0};
    ASSERT_TRUE(track->Play(&options));
    GenerateFloats(*mixer, 4);
    track->SetLoops(0);
    EXPECT_EQ(GenerateFloats(*mixer, 3), (std::vector<float>{0.0625f, 0.125f, 0.0f}));
}

TEST(MixerGains, TrackStereoAndMasterGainsMultiply)
{
    auto mixer = FloatMixer(2, 8000);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, {0.5f, -0.25f}, 1, 8000)));
    track->SetGain(0.5f);
    track->SetStereo(0.25f, 1.0f);
    mixer->SetGain(2.0f);
    ASSERT_TRUE(track->Play(nullptr));
    EXPECT_EQ(GenerateFloats(*mixer, 2), (std::vector<float>{0.125f, 0.5f, -0.0625f, -0.25f}));
}

TEST(MixerChannels, MapsBetweenLayouts)
{
    struct ChannelCase {
        int sourceChannels;
        int mixChannels;
        std::vector<float> source;
        std::vector<float> expected;
    };
    const std::vector<ChannelCase> cases = {
        {1, 2, {0.5f}, {0.5f, 0.5f}},
        {2, 1, {0.5f, 0.25f}, {0.375f}},
        {2, 2, {0.5f, 0.25f}, {0.5f, 0.25f}},
        {4, 2, {0.5f, 0.25f, 0.75f, 1.0f}, {0.5f, 0.25f}},
        {2, 3, {0.5f, 0.25f}, {0.5f, 0.25f, 0.0f}},
    };
    for (const ChannelCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.sourceChannels) + " to " + std::to_string(test.mixChannels));
        auto mixer = FloatMixer(test.mixChannels, 8000);
        Track* track = mixer->CreateTrack();
        ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, test.source, test.sourceChannels, 8000)));
        ASSERT_TRUE(track->Play(nullptr));
        EXPECT_EQ(GenerateFloats(*mixer, 1), test.expected);
    }
}

TEST(MixerOutput, SixteenBitOutputRoundsAndClamps)
{
    auto mixer = Mixer::Create(MixAudioFormat{FORMAT_S16, 1, 8000});
    ASSERT_NE(mixer, nullptr);
    Track* first = mixer->CreateTrack();
    Track* second = mixer->CreateTrack();
    ASSERT_TRUE(first->SetAudio(LoadFloats(*mixer, {0.5f, 0.75f, -0.75f, 0.25f, -1.0f}, 1, 8000)));
    ASSERT_TRUE(second->SetAudio(LoadFloats(*mixer, {0.0f, 0.75f, -0.75f, 1.0f / 65536.0f, 0.0f}, 1, 8000)));
    ASSERT_TRUE(first->Play(nullptr));
    ASSERT_TRUE(second->Play(nullptr));
    std::vector<std::int16_t> out(6, 99);
    ASSERT_EQ(mixer->Generate(out.data(), 12), 12);
    EXPECT_EQ(out, (std::vector<std::int16_t>{16384, 32767, -32768, 8192, -32768, 0}));
}

TEST(MixerOutput, GenerateRefusesPartialFrames)
{
    auto mixer = Mixer::Create(MixAudioFormat{FORMAT_S16, 2, 8000});
    std::vector<std::byte> out(6);
    EXPECT_EQ(mixer->Generate(out.data(), 6), -1);
    EXPECT_EQ(mixer->Generate(out.data(), -4), -1);
    EXPECT_EQ(mixer->Generate(out.data(), 0), 0);
}

TEST(MixerOutput, CreateRefusesUnknownFormats)
{
    EXPECT_EQ(Mixer::Create(MixAudioFormat{0x8008, 2, 8000}), nullptr);
    EXPECT_EQ(MixError::Get(), "unsupported mixer sample format");
    EXPECT_EQ(Mixer::Create(MixAudioFormat{FORMAT_F32, 0, 8000}), nullptr);
    EXPECT_EQ(Mixer::Create(MixAudioFormat{FORMAT_F32, 256, 8000}), nullptr);
    EXPECT_EQ(Mixer::Create(MixAudioFormat{FORMAT_F32, 2, 0}), nullptr);
    EXPECT_EQ(MixError::Get(), "invalid mixer format");
}

// Records the order in which the callbacks of one pass run.
struct CallbackLog {
    std::vector<std::string> events;
};

void LogMix(void* userdata, Track*, const MixAudioFormat* audioFormat, float* samples, int count)
{
    auto* log = static_cast<CallbackLog*>(userdata);
    log->events.push_back("mix " + std::to_string(count) + " ch" + std::to_string(audioFormat->channels));
    for (int i = 0; i < count; ++i) {
        samples[i] *= 2.0f;
    }
}

void LogStopped(void* userdata, Track*)
{
    static_cast<CallbackLog*>(userdata)->events.push_back("stopped");
}

void LogPostMix(void* userdata, Mixer*, const MixAudioFormat*, float* samples, int count)
{
    auto* log = static_cast<CallbackLog*>(userdata);
    log->events.push_back("post " + std::to_string(count) + " first " + std::to_string(samples[0]));
}

TEST(MixerCallbacks, CookedThenStoppedThenPostMix)
{
    auto mixer = FloatMixer(2, 8000);
    CallbackLog log;
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, {0.125f, 0.25f}, 1, 8000)));
    track->SetMixCallback(LogMix, &log);
    track->SetStoppedCallback(LogStopped, &log);
    mixer->SetPostMixCallback(LogPostMix, &log);
    ASSERT_TRUE(track->Play(nullptr));
    const std::vector<float> out = GenerateFloats(*mixer, 3);
    EXPECT_EQ(out, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"mix 4 ch2", "stopped", "post 6 first 0.250000"}));
}

TEST(MixerCallbacks, StopReportsSynchronouslyOnlyForAPlayingOrPausedTrack)
{
    auto mixer = FloatMixer(1, 8000);
    CallbackLog log;
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(8), 1, 8000)));
    track->SetStoppedCallback(LogStopped, &log);
    track->Stop();
    EXPECT_TRUE(log.events.empty());
    ASSERT_TRUE(track->Play(nullptr));
    track->Pause();
    EXPECT_TRUE(track->IsPaused());
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_EQ(GenerateFloats(*mixer, 1), std::vector<float>{0.0f});
    track->Stop();
    EXPECT_EQ(log.events, std::vector<std::string>{"stopped"});
    EXPECT_FALSE(track->IsPaused());
}

// Plays the rest of the audio once from the loop end, as a loop tail does.
struct TailPlayer {
    std::int64_t tailStart = -1;
    int stops = 0;
};

void PlayTailOnce(void* userdata, Track* track)
{
    auto* tail = static_cast<TailPlayer*>(userdata);
    if (tail->tailStart >= 0) {
        PlayOptions options;
        options.startFrame = tail->tailStart;
        tail->tailStart = -1;
        if (track->Play(&options)) {
            return;
        }
    }
    ++tail->stops;
}

TEST(MixerCallbacks, StoppedCallbackCanRestartTheTrackWithoutAGap)
{
    auto mixer = FloatMixer(1, 8000);
    TailPlayer tail{4, 0};
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, Ramp(6), 1, 8000)));
    track->SetStoppedCallback(PlayTailOnce, &tail);
    const PlayOptions options{1, true, 2, 4, 0};
    ASSERT_TRUE(track->Play(&options));
    const std::vector<float> out = GenerateFloats(*mixer, 9);
    std::vector<float> expected;
    for (int frame : {0, 1, 2, 3, 2, 3, 4, 5}) {
        expected.push_back(static_cast<float>(frame) / 16.0f);
    }
    expected.push_back(0.0f);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(tail.stops, 1);
}

void DestroyFromCallback(void* userdata, Track* track)
{
    static_cast<Mixer*>(userdata)->DestroyTrack(track);
}

void CountCleanup(void* context)
{
    ++*static_cast<int*>(context);
}

TEST(MixerCallbacks, TrackDestroyedInsideAPassIsFreedWhenThePassEnds)
{
    auto mixer = FloatMixer(1, 8000);
    int cleanups = 0;
    Track* doomed = mixer->CreateTrack();
    Track* other = mixer->CreateTrack();
    ASSERT_TRUE(doomed->SetAudio(LoadFloats(*mixer, {0.25f}, 1, 8000)));
    ASSERT_TRUE(other->SetAudio(LoadFloats(*mixer, {0.5f, 0.5f}, 1, 8000)));
    doomed->SetContext(&cleanups, CountCleanup);
    doomed->SetStoppedCallback(DestroyFromCallback, mixer.get());
    ASSERT_TRUE(doomed->Play(nullptr));
    ASSERT_TRUE(other->Play(nullptr));
    EXPECT_EQ(GenerateFloats(*mixer, 3), (std::vector<float>{0.75f, 0.5f, 0.0f}));
    EXPECT_EQ(cleanups, 1);
}

TEST(MixerAudio, TracksKeepDestroyedAudioUntilTheyLetGo)
{
    auto mixer = FloatMixer(1, 8000);
    MixAudio* audio = LoadFloats(*mixer, {0.25f, 0.5f}, 1, 8000);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudio(audio));
    mixer->DestroyAudio(audio);
    ASSERT_TRUE(track->Play(nullptr));
    EXPECT_EQ(GenerateFloats(*mixer, 2), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_FALSE(mixer->CreateTrack()->SetAudio(audio));
}

TEST(MixerAudio, PlayWithoutInputOrWithBadOptionsFails)
{
    auto mixer = FloatMixer(1, 8000);
    Track* track = mixer->CreateTrack();
    EXPECT_FALSE(track->Play(nullptr));
    EXPECT_EQ(MixError::Get(), "track has no input");
    ASSERT_TRUE(track->SetAudio(LoadFloats(*mixer, {0.25f}, 1, 8000)));
    const PlayOptions badLoops{-2, true, 0, -1, 0};
    EXPECT_FALSE(track->Play(&badLoops));
    const PlayOptions badStart{0, true, 0, -1, -5};
    EXPECT_FALSE(track->Play(&badStart));
    EXPECT_FALSE(track->IsPlaying());
}

std::vector<std::byte> S16Bytes(const std::vector<std::int16_t>& samples)
{
    std::vector<std::byte> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

TEST(MixerStreams, QueuedCountIsExactAndStarvationKeepsTheTrackPlaying)
{
    auto mixer = FloatMixer(1, 8000);
    auto stream = MixStream::Create(MixAudioFormat{FORMAT_S16, 1, 8000});
    ASSERT_NE(stream, nullptr);
    Track* track = mixer->CreateTrack();
    ASSERT_TRUE(track->SetAudioStream(stream.get()));
    PlayOptions options;
    options.haltWhenExhausted = false;
    ASSERT_TRUE(track->Play(&options));

    std::vector<std::byte> bytes = S16Bytes({8192, 16384, -8192, 4096, 2048});
    bytes.push_back(std::byte{1});
    ASSERT_TRUE(stream->Put(bytes));
    EXPECT_EQ(stream->Queued(), 11);
    // Three frames played, one looked ahead.
    EXPECT_EQ(GenerateFloats(*mixer, 3), (std::vector<float>{0.25f, 0.5f, -0.25f}));
    EXPECT_EQ(stream->Queued(), 3);
    // The last whole frame waits for the frame after it.
    EXPECT_EQ(GenerateFloats(*mixer, 4), (std::vector<float>{0.125f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(stream->Queued(), 1);
    EXPECT_TRUE(track->IsPlaying());

    ASSERT_TRUE(stream->Put(S16Bytes({0})));  // completes the odd byte's frame
    stream->Clear();
    EXPECT_EQ(stream->Queued(), 0);
    ASSERT_TRUE(stream->Put(S16Bytes({-16384, 8192})));
    EXPECT_EQ(GenerateFloats(*mixer, 2), (std::vector<float>{0.0625f, -0.5f}));
}

TEST(MixerStreams, CreateRefusesUnknownFormats)
{
    EXPECT_EQ(MixStream::Create(MixAudioFormat{0x0008, 1, 8000}), nullptr);
    EXPECT_EQ(MixStream::Create(MixAudioFormat{FORMAT_S16, 0, 8000}), nullptr);
    EXPECT_EQ(MixStream::Create(MixAudioFormat{FORMAT_F32, 2, 0}), nullptr);
}

}  // namespace
