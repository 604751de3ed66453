#pragma once

#include "framework/audio/IAudioBufferCallback.h"

#include <cstdint>

namespace VRA::Audio::Mix {
class Mixer;
}

namespace VRA::Internal::Audio {

// Fills the output device's buffers from the mixer on the audio thread.
class MixerBufferCallback final : public VRA::Audio::Platform::IAudioBufferCallback {
public:
    // Device sample format: 1 signed 16-bit, 2 float.
    void Bind(VRA::Audio::Mix::Mixer* mixer, std::int32_t rate, std::uint8_t channels, std::int32_t deviceFormat);
    void FillBuffer(std::span<std::byte> buffer, std::uint64_t sampleCount) override;

private:
    void FailOutput(std::span<std::byte> buffer) const;

    VRA::Audio::Mix::Mixer* mixer_ = nullptr;
    std::int32_t rate_ = 0;
    std::uint8_t channels_ = 0;
    std::int32_t deviceFormat_ = 0;
};

}  // namespace VRA::Internal::Audio
