#include "framework/audio/MixerAudio.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerTrack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace VRA::Internal::Audio;

namespace {

// The device's own thread pulls the mixer here, as in the game.
class MixerOnDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { DestroyMixer(); }
    void TearDown() override { DestroyMixer(); }
};

bool WaitForGeneratedBytes(std::uint64_t atLeast)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (GetMixerGeneratedByteCount() < atLeast) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void DestroyOnStop(void*, MixerTrack* track)
{
    DestroyMixerTrack(track);
}

TEST_F(MixerOnDeviceTest, DevicePullsWholeBuffersWithoutErrors)
{
    ASSERT_TRUE(TryEnsureMixer());
    EXPECT_EQ(GetMixerSampleRate(), 44100);
    ASSERT_TRUE(WaitForGeneratedBytes(4 * 4096));
    EXPECT_EQ(GetMixerGeneratedByteCount() % 4, 0u);
    EXPECT_FALSE(HasMixerOutputError());
}

// Short fire-and-forget voices that destroy themselves when they end, made
// while the device mixes: every destruction is deferred and none is lost.
TEST_F(MixerOnDeviceTest, VoicesEndingOnTheAudioThreadAreAllFreed)
{
    std::vector<std::int16_t> click(64, 4000);
    const auto audio = LoadMixerRawAudio(std::as_bytes(std::span<const std::int16_t>(click)), MixerFormat{44100, 1, 0});
    ASSERT_NE(audio, nullptr) << GetMixerError();
    MixerPlayOptions once;
    once.haltWhenExhausted = true;
    for (int i = 0; i < 200; ++i) {
        MixerTrack* track = CreateMixerTrack();
        ASSERT_NE(track, nullptr);
        ASSERT_TRUE(SetMixerTrackAudio(track, audio.get()));
        SetMixerTrackStoppedCallback(track, DestroyOnStop, nullptr);
        ASSERT_TRUE(PlayMixerTrack(track, once));
        if (i % 20 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Give the device time to finish every voice and run another pass.
    const std::uint64_t seen = GetMixerGeneratedByteCount();
    ASSERT_TRUE(WaitForGeneratedBytes(seen + 4 * 8192));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (GetQueuedMixerTrackCountForTests() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(GetQueuedMixerTrackCountForTests(), 0);
    EXPECT_FALSE(HasMixerOutputError());
}

}  // namespace
