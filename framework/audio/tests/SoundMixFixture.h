#pragma once

#include "framework/audio/MixerBufferCallback.h"
#include "framework/audio/MixerEngine.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace VRA::Internal::Audio::Testing {

// A fresh float stereo mixer at 8000 Hz on the dummy driver whose device no
// longer pulls, so that only the test generates.
class SoundMixFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment_.Set("SDL_AUDIODRIVER", "dummy");
        DestroyMixer();
        SetMixerSpecOverrideForTests(MixerFormat{8000, 2, 1});
        ASSERT_NE(GetMixer(), nullptr);
        StopMixerDeviceForTests();
    }
    void TearDown() override
    {
        DestroyMixer();
        ClearMixerSpecOverrideForTests();
    }

    // Interleaved stereo float samples.
    static std::vector<float> Pull(std::size_t frames)
    {
        std::vector<float> out(frames * 2, -9.0f);
        GetMixerBufferCallbackForTests()->FillBuffer(std::as_writable_bytes(std::span<float>(out)), out.size());
        return out;
    }

    // 16-bit little-endian PCM of the given sample values.
    static std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples)
    {
        std::vector<std::uint8_t> bytes(samples.size() * 2);
        std::memcpy(bytes.data(), samples.data(), bytes.size());
        return bytes;
    }

private:
    VraTest::ScopedEnvironment environment_;
};

}  // namespace VRA::Internal::Audio::Testing
