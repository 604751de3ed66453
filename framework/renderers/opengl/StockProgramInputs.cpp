#include "framework/renderers/opengl/StockProgramInputs.h"

#include "framework/renderers/opengl/StreamAttributes.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Usage = Microsoft::Xna::Framework::Graphics::VertexElementUsage;

constexpr StockProgramInput kPos{Usage::Position, 0, "aPos"};
constexpr StockProgramInput kNormal{Usage::Normal, 0, "aNormal"};
constexpr StockProgramInput kTangent{Usage::Tangent, 0, "aTangent"};
constexpr StockProgramInput kUv{Usage::TextureCoordinate, 0, "aUV"};
constexpr StockProgramInput kUv1{Usage::TextureCoordinate, 1, "aUV1"};
constexpr StockProgramInput kColor{Usage::Color, 0, "aColor"};
constexpr StockProgramInput kWeights{Usage::BlendWeight, 0, "aBoneWeights"};
constexpr StockProgramInput kIndices{Usage::BlendIndices, 0, "aBoneIndices"};

constexpr StockProgramInput kColoredInputs[] = {kPos, kColor};
constexpr StockProgramInput kTexturedInputs[] = {kPos, kUv};
constexpr StockProgramInput kColTexturedInputs[] = {kPos, kColor, kUv};
constexpr StockProgramInput kLitColorInputs[] = {kPos, kNormal, kUv, kColor};
constexpr StockProgramInput kLitInputs[] = {kPos, kNormal, kUv};
constexpr StockProgramInput kDualTexturedInputs[] = {kPos, kUv, kUv1};
constexpr StockProgramInput kDualTexturedColoredInputs[] = {kPos, kColor, kUv, kUv1};
constexpr StockProgramInput kSkinnedInputs[] = {kPos, kNormal, kUv, kWeights, kIndices, kColor};
constexpr StockProgramInput kPbrInputs[] = {kPos, kNormal, kTangent, kUv};
constexpr StockProgramInput kPbrDualUvInputs[] = {kPos, kNormal, kTangent, kUv, kUv1, kColor};
constexpr StockProgramInput kPbrSkinnedInputs[] = {kPos, kNormal, kTangent, kUv, kWeights, kIndices};
constexpr StockProgramInput kPbrSkinnedDualUvInputs[] = {kPos, kNormal, kTangent, kUv, kWeights, kIndices, kUv1};
constexpr StockProgramInput kPbrSkinnedDualUvColorInputs[]
    = {kPos, kNormal, kTangent, kUv, kWeights, kIndices, kUv1, kColor};

constexpr unsigned kFirstInstanceAttribute = 12;
constexpr unsigned kAttributeCount = 16;

bool KnownElementFormat(VertexElementFormat format) noexcept
{
    const auto value = static_cast<int>(format);
    return value >= static_cast<int>(VertexElementFormat::Single)
        && value <= static_cast<int>(VertexElementFormat::HalfVector4);
}

std::string DescribeElement(const VertexElement& element)
{
    return "usage " + std::to_string(static_cast<int>(element.Usage)) + " index " + std::to_string(element.UsageIndex)
        + " format " + std::to_string(static_cast<int>(element.Format)) + " at offset "
        + std::to_string(element.Offset);
}

bool ReadsEveryStockInput(const GpuDrawParams& params) noexcept
{
    return params.pbrEnabled || params.compiledEffect != nullptr || params.shaderProgram != nullptr
        || params.isShaderEffect;
}

bool PerPixelLighting(const GpuDrawParams& params) noexcept
{
    return params.preferPerPixelLighting || (params.shadowsEnabled && params.shadowMap != nullptr);
}

std::uint64_t StreamStride(const GpuVertexStream& stream, const VudoZIVertexBufferRenderer& buffer) noexcept
{
    return stream.stride >= 1 ? static_cast<std::uint64_t>(stream.stride) : buffer.Stride();
}

bool FindInPerVertexStreams(const StockProgramInput& input, const GpuDrawParams& params, StockAttributeRecord& record)
{
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& stream = params.streams[s];
        const auto* buffer = StreamVertexBuffer(stream);
        if (stream.instanceFrequency > 0 || buffer == nullptr) {
            continue;
        }
        const auto& elements = buffer->Declaration();
        for (std::size_t e = 0; e < elements.size(); ++e) {
            const bool overridden = e < static_cast<std::size_t>(GpuVertexStream::MaxElements)
                && static_cast<std::int32_t>(e) < stream.elementCount;
            const std::int32_t usageIndex = overridden ? stream.usageIndices[e] : elements[e].UsageIndex;
            if (elements[e].Usage != input.usage || usageIndex != input.usageIndex) {
                continue;
            }
            const std::uint64_t stride = StreamStride(stream, *buffer);
            record.buffer = buffer;
            record.stride = stride;
            record.offset = static_cast<std::int64_t>(stride) * std::max(stream.vertexOffset, 0) + elements[e].Offset;
            record.format = GlFormatOf(elements[e].Format);
            record.enabled = true;
            return true;
        }
    }
    return false;
}

