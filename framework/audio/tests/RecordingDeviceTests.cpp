#include "framework/audio/RecordingProvider.h"
#include "framework/audio/Sdl3AudioRecordingDevice.h"
#include "framework/audio/Sdl3AudioRecordingDeviceProvider.h"
#include "framework/audio/tests/FakeRecordingSdl.h"
#include "framework/audio/tests/ThrownMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using VRA::Audio::Platform::AudioFormat;
using VRA::Audio::Platform::AudioRecordingDeviceInfo;
using VRA::Audio::Platform::IAudioRecordingDevice;
using VRA::Audio::Platform::RecordingReadResult;
using VRA::Audio::Platform::RecordingReadStatus;
using VRA::Audio::Platform::Sdl3::Sdl3AudioRecordingDeviceProvider;
using VRA::Internal::Audio::Testing::FakeRecordingSdl;
using VRA::Internal::Audio::Testing::thrownMessage;

namespace {

const AudioFormat kVoiceFormat{16000, 1, AudioFormat::SignedInt16};

class RecordingDeviceTest : public testing::Test {
protected:
    RecordingDeviceTest()
    {
        sdl_->devices = {{3, "USB headset"}, {7, "Webcam"}, {12, "Built-in"}};
    }

    std::unique_ptr<IAudioRecordingDevice> Device(std::uint64_t id)
    {
        auto device = provider_.CreateDevice(id);
        EXPECT_NE(device, nullptr);
        return device;
    }

