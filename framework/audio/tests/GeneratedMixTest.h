#pragma once

#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerBufferCallback.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace VraAudioTest {

// A fresh float mixer whose device no longer pulls: only the test generates,
// so every sample it reads is exact.
class GeneratedMixTest : public ::testing::Test {
protected:
    void UseFloatMixer(int rate, int channels)
    {
        using namespace VRA::Internal::Audio;
        DestroyMixer();
        SetMixerSpecOverrideForTests(MixerFormat{rate, channels, 1});
        ASSERT_NE(GetMixer(), nullptr);
        StopMixerDeviceForTests();
    }
    void TearDown() override
    {
        using namespace VRA::Internal::Audio;
        for (MixerTrack* track : tracks_) {
            DestroyMixerTrack(track);
        }
        tracks_.clear();
        audio_.clear();
        DestroyMixer();
        ClearMixerSpecOverrideForTests();
    }

    // A track over float frames at the mixer's rate, not yet playing.
    VRA::Internal::Audio::MixerTrack* TrackOver(const std::vector<float>& samples, int rate, int channels)
    {
        using namespace VRA::Internal::Audio;
        audio_.push_back(LoadMixerRawAudio(std::as_bytes(std::span<const float>(samples)),
                                           MixerFormat{rate, channels, 1}));
        MixerTrack* track = CreateMixerTrack();
        tracks_.push_back(track);
        EXPECT_TRUE(SetMixerTrackAudio(track, audio_.back().get())) << GetMixerError();
        return track;
    }

    static void Play(VRA::Internal::Audio::MixerTrack* track)
    {
        VRA::Internal::Audio::MixerPlayOptions options;
        options.haltWhenExhausted = true;
        ASSERT_TRUE(VRA::Internal::Audio::PlayMixerTrack(track, options));
    }

    static std::vector<float> PullFloats(std::size_t samples)
    {
        std::vector<float> out(samples, -9.0f);
        VRA::Internal::Audio::GetMixerBufferCallbackForTests()->FillBuffer(
            std::as_writable_bytes(std::span<float>(out)), samples);
        return out;
    }

private:
    std::vector<std::shared_ptr<VRA::Internal::Audio::MixerAudio>> audio_;
    std::vector<VRA::Internal::Audio::MixerTrack*> tracks_;
};

}  // namespace VraAudioTest
