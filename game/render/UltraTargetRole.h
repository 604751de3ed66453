#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// The finishing pass's render targets, in the order they are made.
enum class UltraTargetRole : std::int32_t {
    Scene,
    Luminance,
    Exposure,
    Glow,
    Graded,
    Geometry,
    Occlusion,
    OcclusionBlurred,
    OcclusionTemp,
    Reflection,
    Fog,
    History,
};

} // namespace OmbrixDravlin::Game
