#pragma once

#include "engine/UvRect.h"

#include <array>

namespace VraEngine::Graphics {

struct BoxFaceStyle {
    bool visible = false;
    UvRect uv;
};

// Indexed by BoxFace.
using BoxFaceStyles = std::array<BoxFaceStyle, 6>;

}  // namespace VraEngine::Graphics
