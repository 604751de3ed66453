#pragma once

#include <array>
#include <cstddef>

namespace VRA::Internal::Media {

// The spectrum of the visualisation data: a Hann-windowed 512-point transform
// whose first 256 magnitudes are scaled by 2/512.
class VisualizationFFT {
public:
    static constexpr std::size_t InputSize = 512;
    static constexpr std::size_t OutputSize = 256;

    VisualizationFFT() = delete;

    static void ComputeMagnitudes(const std::array<float, InputSize>& input, std::array<float, OutputSize>& output);
};

}  // namespace VRA::Internal::Media
