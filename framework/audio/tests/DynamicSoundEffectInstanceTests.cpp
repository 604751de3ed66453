#include "framework/audio/DynamicSoundEffectInstance.h"
#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/FrameworkUpdates.h"
#include "framework/audio/tests/SoundMixFixture.h"
#include "framework/audio/tests/ThrownMessage.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using Microsoft::Xna::Framework::FrameworkDispatcher;
using Microsoft::Xna::Framework::Audio::AudioChannels;
using Microsoft::Xna::Framework::Audio::DynamicSoundEffectInstance;
using Microsoft::Xna::Framework::Audio::SoundState;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

// Streaming voices on the test-pulled mixer; the registry and the streaming
// slot are emptied again afterwards.
class DynamicSoundTest : public VRA::Internal::Audio::Testing::SoundMixFixture {
protected:
    void TearDown() override
    {
        {
            const std::lock_guard<std::mutex> lock(FrameworkDispatcher::StreamsMutex);
            FrameworkDispatcher::Streams.clear();
        }
        VRA::Internal::FrameworkUpdates::Install(VRA::Internal::FrameworkUpdates::Slot::StreamingSounds, nullptr);
        SoundMixFixture::TearDown();
    }

    // Counts BufferNeeded events and checks their sender and arguments.
    static void CountNeeds(DynamicSoundEffectInstance& voice, int& needs)
    {
        voice.BufferNeeded.Add([&voice, &needs](System::Object* sender, const System::EventArgs& args) {
            EXPECT_EQ(sender, &voice);
            EXPECT_EQ(&args, &System::EventArgs::Empty);
            ++needs;
        });
    }

    // Stereo 16-bit frames at the mixer's rate, every sample `value`.
    static std::vector<std::uint8_t> Frames(int frames, std::int16_t value = 8192)
    {
        return Pcm16(std::vector<std::int16_t>(static_cast<std::size_t>(frames) * 2, value));
    }

    // The events one framework update raises.
    static int Dispatch(int& needs)
    {
        needs = 0;
        FrameworkDispatcher::Update();
        return needs;
    }
};

TEST(DynamicSoundFormatTest, RatesAndChannelsOutsideTheRangeAreRefused)
{
    struct FormatCase {
        int rate;
        int channels;
        const char* refusedParameter;
    };
    const FormatCase cases[] = {
        {7999, 1, "sampleRate"}, {48001, 2, "sampleRate"}, {16000, 0, "channels"}, {16000, 3, "channels"},
        {8000, 1, nullptr},      {48000, 2, nullptr},
    };
    for (const FormatCase& format : cases) {
        SCOPED_TRACE(format.rate);
        const auto make = [&format] {
            DynamicSoundEffectInstance voice(format.rate, static_cast<AudioChannels>(format.channels));
        };
        if (format.refusedParameter == nullptr) {
            EXPECT_NO_THROW(make());
        } else {
            try {
                make();
                ADD_FAILURE() << "accepted";
            } catch (const System::ArgumentOutOfRangeException& error) {
                EXPECT_EQ(error.getParamNameProperty(), format.refusedParameter);
            }
        }
    }
}

TEST(DynamicSoundFormatTest, SizesAndDurationsFollowTheInstanceFormat)
{
    struct SizeCase {
        int rate;
        AudioChannels channels;
        System::TimeSpan duration;
        int bytes;
    };
    const SizeCase sizes[] = {
        {44100, AudioChannels::Stereo, System::TimeSpan::FromMilliseconds(10), 1760},
        {11025, AudioChannels::Stereo, System::TimeSpan::FromMilliseconds(1), 48},
        {16000, AudioChannels::Mono, System::TimeSpan::FromMilliseconds(20), 640},
        {16000, AudioChannels::Mono, System::TimeSpan::Zero, 0},
    };
    for (const SizeCase& size : sizes) {
        const DynamicSoundEffectInstance voice(size.rate, size.channels);
        EXPECT_EQ(voice.GetSampleSizeInBytes(size.duration), size.bytes) << size.rate;
    }
    const DynamicSoundEffectInstance voice(44100, AudioChannels::Stereo);
    EXPECT_EQ(voice.GetSampleDuration(1764), System::TimeSpan::FromMilliseconds(10));
    EXPECT_EQ(voice.GetSampleDuration(0), System::TimeSpan::Zero);
    EXPECT_THROW((void)voice.GetSampleDuration(-1), System::ArgumentException);
    EXPECT_THROW((void)voice.GetSampleSizeInBytes(System::TimeSpan::FromMilliseconds(-1)),
                 System::ArgumentOutOfRangeException);
}

