#pragma once

#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// The XNA depth-stencil, blend and rasterizer values the renderer last
// applied, kept for clears, target changes and draws.
struct VudoZIFixedFunctionState {
    struct StencilSide {
        std::int32_t function = 0;
        std::int32_t pass = 0;
        std::int32_t fail = 0;
        std::int32_t depthFail = 0;
    };

    bool depthEnable = false;
    bool depthWrite = true;
    bool stencilEnable = false;
    bool twoSidedConfigured = false;
    bool twoSidedApplied = false;
    StencilSide clockwise;
    StencilSide counterClockwise;
    std::int32_t stencilReadMask = -1;
    std::int32_t stencilWriteMask = -1;
    std::int32_t referenceStencil = 0;
    float depthBias = 0.0f;
    float slopeScaleDepthBias = 0.0f;
    std::int32_t cullMode = 2;
    bool scissorEnable = false;
    bool wireframeRequested = false;
    bool lineTopology = false;
    std::array<std::int32_t, 4> colorWriteMasks{15, 15, 15, 15};
    float minDepth = 0.0f;
    float maxDepth = 1.0f;
    bool viewportIsFull = true;
};

}  // namespace VRA::Internal::Renderers::VudoZI
