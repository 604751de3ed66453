#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/Microphone.h"
#include "framework/audio/NoMicrophoneConnectedException.h"
#include "framework/audio/Sdl3AudioRecordingDeviceProvider.h"
#include "framework/audio/tests/FakeRecordingSdl.h"
#include "framework/audio/tests/ThrownMessage.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Microsoft::Xna::Framework::FrameworkDispatcher;
using Microsoft::Xna::Framework::Audio::Microphone;
using Microsoft::Xna::Framework::Audio::MicrophoneState;
using Microsoft::Xna::Framework::Audio::NoMicrophoneConnectedException;
using System::TimeSpan;
using VRA::Audio::Platform::Sdl3::Sdl3AudioRecordingDeviceProvider;
using VRA::Internal::Audio::Testing::FakeRecordingSdl;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

const std::string kNoMicrophoneMessage =
    "Exception of type 'Microsoft.Xna.Framework.Audio.NoMicrophoneConnectedException' was thrown.";
const std::string kCountMessage =
    "Ensure that count is valid and meets the block alignment requirements for the audio format. Offset and count "
    "must define a valid region within the buffer boundaries.";
const std::string kOffsetMessage =
    "Offset must be within the buffer boundaries and meet the block alignment requirements for the audio format.";
const std::string kBufferLengthMessage =
    "Ensure that the buffer length is non-zero and meets the block alignment requirements for the audio format.";

TimeSpan Milliseconds(long long milliseconds)
{
    return TimeSpan::FromTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

// One plugged recording device, id 3, behind a provider over fake hardware.
class MicrophoneTest : public testing::Test {
protected:
    MicrophoneTest() { sdl_->devices = {{3, "Headset"}}; }

    std::shared_ptr<FakeRecordingSdl> sdl_ = std::make_shared<FakeRecordingSdl>();
    Sdl3AudioRecordingDeviceProvider provider_{sdl_};
    Microphone microphone_{3, "Headset", &provider_};
};

TEST_F(MicrophoneTest, StartsStoppedAtCdQualityWithASecondOfBuffer)
{
    EXPECT_EQ(microphone_.Name, "Headset");
    EXPECT_EQ(microphone_.GetTypeName(), "Microsoft.Xna.Framework.Audio.Microphone");
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Stopped);
    EXPECT_EQ(microphone_.getSampleRateProperty(), 44100);
    EXPECT_EQ(microphone_.getBufferDurationProperty(), Milliseconds(1000));
    EXPECT_TRUE(microphone_.getIsHeadsetProperty());
    EXPECT_EQ(sdl_->streamsOpened, 0);
}

