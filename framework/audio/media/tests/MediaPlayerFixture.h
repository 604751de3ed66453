#pragma once

#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/MixerBufferCallback.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/media/MediaPlayer.h"
#include "framework/audio/media/Song.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VRA::Internal::Media::Testing {

// A fresh 8000 Hz stereo float mixer that only the test pulls, and a media
// player put back to its defaults afterwards.
class MediaPlayerFixture : public ::testing::Test {
protected:
    using MediaPlayer = Microsoft::Xna::Framework::Media::MediaPlayer;
    using Song = Microsoft::Xna::Framework::Media::Song;

    void SetUp() override
    {
        using namespace VRA::Internal::Audio;
        environment_.Set("SDL_AUDIODRIVER", "dummy");
        DestroyMixer();
        SetMixerSpecOverrideForTests(MixerFormat{8000, 2, 1});
        ASSERT_NE(GetMixer(), nullptr);
        StopMixerDeviceForTests();
        MediaPlayer::ResetForTests();
    }
    void TearDown() override
    {
        MediaPlayer::ResetForTests();
        VRA::Internal::FrameworkUpdates::Install(VRA::Internal::FrameworkUpdates::Slot::Media, nullptr);
        VRA::Internal::Audio::DestroyMixer();
        VRA::Internal::Audio::ClearMixerSpecOverrideForTests();
    }

    // A mono 16-bit WAV file at 8000 Hz holding `frames` samples of `value`.
    std::unique_ptr<Song> MakeSong(const std::string& name, int frames, std::int16_t value = 8000)
    {
        return std::make_unique<Song>(folder_.write(name + ".wav", WaveFile(frames, value)), name);
    }

    static std::vector<std::uint8_t> WaveFile(int frames, std::int16_t value)
    {
        std::vector<std::uint8_t> bytes;
        const auto put = [&bytes](std::uint32_t v, int size) {
            for (int i = 0; i < size; ++i) {
                bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
            }
        };
        const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
        const auto dataBytes = static_cast<std::uint32_t>(frames) * 2u;
        tag("RIFF");
        put(36 + dataBytes, 4);
        tag("WAVE");
        tag("fmt ");
        put(16, 4);
        put(1, 2);
        put(1, 2);
        put(8000, 4);
        put(16000, 4);
        put(2, 2);
        put(16, 2);
        tag("data");
        put(dataBytes, 4);
        for (int i = 0; i < frames; ++i) {
            put(static_cast<std::uint16_t>(value), 2);
        }
        return bytes;
    }

    // Interleaved stereo float samples of the next `frames` frames of the mix.
    static std::vector<float> Pull(std::size_t frames)
    {
        std::vector<float> out(frames * 2, -9.0f);
        VRA::Internal::Audio::GetMixerBufferCallbackForTests()->FillBuffer(
            std::as_writable_bytes(std::span<float>(out)), out.size());
        return out;
    }

    static void Dispatch() { Microsoft::Xna::Framework::FrameworkDispatcher::Update(); }

    MediaTempFolder folder_;

private:
    VraTest::ScopedEnvironment environment_;
};

}  // namespace VRA::Internal::Media::Testing
