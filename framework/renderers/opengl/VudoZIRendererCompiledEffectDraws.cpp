#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/SamplerStateCollection.h"
#include "framework/graphics/TextureCollection.h"
#include "framework/renderers/opengl/CompiledEffectStreams.h"
#include "framework/renderers/opengl/VudoZICompiledEffect.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/shader_translator/vrashader_gl.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::Texture;
using Microsoft::Xna::Framework::Graphics::VertexElement;

// The translator's usage of each XNA VertexElementUsage, by ordinal.
constexpr VRASHADER_usage kTranslatorUsageOfXnaUsage[] = {VRASHADER_USAGE_POSITION, VRASHADER_USAGE_COLOR,
    VRASHADER_USAGE_TEXCOORD, VRASHADER_USAGE_NORMAL, VRASHADER_USAGE_BINORMAL, VRASHADER_USAGE_TANGENT,
    VRASHADER_USAGE_BLENDINDICES, VRASHADER_USAGE_BLENDWEIGHT, VRASHADER_USAGE_DEPTH, VRASHADER_USAGE_FOG,
    VRASHADER_USAGE_POINTSIZE, VRASHADER_USAGE_SAMPLE, VRASHADER_USAGE_TESSFACTOR};

struct AttributeFormat {
    unsigned components;
    int type;
    int normalized;
};
// Translator attribute types: float 6, unsigned byte 1, short 2, half float 8.
constexpr AttributeFormat kAttributeFormatOfXnaFormat[] = {
    {1, 6, 0}, {2, 6, 0}, {3, 6, 0}, {4, 6, 0}, {4, 1, 1}, {4, 1, 0},
    {2, 2, 0}, {4, 2, 0}, {2, 2, 1}, {4, 2, 1}, {2, 8, 0}, {4, 8, 0},
};

const char* SamplerTypeName(int type)
{
    switch (type) {
    case VRASHADER_SAMPLER_CUBE:
        return "samplerCUBE (TextureCube)";
    case VRASHADER_SAMPLER_VOLUME:
        return "sampler3D (Texture3D)";
    default:
        return "sampler2D (Texture2D)";
    }
}

metagl::TextureTarget SamplerTarget(int type)
{
    switch (type) {
    case VRASHADER_SAMPLER_CUBE:
        return metagl::TextureTarget::TEXTURE_CUBE_MAP;
    case VRASHADER_SAMPLER_VOLUME:
        return metagl::TextureTarget::TEXTURE_3D;
    default:
        return metagl::TextureTarget::TEXTURE_2D;
    }
}

std::string SamplerLabel(const VRASHADER_sampler& sampler)
{
    return std::to_string(sampler.index) + " ('" + (sampler.name != nullptr ? sampler.name : "<unnamed>") + "')";
}

int BoundKind(const ResolvedSamplerTextureEXT& resolved)
{
    if (resolved.textureCube != nullptr) {
        return VRASHADER_SAMPLER_CUBE;
    }
    return resolved.texture3D != nullptr ? VRASHADER_SAMPLER_VOLUME : VRASHADER_SAMPLER_2D;
}

int EffectiveUsageIndex(const CompiledEffectStreamEXT& stream, std::size_t element,
    const VertexElement& declared)
{
    if (stream.binding != nullptr && element < static_cast<std::size_t>(GpuVertexStream::MaxElements)) {
        return stream.binding->usageIndices[element];
    }
    return declared.UsageIndex;
}

struct AttributeSource {
    const CompiledEffectStreamEXT* stream = nullptr;
    const VertexElement* element = nullptr;
};

AttributeSource FindAttributeSource(
    const CompiledEffectStreamEXT* streams, std::size_t streamCount, const VRASHADER_attribute& attribute)
{
    for (std::size_t s = 0; s < streamCount; ++s) {
        const auto& stream = streams[s];
        if (stream.vertexBuffer == nullptr) {
            continue;
        }
        const auto& declaration = stream.vertexBuffer->Declaration();
        for (std::size_t i = 0; i < declaration.size(); ++i) {
            const auto usage = static_cast<std::int32_t>(declaration[i].Usage);
            if (usage < 0 || usage > 12) {
                throw std::invalid_argument(
                    "VudoZI compiled effect: unrecognized VertexElementUsage ordinal " + std::to_string(usage));
            }
            if (kTranslatorUsageOfXnaUsage[usage] == attribute.usage
                && EffectiveUsageIndex(stream, i, declaration[i]) == attribute.index) {
                return {&stream, &declaration[i]};
            }
        }
    }
    return {};
}

}  // namespace

