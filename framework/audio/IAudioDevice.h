#pragma once

#include "framework/audio/AudioFormat.h"
#include "framework/audio/IAudioBufferCallback.h"

#include <memory>

namespace VRA::Audio::Platform {

// A playback device that pulls audio from a buffer callback once started.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    // Returns the format the device granted.
    virtual AudioFormat Open(const AudioFormat& request, std::shared_ptr<IAudioBufferCallback> callback) = 0;
    virtual void Start() = 0;
    // Returns once no pull is in progress.
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsRunning() const = 0;
    virtual AudioFormat GetFormat() const = 0;
};

// The playback device this system uses; it starts closed.
std::unique_ptr<IAudioDevice> CreateSelectedAudioDevice();

}  // namespace VRA::Audio::Platform
