#pragma once

#include "framework/audio/AudioFormat.h"
#include "framework/audio/AudioRecordingDeviceInfo.h"
#include "framework/audio/RecordingReadResult.h"

#include <cstddef>
#include <span>

namespace VRA::Audio::Platform {

// One recording device: opened in a requested format, then drained of what it
// captured without ever blocking.
class IAudioRecordingDevice {
public:
    virtual ~IAudioRecordingDevice() = default;

    virtual const AudioRecordingDeviceInfo& GetInfo() const = 0;
    virtual bool IsConnected() const = 0;
    // Returns the format the captured bytes come in.
    virtual AudioFormat Open(const AudioFormat& format) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // All zero while closed.
    virtual AudioFormat GetFormat() const = 0;
    virtual RecordingReadResult GetAvailableBytes() const = 0;
    virtual RecordingReadResult Read(std::span<std::byte> buffer) = 0;
};

}  // namespace VRA::Audio::Platform
