#pragma once

#include "framework/audio/IAudioDevice.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace VRA::Platform::Sdl {
struct AudioStream;
}

namespace VRA::Audio::Platform::Sdl3 {

// The default playback device through an SDL device stream whose callback
// pulls whole frames from the buffer callback on SDL's audio thread.
class Sdl3AudioDevice final : public IAudioDevice {
public:
    // At most this many frames are asked of the buffer callback at once.
    static constexpr std::size_t kFramesPerPiece = 4096;

    Sdl3AudioDevice() = default;
    Sdl3AudioDevice(const Sdl3AudioDevice&) = delete;
    Sdl3AudioDevice& operator=(const Sdl3AudioDevice&) = delete;
    ~Sdl3AudioDevice() override;

    AudioFormat Open(const AudioFormat& request, std::shared_ptr<IAudioBufferCallback> callback) override;
    void Start() override;
    void Stop() override;
    void Close() override;
    bool IsOpen() const override;
    bool IsRunning() const override;
    AudioFormat GetFormat() const override;

    bool HasStreamError() const;
    // Supplies `additionalAmount` bytes to SDL; runs on the audio thread.
    void FeedStream(VRA::Platform::Sdl::AudioStream* stream, int additionalAmount);
    static void FeedStream(void* userData, VRA::Platform::Sdl::AudioStream* stream, int additionalAmount,
                           int totalAmount);

    VRA::Platform::Sdl::AudioStream* NativeStreamForTests() const;

private:
    void StopLocked();

    mutable std::mutex mutex_;
    VRA::Platform::Sdl::AudioStream* stream_ = nullptr;
    std::shared_ptr<IAudioBufferCallback> callback_;
    std::vector<std::byte> scratch_;
    std::int32_t rate_ = 0;
    std::int32_t channels_ = 0;
    std::int32_t sampleFormat_ = 0;
    bool running_ = false;
    bool ownsAudioSubsystem_ = false;
    std::atomic<bool> feeding_{false};
    std::atomic<bool> streamError_{false};
};

}  // namespace VRA::Audio::Platform::Sdl3
