#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace VRA::Audio::Platform {

// What a playback device pulls its audio from, on the audio thread.
class IAudioBufferCallback {
public:
    virtual ~IAudioBufferCallback() = default;

    // Fills the whole buffer with `sampleCount` samples, counted over all
    // channels, in the device's negotiated format.
    virtual void FillBuffer(std::span<std::byte> buffer, std::uint64_t sampleCount) = 0;
};

}  // namespace VRA::Audio::Platform
