#pragma once

#include <cstdint>

namespace VRA {

// Optional capabilities a renderer is asked about by number; the device and the
// renderer agree on the meaning of the unnamed values.
enum class GraphicsCapability : std::int32_t {
    HardwareInstancing = 0,
    DepthStencilBuffer = 1,
    MultiSampledRendering = 2,
    MultipleRenderTargets = 3,
    AnisotropicFiltering = 4,
    WireFrame = 5,
    OcclusionQueries = 6,
    ShaderEffects = 7,
    VolumeTextures = 8,
    MultiStreamVertexInput = 9,
    AdditiveBlending = 10,
    StencilBuffer = 11,
    ShaderEffectSourceExecution = 12,
    CompiledEffects = 13,
    Float32RenderTargets = 14,
    Float16RenderTargets = 15,
    Float16TextureLinearFiltering = 16,
};

}  // namespace VRA
