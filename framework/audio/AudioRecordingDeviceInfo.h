#pragma once

#include <cstdint>
#include <string>

namespace VRA::Audio::Platform {

struct AudioRecordingDeviceInfo {
    std::uint64_t id = 0;
    // Empty when the platform gives no name.
    std::string name;
    // The one entry that matched the platform's default recording device.
    bool isDefault = false;

    friend bool operator==(const AudioRecordingDeviceInfo&, const AudioRecordingDeviceInfo&) = default;
};

}  // namespace VRA::Audio::Platform
