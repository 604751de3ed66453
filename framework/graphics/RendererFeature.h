#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VRA {

// The detailed features a capability profile reports; 18, 19, 20 and 23 are
// not features.
enum class RendererFeature : std::int32_t {
    ThreeDimensionalPipeline = 0,
    DepthStencilBuffer = 1,
    MultiSampleAntiAliasing = 2,
    MultipleRenderTargets = 3,
    AnisotropicFiltering = 4,
    WireFrameRasterization = 5,
    OcclusionQueries = 6,
    ShaderEffects = 7,
    ShaderEffectSourceExecution = 8,
    Texture3DStorage = 9,
    MultiStreamVertexInput = 10,
    InstancedDrawing = 11,
    StencilBuffer = 12,
    AdditiveBlending = 13,
    CompiledXnaEffects = 14,
    Float32RenderTargets = 15,
    Float16RenderTargets = 16,
    Float16TextureLinearFiltering = 17,
    ShadowSampling = 21,
    ImageBasedLighting = 22,
    ShaderDialectGlslDesktop = 24,
    ShaderDialectGlslEs = 25,
    ShaderDialectGlslVulkan = 26,
    ShaderDialectHlsl = 27,
    ShaderDialectMsl = 28,
    ShaderDialectWgsl = 29,
    Texture3DSampling = 30,
    BaseInstanceDrawing = 31,
    SamplerLevelOfDetailBias = 32,
    PbrEffectShading = 33,
    SkinnedPbrEffectShading = 34,
    MultiSampleMask = 35,
    RenderTargetReadback = 36,
};

// The 33 features in report order.
std::span<const RendererFeature> AllRendererFeatures();
// "UnknownRendererFeature" for a value that is not a feature.
std::string_view GetRendererFeatureName(RendererFeature feature);
std::string_view GetRendererFeatureDescription(RendererFeature feature);

}  // namespace VRA
