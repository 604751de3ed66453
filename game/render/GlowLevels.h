#pragma once

#include <vector>

namespace OmbrixDravlin::Game {

struct SceneQuad;

// The distinct glow values of the quads, ascending, one draw each on the Ultra
// path. A NaN glow equals no value, so its quads belong to no level.
std::vector<float> GlowLevels(const std::vector<SceneQuad>& quads);

} // namespace OmbrixDravlin::Game
