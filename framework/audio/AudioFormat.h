#pragma once

#include <cstdint>

namespace VRA::Audio::Platform {

// The format of a device's samples; all zero means "no format".
struct AudioFormat {
    static constexpr std::int32_t SignedInt16 = 1;
    static constexpr std::int32_t Float32 = 2;

    std::int32_t sampleRate = 0;
    std::uint8_t channels = 0;
    // SignedInt16 or Float32, in the machine's byte order.
    std::int32_t sampleFormat = 0;

    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

}  // namespace VRA::Audio::Platform