    std::shared_ptr<FakeRecordingSdl> sdl_ = std::make_shared<FakeRecordingSdl>();
    Sdl3AudioRecordingDeviceProvider provider_{sdl_};
};

struct ListingCase {
    const char* what;
    std::map<std::uint32_t, std::string> devices;
    std::optional<std::string> defaultName;
    std::vector<std::uint64_t> expectedOrder;
    std::uint64_t expectedDefault;  // 0: none marked
};

TEST(RecordingDeviceListing, DefaultFirstThenAscendingIds)
{
    const std::vector<ListingCase> cases = {
        {"default is the largest id", {{7, "a"}, {3, "b"}, {12, "mic"}}, "mic", {12, 3, 7}, 12},
        {"no default name", {{7, "a"}, {3, "b"}, {12, "mic"}}, std::nullopt, {3, 7, 12}, 0},
        {"empty default name", {{7, ""}, {3, "b"}}, "", {3, 7}, 0},
        {"default matches nothing", {{7, "a"}, {3, "b"}}, "gone", {3, 7}, 0},
        {"twins: the lower id wins", {{9, "mic"}, {2, "x"}, {4, "mic"}}, "mic", {4, 2, 9}, 4},
        {"no devices", {}, "mic", {}, 0},
    };
    for (const ListingCase& entry : cases) {
        auto sdl = std::make_shared<FakeRecordingSdl>();
        sdl->devices = entry.devices;
        sdl->defaultName = entry.defaultName;
        const Sdl3AudioRecordingDeviceProvider provider(sdl);
        std::vector<std::uint64_t> order;
        std::uint64_t marked = 0;
        int markedCount = 0;
        for (const AudioRecordingDeviceInfo& info : provider.GetDevices()) {
            order.push_back(info.id);
            EXPECT_EQ(info.name, entry.devices.at(static_cast<std::uint32_t>(info.id))) << entry.what;
            if (info.isDefault) {
                marked = info.id;
                ++markedCount;
            }
        }
        EXPECT_EQ(order, entry.expectedOrder) << entry.what;
        EXPECT_EQ(marked, entry.expectedDefault) << entry.what;
        EXPECT_LE(markedCount, 1) << entry.what;
    }
}

TEST(RecordingDeviceListing, ProviderHoldsOneAudioReferenceAndListsNothingWithoutIt)
{
    auto sdl = std::make_shared<FakeRecordingSdl>();
    sdl->devices = {{1, "mic"}};
    {
        const Sdl3AudioRecordingDeviceProvider provider(sdl);
        EXPECT_EQ(sdl->audioReferences, 1);
        EXPECT_EQ(provider.GetDevices().size(), 1u);
    }
    EXPECT_EQ(sdl->audioReferences, 0);

    sdl->initSucceeds = false;
    {
        Sdl3AudioRecordingDeviceProvider provider(sdl);
        EXPECT_TRUE(provider.GetDevices().empty());
        EXPECT_EQ(provider.CreateDevice(1), nullptr);
    }
    EXPECT_EQ(sdl->audioReferences, 0) << "a failed start is not released";
}

TEST_F(RecordingDeviceTest, CreateDeviceNeedsAListedIdAndStartsClosed)
{
    const auto device = Device(7);
    EXPECT_EQ(device->GetInfo(), (AudioRecordingDeviceInfo{7, "Webcam", false}));
    EXPECT_FALSE(device->IsOpen());
    EXPECT_EQ(device->GetFormat(), AudioFormat{});
    EXPECT_TRUE(device->IsConnected());

    EXPECT_EQ(provider_.CreateDevice(5), nullptr);
    sdl_->Unplug(3);
    EXPECT_EQ(provider_.CreateDevice(3), nullptr) << "the listing is fresh";
    EXPECT_EQ(sdl_->OpenStreams(), 0);
}

TEST_F(RecordingDeviceTest, OpenResumesInTheGrantedFormatAndCloseReleasesOnce)
{
    const auto device = Device(3);
    sdl_->grantedFormat = {VRA::Platform::Sdl::AUDIO_F32LE, 2, 48000};
    EXPECT_EQ(device->Open(kVoiceFormat), (AudioFormat{48000, 2, AudioFormat::Float32}));
    EXPECT_EQ(sdl_->lastRequest->format, VRA::Platform::Sdl::AUDIO_S16LE);
    EXPECT_EQ(sdl_->lastRequest->channels, 1);
    EXPECT_EQ(sdl_->lastRequest->freq, 16000);
    EXPECT_TRUE(device->IsOpen());
    EXPECT_EQ(device->GetFormat(), (AudioFormat{48000, 2, AudioFormat::Float32}));
    EXPECT_EQ(sdl_->audioReferences, 2);

    EXPECT_EQ(thrownMessage<std::logic_error>([&] { device->Open(kVoiceFormat); }),
              "recording device is already open");
    EXPECT_EQ(sdl_->OpenStreams(), 1) << "the first stream stays";

    device->Close();
    device->Close();
    EXPECT_FALSE(device->IsOpen());
    EXPECT_EQ(device->GetFormat(), AudioFormat{});
    EXPECT_EQ(sdl_->audioReferences, 1);
    EXPECT_EQ(sdl_->OpenStreams(), 0);

    sdl_->grantedFormat.reset();
    EXPECT_EQ(device->Open(kVoiceFormat), kVoiceFormat) << "a closed device opens again";
}

TEST_F(RecordingDeviceTest, DestroyingAnOpenDeviceClosesIt)
{
    Device(12)->Open(kVoiceFormat);
    EXPECT_EQ(sdl_->OpenStreams(), 0);
    EXPECT_EQ(sdl_->audioReferences, 1);
}

TEST_F(RecordingDeviceTest, InvalidRequestsThrowWithoutTouchingSdl)
{
    const auto device = Device(3);
    for (const AudioFormat& request : {AudioFormat{0, 1, AudioFormat::SignedInt16},
                                       AudioFormat{-16000, 1, AudioFormat::SignedInt16},
                                       AudioFormat{16000, 0, AudioFormat::SignedInt16}, AudioFormat{16000, 1, 0},
                                       AudioFormat{16000, 1, 3}}) {
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { device->Open(request); }),
                  "invalid recording open request")
            << request.sampleRate << "/" << int{request.channels} << "/" << request.sampleFormat;
    }
    EXPECT_EQ(sdl_->audioReferences, 1);
    EXPECT_FALSE(sdl_->lastRequest.has_value());
}

