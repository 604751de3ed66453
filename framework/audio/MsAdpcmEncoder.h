#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Audio {

// The encoder's state of one channel.
struct ChannelState {
    std::int32_t predictorIndex = 0;  // into MsAdpcmCoefficients()
    std::int32_t delta = 16;
    std::int16_t sample1 = 0;  // the most recent sample
    std::int16_t sample2 = 0;  // the one before
};

struct MsAdpcmEncodedAudio {
    std::vector<std::uint8_t> bytes;  // whole blocks
    std::uint16_t blockAlign = 0;
    std::uint16_t samplesPerBlock = 0;
    std::uint32_t frames = 0;  // blocks * samplesPerBlock, the padding frames at the end included
};

// Encodes interleaved 16-bit samples of one or two channels to Microsoft
// ADPCM. The last block is filled by repeating the last frame. Throws
// std::invalid_argument for a channel count or block length it cannot encode.
MsAdpcmEncodedAudio EncodeMsAdpcm(
    std::span<const std::int16_t> samples, std::uint16_t channels, std::uint16_t samplesPerBlock);

// Encodes one sample, updating the state as the decoder will; returns the
// nibble (0 to 15). Throws std::invalid_argument for a state whose predictor
// or delta no decoder could follow.
std::uint8_t EncodeSample(ChannelState& state, std::int16_t sample);

// Appends the low 16 bits of value, little-endian.
void AppendInt16(std::vector<std::uint8_t>& bytes, int value);

}  // namespace VRA::Internal::Audio