TEST(DynamicSoundSubmitTest, BadBuffersAreRefusedInOrder)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    const std::vector<std::uint8_t> eight(8);
    const std::string buffer = "The buffer is empty or not a whole number of sample frames.";
    const std::string offset = "The offset is outside the buffer or not on a sample frame.";
    const std::string count = "The count is outside the buffer or not a whole number of sample frames.";
    struct SubmitCase {
        std::vector<std::uint8_t> bytes;
        int offset;
        int count;
        const std::string& message;
    };
    const SubmitCase cases[] = {
        {std::vector<std::uint8_t>(6), 0, 6, buffer}, {{}, 0, 0, buffer}, {eight, 8, 4, offset},
        {eight, 2, 4, offset},                        {eight, -4, 4, offset}, {eight, 0, 0, count},
        {eight, 4, 8, count},                         {eight, 0, 6, count},
    };
    for (const SubmitCase& submit : cases) {
        const std::string message = thrownMessage<System::ArgumentException>(
            [&] { voice.SubmitBuffer(submit.bytes, submit.offset, submit.count); });
        EXPECT_EQ(message.rfind(submit.message, 0), 0u) << submit.offset << " " << submit.count << ": " << message;
    }
    EXPECT_EQ(voice.getPendingBufferCountProperty(), 0);

    const std::vector<float> floats(4);
    EXPECT_THROW(voice.SubmitFloatBufferEXT(floats, -1, 1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(voice.SubmitFloatBufferEXT(floats, 1, 4), System::ArgumentOutOfRangeException);
    EXPECT_THROW(voice.SubmitFloatBufferEXT(floats, 5, 0), System::ArgumentOutOfRangeException);
    voice.SubmitFloatBufferEXT(floats, 4, 0);
    EXPECT_EQ(voice.getPendingBufferCountProperty(), 1) << "an empty float buffer still counts";
}

TEST(DynamicSoundSubmitTest, LoopingIsRefusedAndDisposalIsFinal)
{
    DynamicSoundEffectInstance voice(16000, AudioChannels::Mono);
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>([&] { voice.setIsLoopedProperty(true); }),
              "A DynamicSoundEffectInstance cannot be looped.");
    EXPECT_NO_THROW(voice.setIsLoopedProperty(false));
    EXPECT_FALSE(voice.getIsLoopedProperty());
    EXPECT_EQ(voice.GetTypeName(), "Microsoft.Xna.Framework.Audio.DynamicSoundEffectInstance");
    voice.Dispose();
    voice.Dispose();
    EXPECT_THROW((void)voice.getStateProperty(), System::ObjectDisposedException);
    EXPECT_THROW(voice.SubmitBuffer(std::vector<std::uint8_t>(2)), System::ObjectDisposedException);
}

TEST_F(DynamicSoundTest, SubmittedSamplesReachTheMixInOrder)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    voice.SubmitBuffer(Pcm16({8192, 16384}));
    voice.Play();
    // The mixer interpolates: a frame plays once the one after it arrived.
    voice.SubmitBuffer(Pcm16({-8192, 0, 0, 0}));
    EXPECT_EQ(voice.getStateProperty(), SoundState::Playing);
    EXPECT_EQ(Pull(2), (std::vector<float>{0.25f, 0.5f, -0.25f, 0.0f}));
    EXPECT_EQ(voice.getPendingBufferCountProperty(), 0);
    EXPECT_EQ(voice.getStateProperty(), SoundState::Playing) << "an empty stream keeps the voice playing";

    voice.Pause();
    EXPECT_EQ(voice.getStateProperty(), SoundState::Paused);
    voice.Play();
    EXPECT_EQ(voice.getStateProperty(), SoundState::Playing);
    voice.Stop(false);
    EXPECT_EQ(voice.getStateProperty(), SoundState::Playing);
    voice.Stop();
    EXPECT_EQ(voice.getStateProperty(), SoundState::Stopped);
}

TEST_F(DynamicSoundTest, TheSubmissionFormatChangesOnlyWhileStopped)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    voice.SubmitBuffer(Frames(1));
    voice.Play();
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>(
                  [&] { voice.SubmitFloatBufferEXT(std::vector<float>{0.5f, 0.5f}); }),
              "Submit a float buffer before Playing!");
    EXPECT_EQ(voice.getPendingBufferCountProperty(), 1);
    voice.Stop();

    voice.SubmitFloatBufferEXT(std::vector<float>{0.75f, -0.75f, 0.0f, 0.0f});
    voice.Play();
    EXPECT_EQ(Pull(1), (std::vector<float>{0.75f, -0.75f})) << "the stream was made again for floats";
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>([&] { voice.SubmitBuffer(Frames(1)); }),
              "Submit an integer buffer before Playing!");
}

TEST_F(DynamicSoundTest, BufferNeededIsOwedAsTheQueueRunsLow)
{
    struct OwedCase {
        int buffersBeforePlay;
        int owedAtPlay;
    };
    for (const OwedCase owed : {OwedCase{0, 1}, OwedCase{2, 1}, OwedCase{3, 0}}) {
        SCOPED_TRACE(owed.buffersBeforePlay);
        DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
        int needs = 0;
        CountNeeds(voice, needs);
        for (int i = 0; i < owed.buffersBeforePlay; ++i) {
            voice.SubmitBuffer(Frames(4));
        }
        voice.Play();
        EXPECT_EQ(Dispatch(needs), owed.owedAtPlay);
        if (owed.buffersBeforePlay == 3) {
            Pull(4);
            EXPECT_EQ(Dispatch(needs), 1) << "one consumed: two left";
            Pull(8);
            EXPECT_EQ(Dispatch(needs), 2);
            EXPECT_EQ(voice.getPendingBufferCountProperty(), 0);
        }
        EXPECT_EQ(Dispatch(needs), 0) << "each owed event is raised once";
    }
}