TEST_F(RecordingDeviceTest, UnpluggedOrOutOfRangeDevicesRefuseToOpen)
{
    const auto device = Device(7);
    sdl_->Unplug(7);
    EXPECT_EQ(thrownMessage<std::runtime_error>([&] { device->Open(kVoiceFormat); }),
              "recording device is disconnected");

    sdl_->devices[5] = "wide";
    const VRA::Audio::Platform::Sdl3::Sdl3AudioRecordingDevice wide({0x100000005ull, "wide", false}, sdl_);
    EXPECT_FALSE(wide.IsConnected()) << "only the low 32 bits would match";
    EXPECT_EQ(sdl_->audioReferences, 1);
}

TEST_F(RecordingDeviceTest, SdlFailuresLeaveTheDeviceClosedAndReleaseEverything)
{
    struct FailureCase {
        void (*arrange)(FakeRecordingSdl&);
        const char* message;
    };
    const std::vector<FailureCase> cases = {
        {[](FakeRecordingSdl& sdl) { sdl.initSucceeds = false; },
         "SDL_InitSubSystem(SDL_INIT_AUDIO) failed: fake failure"},
        {[](FakeRecordingSdl& sdl) { sdl.openSucceeds = false; },
         "SDL_OpenAudioDeviceStream(recording) failed: fake failure"},
        {[](FakeRecordingSdl& sdl) { sdl.formatSucceeds = false; },
         "SDL_GetAudioStreamFormat(recording) failed: fake failure"},
        {[](FakeRecordingSdl& sdl) { sdl.grantedFormat = {VRA::Platform::Sdl::AUDIO_S16LE, 1, 0}; },
         "SDL returned an invalid recording format"},
        {[](FakeRecordingSdl& sdl) { sdl.grantedFormat = {VRA::Platform::Sdl::AUDIO_S16LE, 256, 16000}; },
         "SDL returned an invalid recording format"},
        {[](FakeRecordingSdl& sdl) { sdl.grantedFormat = {0x0008, 1, 16000}; },
         "SDL returned an unsupported recording sample format"},
        {[](FakeRecordingSdl& sdl) { sdl.resumeSucceeds = false; },
         "SDL_ResumeAudioStreamDevice(recording) failed: fake failure"},
    };
    for (const FailureCase& failure : cases) {
        auto sdl = std::make_shared<FakeRecordingSdl>();
        sdl->devices = {{3, "mic"}};
        Sdl3AudioRecordingDeviceProvider provider(sdl);
        const auto device = provider.CreateDevice(3);
        failure.arrange(*sdl);
        EXPECT_EQ(thrownMessage<std::runtime_error>([&] { device->Open(kVoiceFormat); }), failure.message);
        EXPECT_FALSE(device->IsOpen()) << failure.message;
        EXPECT_EQ(device->GetFormat(), AudioFormat{}) << failure.message;
        EXPECT_EQ(sdl->OpenStreams(), 0) << failure.message;
        EXPECT_EQ(sdl->audioReferences, 1) << "only the provider's: " << failure.message;
    }
}

