#include "framework/audio/SoundEffect.h"
#include "framework/audio/SoundEffectInstance.h"
#include "framework/audio/tests/SoundMixFixture.h"
#include "framework/audio/tests/ThrownMessage.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Microsoft::Xna::Framework::Audio::AudioChannels;
using Microsoft::Xna::Framework::Audio::SoundEffect;
using Microsoft::Xna::Framework::Audio::SoundEffectInstance;
using Microsoft::Xna::Framework::Audio::SoundState;
using VRA::Internal::Audio::DestroyMixer;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

class SoundInstanceTest : public VRA::Internal::Audio::Testing::SoundMixFixture {
protected:
    // Mono frames 0.25, 0.5, 0.75 (three frames at the mixer's rate).
    SoundEffect MakeRamp() { return SoundEffect(Pcm16({8192, 16384, 24576}), 8000, AudioChannels::Mono); }
};

TEST_F(SoundInstanceTest, NewInstanceDefaults)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    EXPECT_EQ(instance.getVolumeProperty(), 1.0f);
    EXPECT_EQ(instance.getPanProperty(), 0.0f);
    EXPECT_EQ(instance.getPitchProperty(), 0.0f);
    EXPECT_FALSE(instance.getIsLoopedProperty());
    EXPECT_EQ(instance.GetTypeName(), "Microsoft.Xna.Framework.Audio.SoundEffectInstance");
}

TEST_F(SoundInstanceTest, PlaysTheSamplesThenStops)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.setVolumeProperty(0.5f);
    instance.Play();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
    EXPECT_EQ(Pull(4), (std::vector<float>{0.125f, 0.125f, 0.25f, 0.25f, 0.375f, 0.375f, 0.0f, 0.0f}));
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
}

TEST_F(SoundInstanceTest, PanCrossfeedsFullLeft)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.setPanProperty(-1.0f);
    instance.Play();
    EXPECT_EQ(Pull(1), (std::vector<float>{0.25f, 0.0f}));
}

TEST_F(SoundInstanceTest, PauseResumeAndStopTransitions)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.Pause();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    instance.Play();
    EXPECT_EQ(Pull(1), (std::vector<float>{0.25f, 0.25f}));
    instance.Pause();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Paused);
    EXPECT_EQ(Pull(1), (std::vector<float>{0.0f, 0.0f}));
    instance.Play();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
    // Resumed where it paused, not restarted.
    EXPECT_EQ(Pull(1), (std::vector<float>{0.5f, 0.5f}));
    instance.Stop();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    instance.Resume();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Playing);
    EXPECT_EQ(Pull(1), (std::vector<float>{0.25f, 0.25f}));
}

TEST_F(SoundInstanceTest, LoopedInstanceRepeatsAndIsLoopedLocksAfterPlay)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.setIsLoopedProperty(true);
    instance.Play();
    EXPECT_EQ(Pull(4), (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 0.25f, 0.25f}));
    instance.Stop();
    EXPECT_THROW(instance.setIsLoopedProperty(false), System::InvalidOperationException);
}

TEST_F(SoundInstanceTest, PropertyRangesThrowForValue)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string valueText = System::ArgumentOutOfRangeException("value").what();
    for (float bad : {1.5f, -0.1f, nan}) {
        EXPECT_EQ(thrownMessage<System::ArgumentOutOfRangeException>([&] { instance.setVolumeProperty(bad); }),
                  valueText);
    }
    for (float bad : {1.5f, -1.5f, nan}) {
        EXPECT_EQ(thrownMessage<System::ArgumentOutOfRangeException>([&] { instance.setPitchProperty(bad); }),
                  valueText);
        EXPECT_EQ(thrownMessage<System::ArgumentOutOfRangeException>([&] { instance.setPanProperty(bad); }),
                  valueText);
    }
    instance.SetXactVolume(20000000.0f);
    EXPECT_EQ(instance.getVolumeProperty(), 16777216.0f);
    instance.SetXactPitch(3.0f);
    EXPECT_EQ(instance.getPitchProperty(), 2.0f);
    EXPECT_THROW(instance.SetXactPitch(nan), System::ArgumentOutOfRangeException);
}

TEST_F(SoundInstanceTest, PanOnAPlayed3DInstanceThrows)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.SetPositionalValuesInternal(1.0f, 0.5f, 1.0f);
    instance.setPanProperty(0.25f);
    instance.SetPositionalValuesInternal(1.0f, 0.5f, 1.0f);
    instance.Play();
    EXPECT_EQ(instance.INTERNAL_getPanStateForTest(), 0.5f);
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>([&] { instance.setPanProperty(0.0f); }),
              "Pan cannot be set on a playing instance that is using 3D audio.");
}

TEST_F(SoundInstanceTest, DisposedInstanceThrowsAndLeavesTheList)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.Play();
    instance.Dispose();
    instance.Dispose();
    EXPECT_EQ(sound.GetLiveInstanceCountInternal(), 0);
    EXPECT_EQ(Pull(1), (std::vector<float>{0.0f, 0.0f}));
    const std::string disposed = System::ObjectDisposedException("SoundEffectInstance").what();
    EXPECT_EQ(thrownMessage<System::ObjectDisposedException>([&] { instance.Play(); }), disposed);
    EXPECT_EQ(thrownMessage<System::ObjectDisposedException>([&] { instance.getStateProperty(); }), disposed);
    EXPECT_EQ(thrownMessage<System::ObjectDisposedException>([&] { instance.setVolumeProperty(0.5f); }), disposed);
    EXPECT_EQ(instance.getVolumeProperty(), 1.0f);
}

TEST_F(SoundInstanceTest, MovedInstanceTakesTheRegistryEntryAndTheTrack)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance first = sound.CreateInstance();
    first.Play();
    SoundEffectInstance second(std::move(first));
    EXPECT_TRUE(first.getIsDisposedProperty());
    EXPECT_EQ(sound.GetLiveInstanceCountInternal(), 1);
    EXPECT_EQ(second.getStateProperty(), SoundState::Playing);
    sound.Dispose();
    EXPECT_TRUE(second.getIsDisposedProperty());
}

TEST_F(SoundInstanceTest, DestroyedMixerLeavesAStaleTrackUntouched)
{
    SoundEffect sound = MakeRamp();
    SoundEffectInstance instance = sound.CreateInstance();
    instance.Play();
    DestroyMixer();
    EXPECT_EQ(instance.getStateProperty(), SoundState::Stopped);
    EXPECT_EQ(instance.GetLiveTrackHandle(), nullptr);
    instance.Dispose();
}

}  // namespace
