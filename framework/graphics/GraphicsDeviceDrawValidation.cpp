// The checks GraphicsDevice runs on a draw before it reaches the renderer: the
// graphics profile's texture rules, the renderer's stream limits, the vertex
// elements a stock effect needs, and the ranges of the bound streams.

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsDeviceDrawRecord.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/RenderTargetBinding.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCollection.h"
#include "framework/graphics/VertexBuffer.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <limits>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using VRA::Internal::Graphics::ProfileDiagnostic;
using VRA::Internal::Graphics::ProfileFormatName;

constexpr const char* kMissingElement =
    "The current vertex declaration does not include all the elements required by the current vertex shader. ";

bool IsOpaque(const BlendState& blend)
{
    const auto all = ColorWriteChannels::All;
    return blend.getColorSourceBlendProperty() == Blend::One && blend.getColorDestinationBlendProperty() == Blend::Zero &&
           blend.getColorBlendFunctionProperty() == BlendFunction::Add &&
           blend.getAlphaSourceBlendProperty() == Blend::One && blend.getAlphaDestinationBlendProperty() == Blend::Zero &&
           blend.getAlphaBlendFunctionProperty() == BlendFunction::Add &&
           blend.getColorWriteChannelsProperty() == all && blend.getColorWriteChannels1Property() == all &&
           blend.getColorWriteChannels2Property() == all && blend.getColorWriteChannels3Property() == all;
}

bool IsPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// Floating-point textures (Single to HdrBlendable) filter only by point.
void CheckPointFilter(GraphicsProfile profile, const SamplerStateCollection& samplers, int format, int sampler)
{
    if (sampler >= samplers.ActiveSamplerCount() || format < 13 || format > 19 ||
        samplers[sampler].getFilterProperty() == TextureFilter::Point) {
        return;
    }
    throw System::NotSupportedException(
        ProfileDiagnostic(profile, "requires TextureFilter to be Point when using texture format " +
                                       ProfileFormatName(static_cast<SurfaceFormat>(format)) + "."));
}

// Reach samples textures whose sides are not powers of two only with clamping.
void CheckClampForOddSize(GraphicsProfile profile, const SamplerStateCollection& samplers, int sampler, int width,
                          int height)
{
    if (profile != GraphicsProfile::Reach || sampler >= samplers.ActiveSamplerCount() ||
        (IsPowerOfTwo(width) && IsPowerOfTwo(height))) {
        return;
    }
    const SamplerState& state = samplers[sampler];
    if (state.getAddressUProperty() != TextureAddressMode::Clamp ||
        state.getAddressVProperty() != TextureAddressMode::Clamp) {
        throw System::NotSupportedException(ProfileDiagnostic(
            profile, "requires TextureAddressMode to be Clamp when using texture sizes that are not powers of two."));
    }
}

void CheckStockTexture(GraphicsProfile profile, const SamplerStateCollection& samplers,
                       const VRA::Internal::Renderers::ITextureRenderer& texture, int sampler)
{
    CheckPointFilter(profile, samplers, texture.GetSurfaceFormatEXT(), sampler);
    CheckClampForOddSize(profile, samplers, sampler, texture.GetWidth(), texture.GetHeight());
}

// The slots a compiled effect samples: the same two rules as the stock
// textures, for every texture below the collection's active count.
void CheckTextureSlots(GraphicsProfile profile, const TextureCollection& textures, int activeSlots,
                       const SamplerStateCollection& samplers)
{
    for (int slot = 0; slot < activeSlots; ++slot) {
        const Texture* texture = textures.SlotInternal(slot);
        if (texture == nullptr || slot >= samplers.ActiveSamplerCount()) {
            continue;
        }
        CheckPointFilter(profile, samplers, static_cast<int>(texture->getFormatProperty()), slot);
        // Cube and volume textures are checked for filtering only.
        if (const auto* texture2D = dynamic_cast<const Texture2D*>(texture)) {
            CheckClampForOddSize(profile, samplers, slot, texture2D->getWidthProperty(), texture2D->getHeightProperty());
        }
    }
}

[[noreturn]] void ThrowMissingElement(const char* name)
{
    throw System::InvalidOperationException(std::string(kMissingElement) + name + " is missing.");
}

