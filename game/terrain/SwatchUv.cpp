#include "game/terrain/SwatchUv.h"

namespace OmbrixDravlin::Game {

VraEngine::Graphics::UvRect SwatchUv(const VraEngine::Graphics::UvRect& tile, float fy, float fx)
{
    constexpr float k = 0.0234375f;
    const float w = tile.right - tile.left;
    const float h = tile.bottom - tile.top;
    const float cx = tile.left + fx * w;
    const float cy = tile.top + fy * h;
    return {cx - k * w, cy - k * h, cx + k * w, cy + k * h};
}

} // namespace OmbrixDravlin::Game
