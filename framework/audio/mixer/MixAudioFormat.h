#pragma once

#include <cstdint>

namespace VRA::Audio::Mix {

// Sample formats with SDL's codes, so callers can pass them through.
inline constexpr std::uint16_t FORMAT_S16 = 0x8010;
inline constexpr std::uint16_t FORMAT_F32 = 0x8120;

struct MixAudioFormat {
    std::uint16_t format = 0;
    int channels = 0;
    int freq = 0;

    friend bool operator==(const MixAudioFormat&, const MixAudioFormat&) = default;
};

// Bytes of one sample, 0 for a format this mixer does not know.
int BytesPerSample(std::uint16_t format);

}  // namespace VRA::Audio::Mix
