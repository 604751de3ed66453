#include "framework/audio/FilterCoefficients.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VRA::Internal::Audio {

float CalculateFilterCutoff(float frequency, float sampleRate)
{
    if (!(sampleRate > 0.0f)) {
        return 0.0f;
    }
    const float fraction = std::min(0.5f, frequency / sampleRate);
    return std::min(1.0f, 2.0f * std::sin(std::numbers::pi_v<float> * fraction));
}

float CalculateFilterOneOverQ(std::uint8_t q)
{
    if (q == 0) {
        return 1.0f;
    }
    return std::min(1.0f, 3.0f / static_cast<float>(q));
}

float CalculatePitchRatio(float pitch)
{
    return std::exp2(pitch);
}

PanCrossfeedMatrix CalculatePanCrossfeedMatrix(float pan)
{
    const float half = pan / 2.0f;
    if (pan <= 0.0f) {
        return {1.0f + half, -half, 0.0f, 1.0f + pan};
    }
    return {1.0f - pan, 0.0f, half, 1.0f - half};
}

}  // namespace VRA::Internal::Audio
