#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Audio {

// The published IMA ADPCM tables: 89 step sizes and the index adjustment of
// each nibble.
std::span<const std::int32_t, 89> ImaAdpcmStepTable();
std::span<const std::int32_t, 16> ImaAdpcmIndexTable();

// Decodes IMA ADPCM blocks (WAVE format tag 0x0011) of one or two channels
// into interleaved 16-bit samples. A block yields min(samplesPerBlock, what
// its bytes hold) frames, at least its header frame. Throws
// std::invalid_argument for a channel count, block size or data length it
// cannot decode.
std::vector<std::int16_t> DecodeImaAdpcm(std::span<const std::uint8_t> data, std::uint16_t channels,
    std::uint16_t blockAlign, std::uint16_t samplesPerBlock);

}  // namespace VRA::Internal::Audio
