#include "game/render/SkyRepeats.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

float SkyRepeats(float fieldOfView, float aspectRatio)
{
    const float horizontal = 2.0f * std::atan(std::tan(0.5f * fieldOfView) * aspectRatio);
    return std::max(1.0f, std::round(6.2831855f / std::max(0.01f, horizontal)));
}

} // namespace OmbrixDravlin::Game
