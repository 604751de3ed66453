#include "framework/audio/media/VisualizationFFT.h"

#include <cmath>
#include <complex>
#include <utility>

namespace VRA::Internal::Media {

namespace {

constexpr float TwoPi = 6.2831855f;
constexpr unsigned SpectrumBits = 9;

unsigned ReverseNineBits(unsigned value)
{
    unsigned reversed = 0;
    for (unsigned bit = 0; bit < SpectrumBits; ++bit) {
        reversed = (reversed << 1) | ((value >> bit) & 1u);
    }
    return reversed;
}

}  // namespace

void VisualizationFFT::ComputeMagnitudes(const std::array<float, InputSize>& input,
                                         std::array<float, OutputSize>& output)
{
    std::array<std::complex<float>, InputSize> bins;
    // Symmetric Hann window over 511 intervals: zero at both ends.
    bins[0] = {0.0f * input[0], 0.0f};
    for (std::size_t j = 1; j < InputSize; ++j) {
        const float phase = static_cast<float>(j) / 511.0f;
        const float weight = 0.5f * (1.0f - std::cos(phase * TwoPi));
        bins[j] = {weight * input[j], 0.0f};
    }
    for (unsigned j = 0; j < InputSize; ++j) {
        const unsigned partner = ReverseNineBits(j);
        if (j < partner) {
            std::swap(bins[j], bins[partner]);
        }
    }
    for (std::size_t length = 2; length <= InputSize; length *= 2) {
        const float theta = -TwoPi / static_cast<float>(length);
        const std::complex<float> step(std::cos(theta), std::sin(theta));
        const std::size_t half = length / 2;
        for (std::size_t block = 0; block < InputSize; block += length) {
            std::complex<float> factor(1.0f, 0.0f);
            for (std::size_t k = block; k < block + half; ++k) {
                const std::complex<float> a = bins[k];
                const std::complex<float> t = bins[k + half] * factor;
                bins[k] = a + t;
                bins[k + half] = a - t;
                factor *= step;
            }
        }
    }
    for (std::size_t k = 0; k < OutputSize; ++k) {
        output[k] = std::abs(bins[k]) * 0.00390625f;
    }
}

}  // namespace VRA::Internal::Media