void CheckStockEffectInputs(const VRA::Internal::Renderers::GpuDrawParams& record,
                            const VertexDeclaration* const* declarations, std::size_t count)
{
    if (record.ReadsEveryVertexElement()) {
        return;
    }
    UsageIndexTable usages;
    bool anyElement = false;
    for (std::size_t d = 0; d < count; ++d) {
        for (const VertexElement& element : declarations[d]->GetVertexElements()) {
            anyElement = true;
            int index = element.UsageIndex;
            usages.Claim(element.Usage, index);
        }
    }
    if (!anyElement) {
        if (record.skinningEnabled) {
            throw System::InvalidOperationException(
                std::string(kMissingElement) +
                "BlendIndices0 is missing (SkinnedEffect needs a VertexDeclaration naming its elements).");
        }
        return;
    }
    if (!usages.Has(VertexElementUsage::Position, 0)) {
        ThrowMissingElement("Position0");
    }
    struct Requirement {
        bool needed;
        VertexElementUsage usage;
        int index;
        const char* name;
    };
    const Requirement requirements[] = {
        {record.vertexColorEnabled, VertexElementUsage::Color, 0, "Color0"},
        {record.textureEnabled, VertexElementUsage::TextureCoordinate, 0, "TextureCoordinate0"},
        {record.secondTextureCoordinates, VertexElementUsage::TextureCoordinate, 1, "TextureCoordinate1"},
        {record.lightingEnabled, VertexElementUsage::Normal, 0, "Normal0"},
        {record.skinningEnabled, VertexElementUsage::BlendIndices, 0, "BlendIndices0"},
        {record.skinningEnabled, VertexElementUsage::BlendWeight, 0, "BlendWeight0"},
    };
    for (const Requirement& requirement : requirements) {
        if (requirement.needed && !usages.Has(requirement.usage, requirement.index)) {
            ThrowMissingElement(requirement.name);
        }
    }
}

}  // namespace

void GraphicsDevice::validateDrawState(const GpuDrawParams* record) const
{
    for (const RenderTargetBinding& binding : renderTargetBindings_) {
        if (const Texture* target = binding.getRenderTargetProperty()) {
            ValidateBlendForRenderTargetFormat(target->getFormatProperty());
        }
    }
    validateDrawRecordTextures(record);
}

void GraphicsDevice::validateDrawRecordTextures(const GpuDrawParams* record) const
{
    if (record == nullptr) {
        if (currentEffect_ == nullptr) {
            return;
        }
        DrawRecordLease lease(*this);
        validateDrawRecordTextures(&buildDrawRecord(lease));
        return;
    }
    if (record->texture0 != nullptr) {
        CheckStockTexture(graphicsProfile_, samplerStates_, *record->texture0, 0);
    }
    if (record->texture1 != nullptr) {
        CheckStockTexture(graphicsProfile_, samplerStates_, *record->texture1, 1);
    }
    if (record->environmentMap != nullptr) {
        CheckPointFilter(graphicsProfile_, samplerStates_, record->environmentMap->GetSurfaceFormatEXT(), 1);
    }
    if (record->textures != nullptr) {
        const SamplerStateCollection& samplers = record->samplerStates ? *record->samplerStates : samplerStates_;
        CheckTextureSlots(graphicsProfile_, *record->textures, TextureCollection::SlotCount, samplers);
    }
    if (record->vertexTextures != nullptr && record->vertexSamplerStates != nullptr) {
        CheckTextureSlots(graphicsProfile_, *record->vertexTextures, record->vertexTextures->ActiveTextureCount(),
                          *record->vertexSamplerStates);
    }
}

void GraphicsDevice::ValidateBlendForRenderTargetFormat(SurfaceFormat format) const
{
    const int value = static_cast<int>(format);
    if (value < 13 || value > 18 || IsOpaque(blendState_)) {
        return;
    }
    throw System::NotSupportedException(ProfileDiagnostic(
        graphicsProfile_, "does not support alpha blending or ColorWriteChannels when using rendertarget format " +
                              ProfileFormatName(format) + "."));
}

void GraphicsDevice::ValidateVertexStreamCapability(const GpuDrawParams& record) const
{
    int perVertex = 0;
    int perInstance = 0;
    for (int i = 0; i < record.streamCount; ++i) {
        perVertex += record.streams[i].instanceFrequency == 0 ? 1 : 0;
        perInstance += record.streams[i].instanceFrequency > 0 ? 1 : 0;
    }
    if (perVertex <= 1 && perInstance <= 1) {
        return;
    }
    const std::string counts = std::to_string(perVertex) + " per-vertex and " + std::to_string(perInstance) +
                               " per-instance streams were bound";
    if (renderer_ && renderer_->SupportsCapability(VRA::GraphicsCapability::MultiStreamVertexInput)) {
        const int maxStreams = renderer_->GetMaxVertexStreams();
        if (maxStreams >= std::max(perVertex, perInstance)) {
            return;
        }
        throw System::NotSupportedException("This graphics renderer supports at most " + std::to_string(maxStreams) +
                                            " vertex streams of one input rate, but " + counts +
                                            ". The binding list is never silently truncated.");
    }
    throw System::NotSupportedException(
        "This graphics renderer cannot bind more than one VertexBufferBinding of the same input rate (" + counts +
        "). Query GraphicsDevice::SupportsCapability(GraphicsCapability::MultiStreamVertexInput) before splitting a "
        "VertexDeclaration across streams or binding several per-instance streams.");
}

