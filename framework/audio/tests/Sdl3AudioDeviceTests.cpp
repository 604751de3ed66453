#include "framework/audio/Sdl3AudioDevice.h"

#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using VRA::Audio::Platform::AudioFormat;
using VRA::Audio::Platform::IAudioBufferCallback;
using VRA::Audio::Platform::Sdl3::Sdl3AudioDevice;
namespace Sdl = VRA::Platform::Sdl;

namespace {

// Keeps the pieces asked for on the test's own thread; SDL's thread may pull
// at the same time and is ignored.
class PieceRecorder final : public IAudioBufferCallback {
public:
    struct Piece {
        std::size_t bytes;
        std::uint64_t samples;
        bool operator==(const Piece&) const = default;
    };

    void FillBuffer(std::span<std::byte> buffer, std::uint64_t sampleCount) override
    {
        std::fill(buffer.begin(), buffer.end(), std::byte{0});
        if (std::this_thread::get_id() == owner_) {
            const std::lock_guard<std::mutex> lock(mutex_);
            pieces_.push_back({buffer.size(), sampleCount});
        }
    }
    std::vector<Piece> Pieces() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return pieces_;
    }

private:
    std::thread::id owner_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::vector<Piece> pieces_;
};

const AudioFormat kStereo16{44100, 2, AudioFormat::SignedInt16};

template <typename Exception, typename Action>
std::string ThrownText(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(Sdl3AudioDevice, InvalidOpenRequestsThrowWithoutTouchingSdl)
{
    const auto callback = std::make_shared<PieceRecorder>();
    const std::vector<std::pair<AudioFormat, std::shared_ptr<IAudioBufferCallback>>> requests = {
        {AudioFormat{44100, 0, AudioFormat::SignedInt16}, callback},
        {AudioFormat{0, 2, AudioFormat::SignedInt16}, callback},
        {AudioFormat{44100, 2, 3}, callback},
        {kStereo16, nullptr},
    };
    for (const auto& request : requests) {
        Sdl3AudioDevice device;
        EXPECT_EQ(ThrownText<std::invalid_argument>([&] { device.Open(request.first, request.second); }),
                  "invalid audio open request");
        EXPECT_FALSE(device.IsOpen());
        EXPECT_EQ(Sdl::WasInit(Sdl::INIT_AUDIO), 0u);
    }
}

TEST(Sdl3AudioDevice, OpenTwiceKeepsTheFirstStream)
{
    Sdl3AudioDevice device;
    EXPECT_EQ(device.Open(kStereo16, std::make_shared<PieceRecorder>()), kStereo16);
    auto* stream = device.NativeStreamForTests();
    const AudioFormat other{22050, 1, AudioFormat::Float32};
    EXPECT_EQ(ThrownText<std::logic_error>([&] { device.Open(other, std::make_shared<PieceRecorder>()); }),
              "audio device is already open");
    EXPECT_EQ(device.NativeStreamForTests(), stream);
    EXPECT_EQ(device.GetFormat(), kStereo16);
}

TEST(Sdl3AudioDevice, StartNeedsAnOpenDeviceAndCloseReleasesEverything)
{
    Sdl3AudioDevice device;
    EXPECT_EQ(ThrownText<std::logic_error>([&] { device.Start(); }), "audio device is closed");
    device.Close();
    device.Open(AudioFormat{48000, 1, AudioFormat::Float32}, std::make_shared<PieceRecorder>());
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_AUDIO), Sdl::INIT_AUDIO);
    device.Start();
    device.Start();
    EXPECT_TRUE(device.IsRunning());
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_FALSE(device.IsRunning());
    EXPECT_EQ(device.GetFormat(), AudioFormat{});
    EXPECT_EQ(Sdl::WasInit(Sdl::INIT_AUDIO), 0u);
    EXPECT_EQ(ThrownText<std::logic_error>([&] { device.Start(); }), "audio device is closed");
}

TEST(Sdl3AudioDevice, FeedsWholeFramesInPiecesOfAtMost4096Frames)
{
    Sdl3AudioDevice device;
    const auto recorder = std::make_shared<PieceRecorder>();
    device.Open(kStereo16, recorder);
    device.Start();
    device.FeedStream(device.NativeStreamForTests(), 40000);
    EXPECT_EQ(recorder->Pieces(),
              (std::vector<PieceRecorder::Piece>{{16384, 8192}, {16384, 8192}, {7232, 3616}}));
    EXPECT_FALSE(device.HasStreamError());
}

TEST(Sdl3AudioDevice, PartialFrameRequestSuppliesNothingAndFlagsTheStream)
{
    Sdl3AudioDevice device;
    const auto recorder = std::make_shared<PieceRecorder>();
    device.Open(kStereo16, recorder);
    device.Start();
    device.FeedStream(device.NativeStreamForTests(), 4098);
    EXPECT_TRUE(recorder->Pieces().empty());
    EXPECT_TRUE(device.HasStreamError());
    // A new start clears the flag.
    device.Stop();
    device.Start();
    EXPECT_FALSE(device.HasStreamError());
}

TEST(Sdl3AudioDevice, StoppedDeviceDoesNotPull)
{
    Sdl3AudioDevice device;
    const auto recorder = std::make_shared<PieceRecorder>();
    device.Open(kStereo16, recorder);
    device.Start();
    device.Stop();
    EXPECT_FALSE(device.IsRunning());
    device.FeedStream(device.NativeStreamForTests(), 4096);
    EXPECT_TRUE(recorder->Pieces().empty());
    EXPECT_FALSE(device.HasStreamError());
}

}  // namespace
