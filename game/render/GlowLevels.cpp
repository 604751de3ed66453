#include "game/render/GlowLevels.h"

#include "game/render/SceneQuad.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

std::vector<float> GlowLevels(const std::vector<SceneQuad>& quads)
{
    std::vector<float> levels;
    for (const SceneQuad& quad : quads) {
        // NaN would also break the sort's ordering.
        if (std::isnan(quad.glow) || std::find(levels.begin(), levels.end(), quad.glow) != levels.end())
            continue;
        levels.push_back(quad.glow);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

} // namespace OmbrixDravlin::Game