void GraphicsDevice::RequireStockEffectInputs(const GpuDrawParams& record) const
{
    if (record.ReadsEveryVertexElement()) {
        return;
    }
    const VertexDeclaration* declarations[MaxVertexStreams];
    std::size_t count = 0;
    if (!vertexBindings_.empty() && vertexBindings_.front().getVertexBufferProperty() == currentVertexBuffer_) {
        for (const VertexBufferBinding& binding : vertexBindings_) {
            const VertexBuffer* buffer = binding.getVertexBufferProperty();
            if (buffer != nullptr && count < std::size(declarations)) {
                declarations[count++] = &buffer->getVertexDeclarationProperty();
            }
        }
    } else if (currentVertexBuffer_ != nullptr) {
        declarations[count++] = &currentVertexBuffer_->getVertexDeclarationProperty();
    }
    CheckStockEffectInputs(record, declarations, count);
}

void GraphicsDevice::RequireStockEffectInputs(const GpuDrawParams& record, const VertexDeclaration& declaration) const
{
    const VertexDeclaration* declarations[] = {&declaration};
    CheckStockEffectInputs(record, declarations, 1);
}

void GraphicsDevice::RequireStockEffectInputs(const GpuDrawParams& record,
                                              const std::vector<const VertexDeclaration*>& declarations) const
{
    CheckStockEffectInputs(record, declarations.data(), declarations.size());
}

namespace {

// The first per-vertex stream read by the shader whose range misses the
// draw's vertices, or -1.
int StreamOutOfRange(const VRA::Internal::Renderers::GpuDrawParams& record, std::int64_t firstVertex, int count)
{
    for (int i = 0; i < record.streamCount; ++i) {
        const auto& stream = record.streams[i];
        if (stream.instanceFrequency != 0 || !stream.usedByShader) {
            continue;
        }
        const std::int64_t first = firstVertex + stream.vertexOffset;
        if (first < 0 || first > stream.vertexCount || stream.vertexCount - first < count) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void GraphicsDevice::ValidateVertexStreamRanges(const GpuDrawParams& record, std::int64_t firstVertex, int count,
                                                const char* parameterName, const std::string& actualValue) const
{
    const int failing = StreamOutOfRange(record, firstVertex, count);
    if (failing >= 0) {
        throw System::ArgumentOutOfRangeException(
            parameterName, actualValue,
            "The requested vertex range exceeds the bound vertex buffer in slot " +
                std::to_string(record.streams[failing].slot) + ".");
    }
}

void GraphicsDevice::ValidateVertexStreamRanges(const GpuDrawParams& record, std::int64_t firstVertex, int count,
                                                const char* parameterName, int actualValue) const
{
    if (StreamOutOfRange(record, firstVertex, count) >= 0) {
        ValidateVertexStreamRanges(record, firstVertex, count, parameterName, std::to_string(actualValue));
    }
}

void GraphicsDevice::ValidateInstanceStreamRanges(const GpuDrawParams& record, int instanceCount,
                                                  int baseInstance) const
{
    const std::int64_t lastInstance = std::int64_t{baseInstance} + instanceCount - 1;
    if (lastInstance > std::numeric_limits<std::int32_t>::max()) {
        throw System::ArgumentOutOfRangeException("firstInstance", std::to_string(baseInstance),
                                                  "The requested instance range exceeds the supported signed range.");
    }
    for (int i = 0; i < record.streamCount; ++i) {
        const auto& stream = record.streams[i];
        if (stream.instanceFrequency <= 0 || !stream.usedByShader) {
            continue;
        }
        if (stream.vertexCount < stream.vertexOffset ||
            lastInstance / stream.instanceFrequency >= std::int64_t{stream.vertexCount} - stream.vertexOffset) {
            throw System::ArgumentOutOfRangeException(
                "instanceCount", std::to_string(instanceCount),
                "The requested instance range exceeds the per-instance vertex buffer bound to slot " +
                    std::to_string(stream.slot) + ".");
        }
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