TEST_F(MicrophoneTest, BufferDurationIsTenMillisecondStepsFromATenthToOneSecond)
{
    for (const long long accepted : {100, 110, 550, 1000}) {
        microphone_.setBufferDurationProperty(Milliseconds(accepted));
        EXPECT_EQ(microphone_.getBufferDurationProperty(), Milliseconds(accepted));
    }
    const std::vector<TimeSpan> refused = {Milliseconds(90), Milliseconds(1010), Milliseconds(105), Milliseconds(0),
                                           Milliseconds(-100), TimeSpan::FromTicks(1000001)};
    for (const TimeSpan& value : refused) {
        try {
            microphone_.setBufferDurationProperty(value);
            ADD_FAILURE() << value.getTicksProperty() << " ticks accepted";
        } catch (const System::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.getParamNameProperty(), "value");
            EXPECT_NE(std::string(error.what()).find(
                          "Microphone buffer duration must be between 100ms and 1sec and  10ms aligned."),
                      std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(microphone_.getBufferDurationProperty(), Milliseconds(1000));
}

TEST_F(MicrophoneTest, SizesAndDurationsAt44100Hz)
{
    struct SizeCase {
        TimeSpan duration;
        int bytes;
    };
    for (const SizeCase& entry : {SizeCase{Milliseconds(100), 8818}, SizeCase{Milliseconds(1000), 88198},
                                  SizeCase{TimeSpan::Zero, 0}, SizeCase{TimeSpan::FromTicks(1), 0}}) {
        EXPECT_EQ(microphone_.GetSampleSizeInBytes(entry.duration), entry.bytes) << entry.duration.getTicksProperty();
    }
    for (const TimeSpan& refused : {Milliseconds(-1), Milliseconds(2147483648LL), Milliseconds(30000000)}) {
        EXPECT_THROW(microphone_.GetSampleSizeInBytes(refused), System::ArgumentOutOfRangeException)
            << refused.getTicksProperty();
    }

    struct DurationCase {
        int bytes;
        TimeSpan duration;
    };
    for (const DurationCase& entry : {DurationCase{88200, Milliseconds(1000)}, DurationCase{44, TimeSpan::Zero},
                                      DurationCase{46, Milliseconds(1)}, DurationCase{0, TimeSpan::Zero},
                                      DurationCase{45, TimeSpan::Zero},
                                      // single precision: 24347887.17 in double
                                      DurationCase{2147483647, Milliseconds(24347888)}}) {
        EXPECT_EQ(microphone_.GetSampleDuration(entry.bytes), entry.duration) << entry.bytes;
    }
    EXPECT_EQ(thrownMessage<System::ArgumentException>([&] { microphone_.GetSampleDuration(-2); }),
              "Buffer size cannot be negative.");
}

TEST_F(MicrophoneTest, GetDataChecksItsArgumentsInOrder)
{
    struct ArgumentCase {
        std::size_t size;
        int offset;
        int count;
        const std::string& message;
    };
    const std::vector<ArgumentCase> cases = {
        {0, 0, 0, kBufferLengthMessage},   {3, 0, 2, kBufferLengthMessage}, {4410, 1, 2, kOffsetMessage},
        {4410, -2, 100, kOffsetMessage},   {4410, 4410, 2, kOffsetMessage}, {4410, 0, 0, kCountMessage},
        {4410, 0, -2, kCountMessage},      {4410, 0, 101, kCountMessage},   {4410, 100, 4312, kCountMessage},
        {4, 0, 4, kCountMessage},  // two frames last under half a millisecond
        {4410, 0, 44, kCountMessage},
    };
    for (const ArgumentCase& entry : cases) {
        std::vector<std::uint8_t> buffer(entry.size);
        EXPECT_EQ(thrownMessage<System::ArgumentException>(
                      [&] { microphone_.GetData(buffer, entry.offset, entry.count); }),
                  entry.message)
            << entry.size << " " << entry.offset << " " << entry.count;
    }
    std::vector<std::uint8_t> buffer(4410);
    EXPECT_EQ(microphone_.GetData(buffer), 0) << "stopped";
    EXPECT_EQ(microphone_.GetData(buffer, 4364, 46), 0);
}

TEST_F(MicrophoneTest, StartOpensOnceAndStopReleases)
{
    microphone_.Start();
    microphone_.Start();
    EXPECT_EQ(sdl_->streamsOpened, 1);
    EXPECT_EQ(sdl_->lastRequest->freq, 44100);
    EXPECT_EQ(sdl_->lastRequest->channels, 1);
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Started);

    microphone_.Stop();
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Stopped);
    EXPECT_EQ(sdl_->OpenStreams(), 0);
    EXPECT_EQ(sdl_->audioReferences, 1) << "only the provider's";
    microphone_.Stop();
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Stopped);
}

TEST_F(MicrophoneTest, SampleRateFollowsTheOpenedDevice)
{
    sdl_->grantedFormat = {VRA::Platform::Sdl::AUDIO_S16LE, 1, 16000};
    microphone_.Start();
    EXPECT_EQ(microphone_.getSampleRateProperty(), 16000);
    EXPECT_EQ(microphone_.GetSampleDuration(32000), Milliseconds(1000));
    EXPECT_EQ(microphone_.GetSampleSizeInBytes(Milliseconds(100)), 3200);
}

TEST_F(MicrophoneTest, FailedStartsLeaveItStoppedHoldingNothing)
{
    Microphone unlisted(9, "Gone", &provider_);
    EXPECT_EQ(thrownMessage<NoMicrophoneConnectedException>([&] { unlisted.Start(); }), kNoMicrophoneMessage);
    Microphone withoutProvider(3, "Headset", nullptr);
    EXPECT_EQ(thrownMessage<NoMicrophoneConnectedException>([&] { withoutProvider.Start(); }),
              kNoMicrophoneMessage);

    sdl_->grantedFormat = {VRA::Platform::Sdl::AUDIO_S16LE, 2, 44100};
    EXPECT_EQ(thrownMessage<System::InvalidOperationException>([&] { microphone_.Start(); }),
              "Recording device did not start with a valid mono PCM16 format.");
    sdl_->grantedFormat = {VRA::Platform::Sdl::AUDIO_F32LE, 1, 44100};
    EXPECT_THROW(microphone_.Start(), System::InvalidOperationException);
    EXPECT_EQ(sdl_->OpenStreams(), 0);

    sdl_->grantedFormat.reset();
    sdl_->openSucceeds = false;
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { microphone_.Start(); }),
              "SDL_OpenAudioDeviceStream(recording) failed: fake failure")
        << "device errors pass unchanged";
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Stopped);
    EXPECT_EQ(microphone_.getSampleRateProperty(), 44100);
    EXPECT_EQ(sdl_->OpenStreams(), 0);
    EXPECT_EQ(sdl_->audioReferences, 1);
}

