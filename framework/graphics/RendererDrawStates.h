#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {

// One pixel sampler as a draw sends it; enum values out of range are already
// replaced by 0.
struct RendererSamplerSlotState {
    std::int32_t filter = 0;
    std::int32_t addressU = 0;
    std::int32_t addressV = 0;
    std::int32_t addressW = 0;
    std::int32_t maxAnisotropy = 0;
    std::int32_t maxMipLevel = 0;
    float mipMapLevelOfDetailBias = 0.0f;
};

// The rasterizer state and pixel samplers that go with every draw, in one
// call instead of three per sampler. Samplers below firstSampler are not
// sent; the rasterizer state only when firstSampler is 0.
struct RendererDrawStates {
    static constexpr int SamplerCount = 16;

    std::int32_t firstSampler = 0;
    // wireframe is 1 for FillMode WireFrame.
    std::int32_t cullMode = 0;
    std::int32_t wireframe = 0;
    bool scissorTestEnable = false;
    float depthBias = 0.0f;
    float slopeScaleDepthBias = 0.0f;
    bool multiSampleAntiAlias = false;
    RendererSamplerSlotState samplers[SamplerCount];
};

}  // namespace VRA::Internal::Renderers
