#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

enum class ProjectionKind : std::uint8_t {
    Perspective = 0,
    Orthographic = 1,
    Custom = 2,
};

}  // namespace VraEngine::Graphics
