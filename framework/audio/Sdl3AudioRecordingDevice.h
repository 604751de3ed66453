#pragma once

#include "framework/audio/IAudioRecordingDevice.h"
#include "framework/audio/RecordingSdlCalls.h"

#include <memory>
#include <mutex>

namespace VRA::Audio::Platform::Sdl3 {

// A recording device through an SDL device stream that SDL fills on its own
// audio thread; this object only drains it. Every operation takes the mutex,
// so one thread may poll while another closes.
class Sdl3AudioRecordingDevice final : public IAudioRecordingDevice {
public:
    Sdl3AudioRecordingDevice(AudioRecordingDeviceInfo info, std::shared_ptr<RecordingSdlCalls> sdl);
    Sdl3AudioRecordingDevice(const Sdl3AudioRecordingDevice&) = delete;
    Sdl3AudioRecordingDevice& operator=(const Sdl3AudioRecordingDevice&) = delete;
    ~Sdl3AudioRecordingDevice() override;

    const AudioRecordingDeviceInfo& GetInfo() const override;
    bool IsConnected() const override;
    AudioFormat Open(const AudioFormat& format) override;
    void Close() override;
    bool IsOpen() const override;
    AudioFormat GetFormat() const override;
    RecordingReadResult GetAvailableBytes() const override;
    RecordingReadResult Read(std::span<std::byte> buffer) override;

    // IsConnected for a caller that holds the mutex.
    bool IsConnectedLocked() const;

private:
    void CloseLocked();

    const AudioRecordingDeviceInfo info_;
    const std::shared_ptr<RecordingSdlCalls> sdl_;
    mutable std::mutex mutex_;
    RecordingSdlCalls::Stream* stream_ = nullptr;
    AudioFormat format_;
    bool ownsAudioSubsystem_ = false;
};

}  // namespace VRA::Audio::Platform::Sdl3
