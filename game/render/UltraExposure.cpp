#include "game/render/UltraExposure.h"

#include "game/render/UltraShaderMath.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

float ExposureTarget(float meanLuminance)
{
    const float target = 1.35f * std::sqrt(0.17f / std::max(meanLuminance, 0.001f));
    return std::clamp(target, 0.85f, 1.8f);
}

float AdaptExposure(float previous, float target, float rate)
{
    return rate >= 1.0f ? target : Mix(previous, target, rate);
}

float BrightPassShare(float luminance)
{
    const float threshold = 1.0f;
    const float knee = 0.5f;
    float soft = std::clamp(luminance - threshold + knee, 0.0f, 2.0f * knee);
    soft = soft * soft / (4.0f * knee + 0.00001f);
    return std::max(soft, luminance - threshold) / std::max(luminance, 0.00001f);
}

} // namespace OmbrixDravlin::Game
