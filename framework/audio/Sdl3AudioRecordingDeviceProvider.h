#pragma once

#include "framework/audio/IAudioRecordingDeviceProvider.h"
#include "framework/audio/RecordingSdlCalls.h"

#include <memory>

namespace VRA::Audio::Platform::Sdl3 {

// Lists SDL's recording devices. It holds one reference on SDL's audio
// subsystem for its life, so the list stays available between opens.
class Sdl3AudioRecordingDeviceProvider final : public IAudioRecordingDeviceProvider {
public:
    Sdl3AudioRecordingDeviceProvider();
    explicit Sdl3AudioRecordingDeviceProvider(std::shared_ptr<RecordingSdlCalls> sdl);
    Sdl3AudioRecordingDeviceProvider(const Sdl3AudioRecordingDeviceProvider&) = delete;
    Sdl3AudioRecordingDeviceProvider& operator=(const Sdl3AudioRecordingDeviceProvider&) = delete;
    ~Sdl3AudioRecordingDeviceProvider() override;

    std::vector<AudioRecordingDeviceInfo> GetDevices() const override;
    std::unique_ptr<IAudioRecordingDevice> CreateDevice(std::uint64_t id) override;

private:
    const std::shared_ptr<RecordingSdlCalls> sdl_;
    const bool audioStarted_;
};

}  // namespace VRA::Audio::Platform::Sdl3
