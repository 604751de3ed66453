#include "game/render/UltraLensUniforms.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector4;

Vector2 LensMotion(bool haveLastTime, std::int64_t lastTimeNanoseconds, std::int64_t nowNanoseconds, bool cameraCut)
{
    if (!haveLastTime) {
        return {0.5f, 0.0f};
    }
    const double seconds = static_cast<double>(nowNanoseconds - lastTimeNanoseconds) / 1e9;
    // Frames shorter than 1/240 s count as 1/240 s.
    const float frameTime = std::max(0.004166667f, static_cast<float>(seconds));
    const float shutter = std::clamp(0.008333334f / frameTime, 0.0f, 0.5f);
    return {shutter, cameraCut ? 0.0f : 1.0f};
}

Vector4 LensFocus(float focusDistance, int height)
{
    return {focusDistance, 12.0f, static_cast<float>(height) * 5.0f / 1080.0f, 1.0f};
}

} // namespace OmbrixDravlin::Game
