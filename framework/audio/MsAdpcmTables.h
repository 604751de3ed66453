#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Audio {

// One predictor of Microsoft ADPCM: prediction = (sample1 * coef1 + sample2 * coef2) / 256.
struct MsAdpcmCoefficientPair {
    std::int16_t coef1;
    std::int16_t coef2;
};

// The seven predictors of the standard set, in the standard order.
std::span<const MsAdpcmCoefficientPair, 7> MsAdpcmCoefficients();
// The 16 delta adaptation factors (in 1/256), indexed by the unsigned nibble.
std::span<const std::int32_t, 16> MsAdpcmAdaptationTable();

// The 32-byte WAVEFORMATEX extension of Microsoft ADPCM: samples per block,
// the coefficient count 7 and the seven standard pairs, little-endian.
std::vector<std::uint8_t> MsAdpcmFormatExtension(std::uint16_t samplesPerBlock);

}  // namespace VRA::Internal::Audio