TEST_F(RecordingDeviceTest, ReadsReportWhatWaitsAndHowTheyFailed)
{
    const auto device = Device(3);
    std::vector<std::byte> buffer(64);
    const std::span<std::byte> none;
    EXPECT_EQ(device->Read(none), (RecordingReadResult{RecordingReadStatus::NoData, 0})) << "closed";
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Failed, 0})) << "closed";
    EXPECT_EQ(device->GetAvailableBytes(), (RecordingReadResult{RecordingReadStatus::Failed, 0})) << "closed";

    device->Open(kVoiceFormat);
    EXPECT_EQ(device->GetAvailableBytes(), (RecordingReadResult{RecordingReadStatus::NoData, 0}));
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::NoData, 0}));
    sdl_->waitingBytes = 100;
    EXPECT_EQ(device->GetAvailableBytes(), (RecordingReadResult{RecordingReadStatus::Data, 100}));
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Data, 64}));
    EXPECT_EQ(buffer[63], std::byte{0x5A});
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Data, 36}));

    const std::span<std::byte> huge(buffer.data(), std::size_t{1} << 31);
    EXPECT_EQ(device->Read(huge), (RecordingReadResult{RecordingReadStatus::Failed, 0}));
    const std::span<std::byte> largestAllowed(buffer.data(), (std::size_t{1} << 31) - 1);
    EXPECT_EQ(device->Read(largestAllowed), (RecordingReadResult{RecordingReadStatus::NoData, 0}));

    sdl_->waitingBytes = -1;
    EXPECT_EQ(device->GetAvailableBytes(), (RecordingReadResult{RecordingReadStatus::Failed, 0}));
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Failed, 0}));
}

TEST_F(RecordingDeviceTest, AnUnpluggedDeviceStaysOpenAndReportsDisconnected)
{
    const auto device = Device(3);
    device->Open(kVoiceFormat);
    sdl_->waitingBytes = 100;
    sdl_->Unplug(3);
    EXPECT_FALSE(device->IsConnected());
    EXPECT_TRUE(device->IsOpen());
    std::vector<std::byte> buffer(64);
    EXPECT_EQ(device->GetAvailableBytes(), (RecordingReadResult{RecordingReadStatus::Disconnected, 0}));
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Disconnected, 0}));
    EXPECT_EQ(device->Read(std::span<std::byte>()), (RecordingReadResult{RecordingReadStatus::NoData, 0}));

    device->Close();
    EXPECT_EQ(device->Read(buffer), (RecordingReadResult{RecordingReadStatus::Disconnected, 0}))
        << "unplugged comes before closed";
}

// SDL's dummy driver, which the test main selects, offers one recording
// device that captures silence in real time.
TEST(RecordingDeviceOnSdl, RealProviderListsOpensAndReads)
{
    Sdl3AudioRecordingDeviceProvider provider;
    const std::vector<AudioRecordingDeviceInfo> devices = provider.GetDevices();
    if (devices.empty()) {
        GTEST_SKIP() << "no recording device: the empty list is the answer";
    }
    const auto device = provider.CreateDevice(devices.front().id);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsConnected());
    ASSERT_EQ(device->Open(kVoiceFormat), kVoiceFormat);

    RecordingReadResult available;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (available.status != RecordingReadStatus::Data && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        available = device->GetAvailableBytes();
    }
    ASSERT_EQ(available.status, RecordingReadStatus::Data);
    EXPECT_EQ(available.byteCount % 2, 0u);

    std::vector<std::byte> buffer(4095);
    const RecordingReadResult read = device->Read(buffer);
    EXPECT_EQ(read.status, RecordingReadStatus::Data);
    EXPECT_EQ(read.byteCount % 2, 0u) << "whole frames only";
    EXPECT_LE(read.byteCount, 4094u);
    device->Close();
    EXPECT_FALSE(device->IsOpen());
    EXPECT_EQ(provider.CreateDevice(0), nullptr);
}

TEST(RecordingDeviceOnSdl, ProcessProviderIsMadeOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a process of its own: the provider keeps audio running until exit.
    EXPECT_EXIT(
        {
            // Made on this thread: SDL keeps per-thread error text that it
            // frees only for its own threads.
            auto* const first = VRA::Internal::Audio::RecordingProvider();
            VRA::Audio::Platform::IAudioRecordingDeviceProvider* fromOtherThread = nullptr;
            std::thread other([&] { fromOtherThread = VRA::Internal::Audio::RecordingProvider(); });
            other.join();
            std::exit(first != nullptr && fromOtherThread == first ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