TEST_F(DynamicSoundTest, StopOwesForWhatItDrops)
{
    for (const auto& [queued, owed] : {std::pair{5, 2}, std::pair{3, 2}, std::pair{2, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(queued);
        DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
        int needs = 0;
        CountNeeds(voice, needs);
        for (int i = 0; i < queued; ++i) {
            voice.SubmitBuffer(Frames(4));
        }
        voice.Stop();
        EXPECT_EQ(voice.getPendingBufferCountProperty(), 0);
        EXPECT_EQ(Dispatch(needs), owed);
    }
}

TEST_F(DynamicSoundTest, StopDropsQueuedAudioFromTheMix)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    voice.SubmitBuffer(Frames(8));
    voice.Play();
    Pull(2);
    voice.Stop();
    voice.Play();
    EXPECT_EQ(Pull(2), std::vector<float>(4, 0.0f));
    voice.SubmitBuffer(Frames(2, 16384));
    EXPECT_EQ(Pull(1), (std::vector<float>{0.5f, 0.5f})) << "the same stream plays again after a stop";
}

TEST_F(DynamicSoundTest, AMixerRestartStopsTheVoiceUntilTheNextPlay)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    voice.Play();
    VRA::Internal::Audio::DestroyMixer();
    ASSERT_NE(VRA::Internal::Audio::GetMixer(), nullptr);
    VRA::Internal::Audio::StopMixerDeviceForTests();
    EXPECT_EQ(voice.getStateProperty(), SoundState::Stopped);
    voice.Play();
    EXPECT_EQ(voice.getStateProperty(), SoundState::Playing);
    voice.SubmitBuffer(Frames(2, 16384));
    EXPECT_EQ(Pull(1), (std::vector<float>{0.5f, 0.5f}));
}

TEST_F(DynamicSoundTest, AHandlerThatDisposesEndsTheDelivery)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    int needs = 0;
    voice.BufferNeeded.Add([&voice, &needs](System::Object*, const System::EventArgs&) {
        ++needs;
        voice.Dispose();
    });
    for (int i = 0; i < 5; ++i) {
        voice.SubmitBuffer(Frames(4));
    }
    voice.Play();
    Pull(12);
    ASSERT_EQ(voice.getPendingBufferCountProperty(), 2);
    FrameworkDispatcher::Update();
    EXPECT_EQ(needs, 1);
    FrameworkDispatcher::Update();
    EXPECT_EQ(needs, 1);
    const std::lock_guard<std::mutex> lock(FrameworkDispatcher::StreamsMutex);
    EXPECT_TRUE(FrameworkDispatcher::Streams.empty());
}

TEST_F(DynamicSoundTest, AThrowingHandlerGetsTheWholeBatchAgain)
{
    DynamicSoundEffectInstance voice(8000, AudioChannels::Stereo);
    DynamicSoundEffectInstance quiet(8000, AudioChannels::Stereo);
    int quietNeeds = 0;
    CountNeeds(quiet, quietNeeds);
    int calls = 0;
    bool failFirst = true;
    voice.BufferNeeded.Add([&calls, &failFirst](System::Object*, const System::EventArgs&) {
        ++calls;
        if (std::exchange(failFirst, false)) {
            throw std::runtime_error("handler failed");
        }
    });
    for (int i = 0; i < 5; ++i) {
        voice.SubmitBuffer(Frames(4));
    }
    voice.Play();
    quiet.Play();
    Pull(20);
    EXPECT_THROW(FrameworkDispatcher::Update(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    calls = 0;
    FrameworkDispatcher::Update();
    EXPECT_EQ(calls, 3) << "the five buffers ran out: three owed, restored whole";
    EXPECT_EQ(quietNeeds, 1) << "the entry after the failing one was restored too";
}

TEST_F(DynamicSoundTest, ADisposedInstanceLeftRegisteredIsDroppedByThePass)
{
    auto voice = std::make_unique<DynamicSoundEffectInstance>(8000, AudioChannels::Stereo);
    voice->Play();
    voice->Dispose();
    {
        const std::lock_guard<std::mutex> lock(FrameworkDispatcher::StreamsMutex);
        ASSERT_TRUE(FrameworkDispatcher::Streams.empty()) << "disposal unregisters";
        FrameworkDispatcher::Streams.push_back(voice.get());
        FrameworkDispatcher::Streams.push_back(nullptr);
    }
    FrameworkDispatcher::Update();
    const std::lock_guard<std::mutex> lock(FrameworkDispatcher::StreamsMutex);
    EXPECT_TRUE(FrameworkDispatcher::Streams.empty());
}

}  // namespace
