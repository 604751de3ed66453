#include "framework/platform/sdl3compat/SdlAudio.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Sdl = VRA::Platform::Sdl;

namespace {

// The test main selects SDL's dummy driver, which offers one recording
// device that captures silence in real time.
class RecordingStreamTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_AUDIO)) << Sdl::GetError(); }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_AUDIO); }

    static Sdl::AudioDeviceID FirstDevice()
    {
        const std::vector<Sdl::AudioDeviceID> devices = Sdl::GetAudioRecordingDevices();
        return devices.empty() ? 0 : devices.front();
    }

    // Bounded: the dummy device delivers a 1024-frame buffer every 64 ms here.
    static int WaitForAvailable(Sdl::AudioStream* stream, int atLeast)
    {
        int available = 0;
        for (int attempt = 0; attempt < 200 && available < atLeast; ++attempt) {
            available = Sdl::GetAudioStreamAvailable(stream);
            if (available < atLeast) {
                Sdl::Delay(10);
            }
        }
        return available;
    }

    const Sdl::AudioSpec mono16_{Sdl::AUDIO_S16LE, 1, 16000};
};

TEST(SdlAudioRecording, NothingIsListedOrNamedWhileAudioIsDown)
{
    EXPECT_TRUE(Sdl::GetAudioRecordingDevices().empty());
    EXPECT_EQ(Sdl::GetAudioDeviceName(1), nullptr);
    EXPECT_EQ(Sdl::GetAudioDeviceName(Sdl::AUDIO_DEVICE_DEFAULT_RECORDING), nullptr);
}

TEST_F(RecordingStreamTest, ListedDevicesHaveNamesAndUnknownIdsDoNot)
{
    const std::vector<Sdl::AudioDeviceID> devices = Sdl::GetAudioRecordingDevices();
    for (const Sdl::AudioDeviceID id : devices) {
        EXPECT_NE(id, 0u);
        EXPECT_NE(Sdl::GetAudioDeviceName(id), nullptr) << id;
    }
    EXPECT_EQ(Sdl::GetAudioRecordingDevices(), devices) << "ids must not change between listings";
    EXPECT_EQ(Sdl::GetAudioDeviceName(0), nullptr);
    EXPECT_EQ(Sdl::GetAudioDeviceName(0x7FFFFFF0u), nullptr);

    Sdl::AudioSpec spec{Sdl::AUDIO_S16LE, 1, 16000};
    EXPECT_EQ(Sdl::OpenAudioDeviceStream(0x7FFFFFF0u, &spec, nullptr, nullptr), nullptr);
    EXPECT_NE(std::string(Sdl::GetError()), "");
}

TEST_F(RecordingStreamTest, CapturedAudioIsReadInWholeFramesWithoutWaiting)
{
    const Sdl::AudioDeviceID device = FirstDevice();
    if (device == 0) {
        GTEST_SKIP() << "the audio driver offers no recording device";
    }
    const Sdl::AudioSpec stereoFloat{Sdl::AUDIO_F32LE, 2, 22050};
    Sdl::AudioStream* stream = Sdl::OpenAudioDeviceStream(device, &stereoFloat, nullptr, nullptr);
    ASSERT_NE(stream, nullptr) << Sdl::GetError();

    Sdl::AudioSpec application;
    ASSERT_TRUE(Sdl::GetAudioStreamFormat(stream, nullptr, &application));
    EXPECT_EQ(application.format, Sdl::AUDIO_F32LE);
    EXPECT_EQ(application.channels, 2);
    EXPECT_EQ(application.freq, 22050);

    // Paused until resumed: nothing arrives.
    Sdl::Delay(100);
    EXPECT_EQ(Sdl::GetAudioStreamAvailable(stream), 0);
    std::vector<std::uint8_t> buffer(4096, 0xAB);
    EXPECT_EQ(Sdl::GetAudioStreamData(stream, buffer.data(), 4096), 0);

    ASSERT_TRUE(Sdl::ResumeAudioStreamDevice(stream));
    const int available = WaitForAvailable(stream, 64);
    ASSERT_GE(available, 64);
    EXPECT_EQ(available % 8, 0);

    // 63 bytes hold seven whole 8-byte frames.
    EXPECT_EQ(Sdl::GetAudioStreamData(stream, buffer.data(), 63), 56);
    EXPECT_EQ(buffer[55], 0) << "the dummy device captures silence";
    EXPECT_EQ(buffer[56], 0xAB) << "nothing beyond whole frames is written";
    EXPECT_EQ(Sdl::GetAudioStreamData(stream, buffer.data(), 7), 0);

    const std::uint8_t sample[4] = {};
    EXPECT_FALSE(Sdl::PutAudioStreamData(stream, sample, 4));
    Sdl::DestroyAudioStream(stream);
}

TEST_F(RecordingStreamTest, DefaultRecordingDeviceOpens)
{
    if (FirstDevice() == 0) {
        GTEST_SKIP() << "the audio driver offers no recording device";
    }
    Sdl::AudioStream* stream =
        Sdl::OpenAudioDeviceStream(Sdl::AUDIO_DEVICE_DEFAULT_RECORDING, &mono16_, nullptr, nullptr);
    ASSERT_NE(stream, nullptr) << Sdl::GetError();
    ASSERT_TRUE(Sdl::ResumeAudioStreamDevice(stream));
    EXPECT_GE(WaitForAvailable(stream, 2), 2);
    Sdl::DestroyAudioStream(stream);
}

TEST_F(RecordingStreamTest, BadArgumentsFail)
{
    EXPECT_EQ(Sdl::GetAudioStreamAvailable(nullptr), -1);
    EXPECT_EQ(Sdl::GetAudioStreamData(nullptr, nullptr, 0), -1);
    const Sdl::AudioSpec badFormat{0x0008, 1, 16000};
    EXPECT_EQ(Sdl::OpenAudioDeviceStream(Sdl::AUDIO_DEVICE_DEFAULT_RECORDING, &badFormat, nullptr, nullptr),
              nullptr);

    const Sdl::AudioDeviceID device = FirstDevice();
    if (device == 0) {
        return;
    }
    Sdl::AudioStream* stream = Sdl::OpenAudioDeviceStream(device, &mono16_, nullptr, nullptr);
    ASSERT_NE(stream, nullptr) << Sdl::GetError();
    std::uint8_t byte = 0;
    EXPECT_EQ(Sdl::GetAudioStreamData(stream, &byte, -2), -1);
    EXPECT_EQ(Sdl::GetAudioStreamData(stream, nullptr, 2), -1);
    Sdl::DestroyAudioStream(stream);
}

}  // namespace