void VudoZIRenderer::BindCompiledEffectForDrawEXT(const CompiledEffectStreamEXT* streams, std::size_t streamCount,
    ICompiledEffectRuntime& runtime, const ITextureRenderer* spriteTexture,
    const Microsoft::Xna::Framework::Graphics::TextureCollection* textures,
    const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplers,
    const Microsoft::Xna::Framework::Graphics::TextureCollection* vertexTextures,
    const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* vertexSamplers)
{
    RequireCompiledEffectContextEXT("a compiled-effect draw");
    auto* effect = dynamic_cast<VudoZICompiledEffect*>(&runtime);
    if (effect == nullptr) {
        throw std::runtime_error("VudoZI compiled effect: the applied effect was not created by this renderer.");
    }
    effect->RequireLiveEXT();
    if (streams == nullptr || streamCount == 0) {
        throw std::runtime_error("VudoZI compiled effect: a compiled-effect draw needs at least one vertex stream.");
    }
    VRASHADER_glShader* vertexShader = nullptr;
    VRASHADER_glShader* pixelShader = nullptr;
    VRASHADER_glGetBoundShaders(&vertexShader, &pixelShader);
    if (vertexShader == nullptr || pixelShader == nullptr) {
        throw std::runtime_error("VudoZI compiled effect: the applied pass bound no shader pair.");
    }
    // Another program may have been used since the pass: rebinding puts the pair's back.
    VRASHADER_glBindShaders(nullptr, nullptr);
    VRASHADER_glBindShaders(vertexShader, pixelShader);
    registry_->program_in_use().forget();
    const VRASHADER_parseData* vertexData = VRASHADER_glGetShaderParseData(vertexShader);
    const VRASHADER_parseData* pixelData = VRASHADER_glGetShaderParseData(pixelShader);
    if (vertexData == nullptr || pixelData == nullptr) {
        throw std::runtime_error("VudoZI compiled effect: the applied pass's shaders have no reflection.");
    }

    compiledEffectColorOutputMask_ = 0;
    for (int i = 0; i < pixelData->output_count; ++i) {
        const VRASHADER_attribute& output = pixelData->outputs[i];
        if (output.usage == VRASHADER_USAGE_COLOR && output.index >= 0 && output.index <= 3) {
            compiledEffectColorOutputMask_ |= 1u << output.index;
        }
    }
    if (compiledEffectColorOutputMask_ == 0) {
        compiledEffectColorOutputMask_ = 1;
    }

    std::vector<std::tuple<VRASHADER_usage, int, std::uint32_t>> divisors;
    divisors.reserve(static_cast<std::size_t>(std::max(vertexData->attribute_count, 0)));
    for (int a = 0; a < vertexData->attribute_count; ++a) {
        const VRASHADER_attribute& attribute = vertexData->attributes[a];
        const AttributeSource source = FindAttributeSource(streams, streamCount, attribute);
        if (source.element == nullptr) {
            throw System::NotSupportedException("VRA VudoZI: this compiled effect's vertex shader requires attribute '"
                + std::string(attribute.name != nullptr ? attribute.name : "<unnamed>") + "' (usage "
                + std::to_string(attribute.usage) + ", index " + std::to_string(attribute.index) + "), but none of the "
                + std::to_string(streamCount)
                + " vertex stream(s) supplied to this draw declares an element with that usage and usage index.");
        }
        const auto format = static_cast<std::int32_t>(source.element->Format);
        if (format < 0 || format > 11) {
            throw std::invalid_argument(
                "VudoZI compiled effect: unrecognized VertexElementFormat ordinal " + std::to_string(format));
        }
        const AttributeFormat& layout = kAttributeFormatOfXnaFormat[format];
        source.stream->vertexBuffer->GlBuffer().bind(metagl::BufferTarget::ARRAY_BUFFER);
        const std::uint64_t offset = source.stream->offset + static_cast<std::uint64_t>(source.element->Offset);
        VRASHADER_glSetVertexAttribute(attribute.usage, attribute.index, layout.components, layout.type,
            layout.normalized, static_cast<unsigned>(source.stream->stride),
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
        divisors.emplace_back(attribute.usage, attribute.index, source.stream->instanceFrequency);
    }

    BindCompiledEffectSamplers(*pixelData, false, *effect, spriteTexture, textures, samplers);
    BindCompiledEffectSamplers(*vertexData, true, *effect, nullptr, vertexTextures, vertexSamplers);

    for (int i = 0; i < pixelData->sampler_count; ++i) {
        const VRASHADER_sampler& sampler = pixelData->samplers[i];
        if (sampler.texbem != 0 && sampler.index >= 0 && sampler.index <= 15) {
            const CompiledEffectLegacyBumpMapEnvState& env = legacyBumpMapEnv_[static_cast<std::size_t>(sampler.index)];
            VRASHADER_glSetLegacyBumpMapEnv(static_cast<unsigned>(sampler.index), env.bumpEnvMat00, env.bumpEnvMat01,
                env.bumpEnvMat10, env.bumpEnvMat11, env.bumpEnvLScale, env.bumpEnvLOffset);
        }
    }
    VRASHADER_glProgramReady();
    for (const auto& [usage, index, divisor] : divisors) {
        const int location = VRASHADER_glGetVertexAttribLocation(usage, index);
        if (location >= 0) {
            compiledEffectVao_.set_attribute_divisor(static_cast<unsigned>(location), divisor);
        }
    }

    int width = 0;
    int height = 0;
    if (!GetCurrentRenderTarget2DSize(width, height)) {
        width = surface_.getPixelWidthProperty();
        height = surface_.getPixelHeightProperty();
    }
    VRASHADER_glProgramViewportInfo(width, height, width, height, 0);
    int viewportX = 0;
    int viewportY = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    device_.get_viewport(viewportX, viewportY, viewportWidth, viewportHeight);
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    if (spriteTexture == nullptr) {
        const float scale = XnaPixelCenterScaleForDraw();
        offsetX = viewportWidth > 0 ? scale / static_cast<float>(viewportWidth) : 0.0f;
        offsetY = viewportHeight > 0 ? -scale / static_cast<float>(viewportHeight) : 0.0f;
    }
    VRASHADER_glProgramPixelCenterInfo(offsetX, offsetY);
    VRASHADER_glProgramVFaceFlipInfo(1);
}

const VudoZITrackedTexture& VudoZIRenderer::AcquireCompiledEffectFlippedSourceEXT(
    int slot, const VudoZIRenderTargetRenderer& target)
{
    if (slot < 0 || slot >= CompiledEffectFlippedSources::kSlotCount) {
        throw System::NotSupportedException(
            "VRA VudoZI: a compiled Effect's sampler slot is outside this renderer's range.");
    }
    const VudoZIBoundTargetEXT& bound = *boundTarget_;
    const bool drawingIntoTarget = bound.current2D == &target
        || std::any_of(bound.slots.begin(), bound.slots.end(),
            [&target](const VudoZIBoundTargetEXT::Slot& attached) { return attached.target2D == &target; });
    if (drawingIntoTarget) {
        throw System::NotSupportedException(
            "VRA VudoZI: a compiled Effect cannot sample the RenderTarget2D it is drawing into.");
    }
    return compiledEffectFlippedSources_.Acquire(slot, target);
}

void VudoZIRenderer::BindCompiledEffectSamplers(const VRASHADER_parseData& shader, bool vertex,
    VudoZICompiledEffect& effect, const ITextureRenderer* spriteTexture,
    const Microsoft::Xna::Framework::Graphics::TextureCollection* textures,
    const Microsoft::Xna::Framework::Graphics::SamplerStateCollection* samplers)
{
    const char* stage = vertex ? "vertex" : "pixel";
    for (int i = 0; i < shader.sampler_count; ++i) {
        const VRASHADER_sampler& sampler = shader.samplers[i];
        if (!vertex && (sampler.texbem & 3) == 2) {
            continue;
        }
        if (vertex && (sampler.index < 0 || sampler.index > 3)) {
            throw System::NotSupportedException(
                "VRA VudoZI: a compiled vertex sampler register is outside XNA's four-slot HiDef range.");
        }
        const int slot = sampler.index;
        const int unit = vertex ? 16 + slot : slot;
        Texture* texture = nullptr;
        SamplerState effectState;
        bool assigned = false;
        effect.GetBoundSamplerEXT(static_cast<unsigned>(slot), vertex, texture, effectState, assigned);

        ResolvedSamplerTextureEXT resolved;
        if (!vertex && slot == 0 && spriteTexture != nullptr) {
            resolved.texture2D = const_cast<ITextureRenderer*>(spriteTexture);
        } else if (textures != nullptr) {
            texture = slot < 16 ? (*textures)[slot] : nullptr;
            resolved = VudoZICompiledEffect::ResolveSamplerTexture(texture);
        } else if (texture != nullptr) {
            resolved = VudoZICompiledEffect::ResolveSamplerTexture(texture);
        }
        if (!resolved.Resolved()) {
            if (texture != nullptr) {
                throw System::NotSupportedException(std::string("VRA VudoZI: this compiled effect's ") + stage
                    + " shader samples slot " + SamplerLabel(sampler)
                    + ", but the texture bound there is not owned by this VudoZI graphics device.");
            }
            bindingState_->Bind(metagl::texture_unit(static_cast<unsigned>(unit)), SamplerTarget(sampler.type), 0);
            if (unit != 0) {
                metagl::glActiveTexture(metagl::texture_unit(0));
            }
            continue;
        }
        if (BoundKind(resolved) != sampler.type) {
            throw System::NotSupportedException(std::string("VRA VudoZI: this compiled effect's ") + stage
                + " shader declares " + SamplerTypeName(sampler.type) + " at slot " + SamplerLabel(sampler)
                + ", but the texture bound there is a " + SamplerTypeName(BoundKind(resolved))
                + ". The dimensions must match.");
        }
        const bool bottomUp
            = resolved.texture2D != nullptr && VudoZITextureRenderer::SampledRowOrderIsBottomUp(resolved.texture2D);
        if (bottomUp) {
            const auto* target = dynamic_cast<const VudoZIRenderTargetRenderer*>(resolved.texture2D);
            if (target == nullptr) {
                throw System::NotSupportedException(vertex
                        ? "VRA VudoZI: this compiled effect samples a rendered vertex texture whose row order cannot "
                          "be corrected (slot " + std::to_string(slot) + ")."
                        : "VRA VudoZI: this compiled effect samples a rendered texture whose row order this renderer "
                          "cannot correct (slot " + std::to_string(slot) + ").");
            }
            AcquireCompiledEffectFlippedSourceEXT(unit, *target)
                .active_bind(metagl::texture_unit(static_cast<unsigned>(unit)));
        } else if (resolved.textureCube != nullptr) {
            resolved.textureCube->BindGL(unit);
        } else if (resolved.texture3D != nullptr) {
            resolved.texture3D->BindGL(unit);
        } else {
            resolved.texture2D->BindGL(unit);
        }

        const SamplerState* state = nullptr;
        if (samplers != nullptr && slot < 16) {
            state = &(*samplers)[slot];
        } else if (assigned) {
            state = &effectState;
        }
        if (state != nullptr) {
            ApplySamplerState(unit, static_cast<int>(state->getFilterProperty()),
                static_cast<int>(state->getAddressUProperty()), static_cast<int>(state->getAddressVProperty()),
                state->getMaxAnisotropyProperty());
            ApplySamplerAddressW(unit, static_cast<int>(state->getAddressWProperty()));
            ApplySamplerMipState(unit, state->getMaxMipLevelProperty(), state->getMipMapLevelOfDetailBiasProperty());
        }
        if (vertex) {
            const float bias
                = state == nullptr || vraShaderEsOnDesktopCore_ ? 0.0f : state->getMipMapLevelOfDetailBiasProperty();
            VRASHADER_glProgramVertexSamplerLodBiasInfo(static_cast<unsigned>(slot), bias);
            metagl::glActiveTexture(metagl::texture_unit(0));
        }
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
