#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VRA::Internal::Audio {

struct Pcm16Audio {
    std::vector<std::uint8_t> samples;  // signed 16-bit little-endian, channels interleaved
    std::int32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint32_t frames = 0;
};

// Reads a RIFF/WAVE image (PCM 8 to 32 bits, IEEE float 32 or 64 bits, MS or
// IMA ADPCM, directly or through WAVE_FORMAT_EXTENSIBLE) and converts its
// samples to 16-bit PCM. Throws std::runtime_error, with a text beginning
// "'<name>': ", for anything it cannot read or convert, and for a sampler loop
// that runs past the decoded frames.
Pcm16Audio DecodeWavToPcm16(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace VRA::Internal::Audio
