#include "framework/graphics/RendererFeature.h"

#include <array>
#include <cstdint>

namespace VRA {

namespace {

struct FeatureText {
    RendererFeature feature;
    std::string_view name;
    std::string_view description;
};

constexpr std::array<FeatureText, 33> Features = {{
    {RendererFeature::ThreeDimensionalPipeline, "ThreeDimensionalPipeline",
        "Complete XNA-style 3D buffers, state, clears and draw submission."},
    {RendererFeature::DepthStencilBuffer, "DepthStencilBuffer",
        "A complete depth/stencil attachment usable by graphics draws."},
    {RendererFeature::MultiSampleAntiAliasing, "MultiSampleAntiAliasing",
        "At least one multisample mode above one sample is available."},
    {RendererFeature::MultipleRenderTargets, "MultipleRenderTargets",
        "More than one colour attachment can receive one draw."},
    {RendererFeature::AnisotropicFiltering, "AnisotropicFiltering",
        "Anisotropic sampling produces the renderer's documented filtered result."},
    {RendererFeature::WireFrameRasterization, "WireFrameRasterization",
        "Wire-frame output is produced faithfully, natively or by exact emulation."},
    {RendererFeature::OcclusionQueries, "OcclusionQueries",
        "Begin, end, completion and pixel-count query operations are real."},
    {RendererFeature::ShaderEffects, "ShaderEffects", "Source-based ShaderEffect objects can be created and used."},
    {RendererFeature::ShaderEffectSourceExecution, "ShaderEffectSourceExecution",
        "The supplied ShaderEffect source, rather than a fixed substitute, determines pixels."},
    {RendererFeature::Texture3DStorage, "Texture3DStorage",
        "Texture3D upload and readback persist exact volume data; sampling is separate."},
    {RendererFeature::MultiStreamVertexInput, "MultiStreamVertexInput",
        "Several same-rate VertexBufferBindings can feed one draw without truncation."},
    {RendererFeature::InstancedDrawing, "InstancedDrawing",
        "DrawInstancedPrimitives consumes per-instance input and instance count."},
    {RendererFeature::StencilBuffer, "StencilBuffer", "Stencil operations are available independently of a depth claim."},
    {RendererFeature::AdditiveBlending, "AdditiveBlending",
        "BlendState::Additive does not silently degrade to source-over blending."},
    {RendererFeature::CompiledXnaEffects, "CompiledXnaEffects",
        "Compiled Direct3D 9 Effect Framework bytecode controls shaders, passes and state."},
    {RendererFeature::Float32RenderTargets, "Float32RenderTargets",
        "32-bit floating-point colour values survive render-target storage."},
    {RendererFeature::Float16RenderTargets, "Float16RenderTargets",
        "16-bit floating-point colour values survive render-target storage."},
    {RendererFeature::Float16TextureLinearFiltering, "Float16TextureLinearFiltering",
        "Half-float colour textures support linear and mip filtering."},
    {RendererFeature::ShadowSampling, "ShadowSampling",
        "Lit renderer shaders consume configured shadow resources and parameters."},
    {RendererFeature::ImageBasedLighting, "ImageBasedLighting",
        "PBR renderer shaders consume irradiance, prefiltered specular and BRDF resources."},
    {RendererFeature::ShaderDialectGlslDesktop, "ShaderDialectGlslDesktop",
        "ShaderEffect consumes desktop OpenGL GLSL source."},
    {RendererFeature::ShaderDialectGlslEs, "ShaderDialectGlslEs",
        "ShaderEffect consumes OpenGL ES or WebGL GLSL source."},
    {RendererFeature::ShaderDialectGlslVulkan, "ShaderDialectGlslVulkan",
        "ShaderEffect consumes Vulkan-oriented GLSL source."},
    {RendererFeature::ShaderDialectHlsl, "ShaderDialectHlsl", "ShaderEffect consumes Direct3D HLSL source."},
    {RendererFeature::ShaderDialectMsl, "ShaderDialectMsl", "ShaderEffect consumes Metal Shading Language source."},
    {RendererFeature::ShaderDialectWgsl, "ShaderDialectWgsl", "ShaderEffect consumes WebGPU Shading Language source."},
    {RendererFeature::Texture3DSampling, "Texture3DSampling",
        "A Texture3D bound to a custom effect is read by that shader, with the slot's SamplerState governing it."},
    {RendererFeature::BaseInstanceDrawing, "BaseInstanceDrawing",
        "An instanced indexed draw can begin at a caller-selected logical instance."},
    {RendererFeature::SamplerLevelOfDetailBias, "SamplerLevelOfDetailBias",
        "SamplerState.MipMapLevelOfDetailBias shifts the mip level SpriteBatch and the XNA stock effects sample; "
        "otherwise the state is accepted with no effect."},
    {RendererFeature::PbrEffectShading, "PbrEffectShading",
        "PbrEffect draws with its material maps and lighting rather than an untextured, unlit fallback."},
    {RendererFeature::SkinnedPbrEffectShading, "SkinnedPbrEffectShading",
        "SkinnedPbrEffect draws with its material maps and lighting rather than an untextured, unlit fallback."},
    {RendererFeature::MultiSampleMask, "MultiSampleMask",
        "MultiSampleMask selects which samples of a multisampled target a draw writes."},
    {RendererFeature::RenderTargetReadback, "RenderTargetReadback",
        "RenderTarget2D contents read back through Texture2D.GetData."},
}};

constexpr std::array<RendererFeature, Features.size()> FeatureList = [] {
    std::array<RendererFeature, Features.size()> list{};
    for (std::size_t i = 0; i < Features.size(); ++i) {
        list[i] = Features[i].feature;
    }
    return list;
}();

const FeatureText* Find(RendererFeature feature)
{
    for (const FeatureText& text : Features) {
        if (text.feature == feature) {
            return &text;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const RendererFeature> AllRendererFeatures()
{
    return FeatureList;
}

std::string_view GetRendererFeatureName(RendererFeature feature)
{
    const FeatureText* text = Find(feature);
    return text != nullptr ? text->name : "UnknownRendererFeature";
}

std::string_view GetRendererFeatureDescription(RendererFeature feature)
{
    const FeatureText* text = Find(feature);
    return text != nullptr ? text->description : "Invalid detailed renderer feature identity.";
}

}  // namespace VRA