bool FindInPrimaryBuffer(const StockProgramInput& input, const VudoZIVertexBufferRenderer& vertices,
    StockAttributeRecord& record)
{
    for (const auto& element : vertices.Declaration()) {
        if (element.Usage == input.usage && element.UsageIndex == input.usageIndex) {
            record.buffer = &vertices;
            record.stride = vertices.Stride();
            record.offset = element.Offset;
            record.format = GlFormatOf(element.Format);
            record.enabled = true;
            return true;
        }
    }
    return false;
}

void LayOutInstanceStreams(const GpuDrawParams& params, StockAttributeRecords& records)
{
    unsigned next = kFirstInstanceAttribute;
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& stream = params.streams[s];
        if (stream.instanceFrequency <= 0) {
            continue;
        }
        const auto* buffer = StreamVertexBuffer(stream);
        if (buffer == nullptr || buffer->Declaration().empty() || next >= kAttributeCount) {
            throw System::InvalidOperationException(
                "VudoZI instanced drawing requires a complete per-instance declaration.");
        }
        const std::uint64_t stride = StreamStride(stream, *buffer);
        for (const auto& element : buffer->Declaration()) {
            if (next >= kAttributeCount) {
                break;
            }
            StockAttributeRecord& record = records[next++];
            record.buffer = buffer;
            record.stride = stride;
            record.offset = static_cast<std::int64_t>(stride) * stream.vertexOffset + element.Offset;
            record.format = GlFormatOf(element.Format);
            record.enabled = true;
            record.divisor = static_cast<unsigned>(stream.instanceFrequency);
        }
    }
}

}  // namespace

StockProgramShape SelectStockProgramShape(const GpuDrawParams& params) noexcept
{
    if (params.pbrEnabled) {
        return params.skinningEnabled ? StockProgramShape::PbrSkinned : StockProgramShape::Pbr;
    }
    if (params.skinningEnabled) {
        return params.lightingEnabled && !PerPixelLighting(params) ? StockProgramShape::SkinnedVertexLit
                                                                   : StockProgramShape::Skinned;
    }
    if (params.environmentMapEnabled) {
        return StockProgramShape::EnvMapped;
    }
    if (params.secondTextureCoordinates) {
        return params.vertexColorEnabled ? StockProgramShape::DualTexturedColored : StockProgramShape::DualTextured;
    }
    if (params.lightingEnabled) {
        return PerPixelLighting(params) ? StockProgramShape::Lit : StockProgramShape::LitVertexLit;
    }
    if (params.textureEnabled) {
        return params.vertexColorEnabled ? StockProgramShape::ColoredTextured : StockProgramShape::Textured;
    }
    return StockProgramShape::Colored;
}

std::span<const StockProgramInput> StockProgramInputsFor(const GpuDrawParams& params, std::uint64_t stride) noexcept
{
    switch (SelectStockProgramShape(params)) {
    case StockProgramShape::PbrSkinned:
        if (stride == 80) {
            return kPbrSkinnedDualUvColorInputs;
        }
        return stride == 76 ? std::span<const StockProgramInput>(kPbrSkinnedDualUvInputs) : kPbrSkinnedInputs;
    case StockProgramShape::Pbr:
        return stride == 60 || params.vertexColorEnabled ? std::span<const StockProgramInput>(kPbrDualUvInputs)
                                                         : kPbrInputs;
    case StockProgramShape::SkinnedVertexLit:
    case StockProgramShape::Skinned:
        return kSkinnedInputs;
    case StockProgramShape::EnvMapped:
        return kLitInputs;
    case StockProgramShape::DualTexturedColored:
        return kDualTexturedColoredInputs;
    case StockProgramShape::DualTextured:
        return kDualTexturedInputs;
    case StockProgramShape::Textured:
        return kTexturedInputs;
    case StockProgramShape::ColoredTextured:
        return kColTexturedInputs;
    case StockProgramShape::LitVertexLit:
    case StockProgramShape::Lit:
        return kLitColorInputs;
    case StockProgramShape::Colored:
        break;
    }
    return kColoredInputs;
}

