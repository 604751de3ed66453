#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Audio {

// Decodes Microsoft ADPCM blocks (WAVE format tag 0x0002) of one or two
// channels into interleaved 16-bit samples, exactly samplesPerBlock frames per
// block. Throws std::invalid_argument for a channel count, frame count, block
// size or data length it cannot decode (a samplesPerBlock larger than a block
// carries among them), and std::runtime_error for a block that names a
// predictor outside the standard set.
std::vector<std::int16_t> DecodeMsAdpcm(std::span<const std::uint8_t> data, std::uint16_t channels,
    std::uint16_t blockAlign, std::uint16_t samplesPerBlock);

}  // namespace VRA::Internal::Audio
