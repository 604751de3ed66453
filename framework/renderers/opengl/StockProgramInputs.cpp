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

// Whether the draw's flags make the program read this input.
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

void RequireDeclarationFitsStockProgramEXT(
    const std::vector<VertexElement>& elements, std::uint64_t stride, const GpuDrawParams& params)
{
    const StockProgram program = SelectStockProgram(stride, params);
    const auto inputs = StockProgramInputs(program, stride);
    for (std::size_t j = 0; j < elements.size(); ++j) {
        const VertexElement& element = elements[j];
        for (const auto& input : inputs) {
            if (element.Usage != input.usage || element.UsageIndex != input.usageIndex
                || !StockInputUsed(input, params) || KnownElementFormat(element.Format)) {
                continue;
            }
            throw System::NotSupportedException("VudoZI: this VertexDeclaration cannot be bound to the stock '"
                + std::string(StockProgramLabel(program)) + "' program -- element " + std::to_string(j)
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
    const auto inputs = StockProgramInputs(SelectStockProgram(stride, params), stride);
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
