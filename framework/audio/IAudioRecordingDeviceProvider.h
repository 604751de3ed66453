#pragma once

#include "framework/audio/AudioRecordingDeviceInfo.h"
#include "framework/audio/IAudioRecordingDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Audio::Platform {

class IAudioRecordingDeviceProvider {
public:
    virtual ~IAudioRecordingDeviceProvider() = default;

    // The default device first, then the others by ascending id.
    virtual std::vector<AudioRecordingDeviceInfo> GetDevices() const = 0;
    // Closed; null when the id is not in a fresh listing.
    virtual std::unique_ptr<IAudioRecordingDevice> CreateDevice(std::uint64_t id) = 0;
};

// The recording devices this system uses.
std::unique_ptr<IAudioRecordingDeviceProvider> CreateSelectedAudioRecordingDeviceProvider();

}  // namespace VRA::Audio::Platform
