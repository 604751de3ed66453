#pragma once

#include <cstdint>

namespace VRA::Internal::Audio {

// The format of mixer input or output: sample format 0 is signed 16-bit,
// 1 is 32-bit float.
struct MixerFormat {
    std::int32_t sampleRate = 0;
    std::int32_t channels = 0;
    std::int32_t sampleFormat = 0;

    friend bool operator==(const MixerFormat&, const MixerFormat&) = default;
};

}  // namespace VRA::Internal::Audio
