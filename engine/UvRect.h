#pragma once

namespace VraEngine::Graphics {

// A texture rectangle: (left, top) is the picture's top-left corner; v grows downward.
struct UvRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

}  // namespace VraEngine::Graphics