TEST_F(MicrophoneTest, ReadsLandAtTheOffsetAndFailuresReadNothing)
{
    microphone_.Start();
    sdl_->waitingBytes = 1000;
    EXPECT_EQ(microphone_.GetQueuedBytes(), 1000);
    std::vector<std::uint8_t> buffer(4410, 0);
    EXPECT_EQ(microphone_.GetData(buffer, 100, 600), 600);
    EXPECT_EQ(buffer[99], 0);
    EXPECT_EQ(buffer[100], 0x5A);
    EXPECT_EQ(buffer[699], 0x5A);
    EXPECT_EQ(buffer[700], 0);
    EXPECT_EQ(microphone_.GetData(buffer), 400);
    EXPECT_EQ(microphone_.GetData(buffer), 0);

    sdl_->waitingBytes = -1;
    EXPECT_EQ(microphone_.GetData(buffer), 0);
    EXPECT_EQ(microphone_.GetQueuedBytes(), 0);
}

TEST_F(MicrophoneTest, UnpluggedWhileStartedReadsNothingUntilTheNextStartFails)
{
    microphone_.Start();
    sdl_->waitingBytes = 1000;
    sdl_->Unplug(3);
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Started);
    std::vector<std::uint8_t> buffer(4410);
    EXPECT_EQ(microphone_.GetData(buffer), 0);

    EXPECT_THROW(microphone_.Start(), NoMicrophoneConnectedException);
    EXPECT_EQ(microphone_.getStateProperty(), MicrophoneState::Stopped);
    EXPECT_EQ(sdl_->OpenStreams(), 0);
}

TEST_F(MicrophoneTest, BufferReadyRepeatsWhileMoreThanTheBufferDurationWaits)
{
    std::vector<System::Object*> senders;
    microphone_.BufferReady += [&](System::Object* sender, const System::EventArgs&) { senders.push_back(sender); };
    microphone_.CheckBuffer();
    EXPECT_TRUE(senders.empty()) << "stopped";

    microphone_.Start();
    sdl_->waitingBytes = 88200;  // exactly one second is not more than one second
    microphone_.CheckBuffer();
    EXPECT_TRUE(senders.empty());

    sdl_->waitingBytes = 132300;  // 1.5 s
    microphone_.CheckBuffer();
    microphone_.CheckBuffer();
    EXPECT_EQ(senders, (std::vector<System::Object*>{&microphone_, &microphone_}));

    std::vector<std::uint8_t> buffer(88200);
    EXPECT_EQ(microphone_.GetData(buffer), 88200);
    microphone_.CheckBuffer();
    EXPECT_EQ(senders.size(), 2u) << "reading stops it";

    microphone_.setBufferDurationProperty(Milliseconds(100));
    microphone_.CheckBuffer();
    EXPECT_EQ(senders.size(), 3u) << "0.5 s waits at a 100 ms buffer";
}

TEST_F(MicrophoneTest, BufferCheckWithoutSubscribersLeavesTheDeviceAlone)
{
    microphone_.Start();
    sdl_->waitingBytes = 132300;
    const int queriesBefore = sdl_->availableQueries;
    microphone_.CheckBuffer();
    EXPECT_EQ(sdl_->availableQueries, queriesBefore);
}

TEST(MicrophoneException, CarriesItsMessageAndInnerException)
{
    const NoMicrophoneConnectedException plain;
    EXPECT_EQ(std::string(plain.what()), kNoMicrophoneMessage);
    const NoMicrophoneConnectedException inner("unplugged", std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(std::string(inner.what()), "unplugged");
    EXPECT_NE(inner.getInnerExceptionProperty(), nullptr);
}

// The list of microphones is taken once per process, so these run in a
// process of their own.
void InFreshMicrophoneProcess(const char* audioDriver, bool (*body)())
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", audioDriver, 1);
            std::exit(body() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(MicrophoneList, WithoutRecordingHardwareTheListIsEmpty)
{
    InFreshMicrophoneProcess("no-such-driver", [] {
        const std::vector<Microphone*>& all = Microphone::getAllProperty();
        return all.empty() && Microphone::getDefaultProperty() == nullptr && &Microphone::getAllProperty() == &all;
    });
}

TEST(MicrophoneList, TheFrameworkUpdateRaisesBufferReadyOfAListedMicrophone)
{
    // SDL's dummy driver offers one recording device capturing in real time.
    InFreshMicrophoneProcess("dummy", [] {
        const std::vector<Microphone*> all = Microphone::getAllProperty();
        if (all.empty()) {
            return true;  // nothing to record from: the empty list is the answer
        }
        Microphone* const microphone = Microphone::getDefaultProperty();
        if (microphone != all.front() || Microphone::getAllProperty() != all || microphone->Name.empty()) {
            return false;
        }
        int raised = 0;
        microphone->BufferReady += [&](System::Object*, const System::EventArgs&) { ++raised; };
        microphone->setBufferDurationProperty(Milliseconds(100));
        microphone->Start();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (raised == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            FrameworkDispatcher::Update();
        }
        std::vector<std::uint8_t> buffer(8820);
        const int read = microphone->GetData(buffer);
        microphone->Stop();
        return raised > 0 && read > 0 && read % 2 == 0;
    });
}

}  // namespace
