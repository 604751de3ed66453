#pragma once

#include "framework/platform/sdl3compat/SdlAudio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Audio::Platform::Sdl3 {

// The SDL calls the recording provider and its devices make, in one place so
// that tests can stand in for the hardware.
class RecordingSdlCalls {
public:
    using Stream = VRA::Platform::Sdl::AudioStream;
    using StreamFormat = VRA::Platform::Sdl::AudioSpec;

    virtual ~RecordingSdlCalls() = default;

    virtual bool InitAudio() = 0;
    virtual void QuitAudio() = 0;
    virtual std::vector<std::uint32_t> RecordingDevices() = 0;
    // Null for a device that is unknown or gone.
    virtual const char* DeviceName(std::uint32_t device) = 0;
    virtual Stream* OpenStream(std::uint32_t device, const StreamFormat& requested) = 0;
    virtual bool ApplicationFormat(Stream* stream, StreamFormat& format) = 0;
    virtual bool Resume(Stream* stream) = 0;
    virtual int Available(Stream* stream) = 0;
    virtual int Read(Stream* stream, void* buffer, int length) = 0;
    virtual void Destroy(Stream* stream) = 0;
    virtual std::string LastError() = 0;
};

std::shared_ptr<RecordingSdlCalls> RealRecordingSdlCalls();

}  // namespace VRA::Audio::Platform::Sdl3