std::string_view StockProgramLabelFor(const GpuDrawParams& params) noexcept
{
    switch (SelectStockProgramShape(params)) {
    case StockProgramShape::PbrSkinned:
        return "pbr_skinned3d";
    case StockProgramShape::Pbr:
        return "pbr3d";
    case StockProgramShape::SkinnedVertexLit:
        return "skinned3d_vertexlit";
    case StockProgramShape::Skinned:
        return "skinned3d";
    case StockProgramShape::EnvMapped:
        return "env_mapped3d";
    case StockProgramShape::DualTexturedColored:
        return "dual_textured_colored3d";
    case StockProgramShape::DualTextured:
        return "dual_textured3d";
    case StockProgramShape::Textured:
        return "textured3d";
    case StockProgramShape::ColoredTextured:
        return "colored_textured3d";
    case StockProgramShape::LitVertexLit:
        return "lit_textured3d_vertexlit";
    case StockProgramShape::Lit:
        return "lit_textured3d";
    case StockProgramShape::Colored:
        break;
    }
    return "colored3d";
}

bool StockInputUsed(const StockProgramInput& input, const GpuDrawParams& params) noexcept
{
    if (ReadsEveryStockInput(params)) {
        return true;
    }
    if (input.usageIndex < 0) {
        return false;
    }
    switch (input.usage) {
    case Usage::Position:
        return input.usageIndex == 0;
    case Usage::Color:
        return input.usageIndex == 0 && params.vertexColorEnabled;
    case Usage::TextureCoordinate:
        if (input.usageIndex == 0) {
            return params.textureEnabled || params.secondTextureCoordinates || params.environmentMapEnabled
                || params.skinningEnabled;
        }
        return input.usageIndex == 1 && params.secondTextureCoordinates;
    case Usage::Normal:
        return input.usageIndex == 0
            && (params.lightingEnabled || params.environmentMapEnabled || params.skinningEnabled);
    case Usage::BlendIndices:
    case Usage::BlendWeight:
        return input.usageIndex == 0 && params.skinningEnabled;
    default:
        return false;
    }
}

void RequireDeclarationFitsStockProgramEXT(
    const std::vector<VertexElement>& elements, std::uint64_t stride, const GpuDrawParams& params)
{
    const auto inputs = StockProgramInputsFor(params, stride);
    for (std::size_t j = 0; j < elements.size(); ++j) {
        const VertexElement& element = elements[j];
        for (const auto& input : inputs) {
            if (element.Usage != input.usage || element.UsageIndex != input.usageIndex
                || !StockInputUsed(input, params) || KnownElementFormat(element.Format)) {
                continue;
            }
            throw System::NotSupportedException("VudoZI: this VertexDeclaration cannot be bound to the stock '"
                + std::string(StockProgramLabelFor(params)) + "' program -- element " + std::to_string(j)
                + " declares " + DescribeElement(element) + " but shader input '" + input.attribute
                + "' cannot convert that unknown VertexElementFormat.");
        }
    }
}

const GpuDrawParams& StockLightingFollowsDeclarationEXT(
    const VudoZIVertexBufferRenderer& vertices, const GpuDrawParams& params, std::optional<GpuDrawParams>& scratch)
{
    if (!params.lightingEnabled || params.pbrEnabled || params.skinningEnabled || params.environmentMapEnabled
        || params.secondTextureCoordinates || params.compiledEffect != nullptr || params.shaderProgram != nullptr
        || params.isShaderEffect) {
        return params;
    }
    bool anyElement = false;
    const auto hasNormal = [&anyElement](const std::vector<VertexElement>& elements) {
        anyElement = anyElement || !elements.empty();
        return std::any_of(elements.begin(), elements.end(),
            [](const VertexElement& element) { return element.Usage == Usage::Normal; });
    };
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const auto* buffer = StreamVertexBuffer(params.streams[s]);
        if (params.streams[s].instanceFrequency > 0 || buffer == nullptr) {
            continue;
        }
        if (hasNormal(buffer->Declaration())) {
            return params;
        }
    }
    if (hasNormal(vertices.Declaration()) || !anyElement) {
        return params;
    }
    scratch = params;
    scratch->lightingEnabled = false;
    return *scratch;
}

StockAttributeRecords ResolveStockAttributes(
    const VudoZIVertexBufferRenderer& vertices, std::uint64_t stride, const GpuDrawParams& params, bool instanced)
{
    StockAttributeRecords records{};
    const auto inputs = StockProgramInputsFor(params, stride);
    for (std::size_t location = 0; location < inputs.size(); ++location) {
        const StockProgramInput& input = inputs[location];
        if (!StockInputUsed(input, params)) {
            continue;
        }
        StockAttributeRecord& record = records[location];
        if (!FindInPerVertexStreams(input, params, record) && !FindInPrimaryBuffer(input, vertices, record)) {
            record.constant = input.usage == Usage::Color ? 1.0f : 0.0f;
        }
    }
    if (instanced) {
        LayOutInstanceStreams(params, records);
    }
    return records;
}

}  // namespace VRA::Internal::Renderers::VudoZI
