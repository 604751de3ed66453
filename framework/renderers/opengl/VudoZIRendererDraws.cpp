#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/BindCustomEffectMatrices.h"
#include "framework/renderers/opengl/CompiledEffectStreams.h"
#include "framework/renderers/opengl/ColorOutputMaskScope.h"
#include "framework/renderers/opengl/PrimitiveCounts.h"
#include "framework/renderers/opengl/StockProgramInputs.h"
#include "framework/renderers/opengl/StreamAttributes.h"
#include "framework/renderers/opengl/TraceBoundTextureUnit.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::VertexDeclaration;

constexpr const char* kMultiStreamRefusal
    = "VudoZI multi-stream drawing requires every bound VertexBuffer to carry a VertexDeclaration.";
constexpr const char* kInstanceOffsetRefusal
    = "VudoZI instanced drawing cannot apply a nonzero vertex-buffer offset without a VertexDeclaration.";
constexpr const char* kInstanceBudgetRefusal
    = "VudoZI instanced drawing requires a complete per-instance declaration within the 16-attribute XNA profile "
      "limit.";
constexpr unsigned kStockInstanceAttribute = 12;
constexpr unsigned kDrawAttributeLimit = 16;

// Unbinds the vertex array however the draw ends.
class DrawVertexArrayRelease {
public:
    DrawVertexArrayRelease() = default;
    ~DrawVertexArrayRelease() { VudoZIVertexBufferRenderer::UnbindAfterDraw(); }
    DrawVertexArrayRelease(const DrawVertexArrayRelease&) = delete;
    DrawVertexArrayRelease& operator=(const DrawVertexArrayRelease&) = delete;
};

struct InstanceAttributeRange {
    unsigned first = 0;
    std::uint64_t count = 0;
    int stream = 0;
};

struct DrawStreamLayout {
    int perVertexStreams = 0;
    bool multiStream = false;
    bool anyInstanced = false;
};

VudoZIVertexBufferRenderer& VertexBufferOf(const IVertexBufferRenderer& vertices)
{
    // The device hands this renderer only buffers it made; the draw binds their arrays.
    auto* buffer = dynamic_cast<const VudoZIVertexBufferRenderer*>(&vertices);
    if (buffer == nullptr) {
        throw System::InvalidOperationException("VudoZI: the vertex buffer was not created by this renderer.");
    }
    return const_cast<VudoZIVertexBufferRenderer&>(*buffer);
}

const VudoZIIndexBufferRenderer& IndexBufferOf(const IIndexBufferRenderer& indices)
{
    auto* buffer = dynamic_cast<const VudoZIIndexBufferRenderer*>(&indices);
    if (buffer == nullptr) {
        throw System::InvalidOperationException("VudoZI: the index buffer was not created by this renderer.");
    }
    return *buffer;
}

DrawStreamLayout AnalyseStreams(const GpuDrawParams& params)
{
    DrawStreamLayout layout;
    bool firstPerVertexSeen = false;
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& stream = params.streams[s];
        if (stream.instanceFrequency > 0) {
            layout.anyInstanced = true;
            continue;
        }
        ++layout.perVertexStreams;
        if (!firstPerVertexSeen) {
            firstPerVertexSeen = true;
            layout.multiStream = stream.vertexOffset != 0;
        }
    }
    layout.multiStream = layout.multiStream || layout.perVertexStreams >= 2;
    return layout;
}

std::uint64_t StockStride(const VudoZIVertexBufferRenderer& vertices, const GpuDrawParams& params)
{
    if (params.streamCount > 0 && params.perVertexStride > 0) {
        return static_cast<std::uint64_t>(params.perVertexStride);
    }
    return vertices.Stride();
}

struct IndexFormat {
    metagl::DataType type = metagl::DataType::UNSIGNED_SHORT;
    std::uintptr_t size = 2;
};

IndexFormat IndexFormatOf(const VudoZIIndexBufferRenderer& indices)
{
    if (indices.IsThirtyTwoBit()) {
        return {metagl::DataType::UNSIGNED_INT, 4};
    }
    return {};
}

const void* IndexByteOffset(int startIndex, const IndexFormat& format)
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(std::max(startIndex, 0)) * format.size);
}

WireframeVertexSource WireframeSourceOf(
    const VudoZIVertexBufferRenderer& vertices, const VertexDeclaration* declaration)
{
    return {declaration, vertices.GetVertexCount(), vertices.CpuCopy()};
}

WireframeIndexSource WireframeIndicesOf(const VudoZIIndexBufferRenderer& indices)
{
    return {indices.IsThirtyTwoBit(), indices.GetIndexCount(), indices.CpuCopy()};
}

std::uint64_t DeclaredElementsOfPerVertexStreams(const GpuDrawParams& params)
{
    std::uint64_t total = 0;
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& stream = params.streams[s];
        const auto* buffer = StreamVertexBuffer(stream);
        if (stream.instanceFrequency == 0 && buffer != nullptr) {
            total += buffer->Declaration().size();
        }
    }
    return total;
}

// One range per instance stream, from first on; elements past attribute 15 are left out.
std::vector<InstanceAttributeRange> InstanceRanges(const GpuDrawParams& params, std::uint64_t first)
{
    std::vector<InstanceAttributeRange> ranges;
    for (int s = 0; s < params.UsedStreamCount(); ++s) {
        const GpuVertexStream& stream = params.streams[s];
        if (stream.instanceFrequency <= 0) {
            continue;
        }
        const auto* buffer = StreamVertexBuffer(stream);
        if (buffer == nullptr || buffer->Declaration().empty() || first > kDrawAttributeLimit - 1) {
            throw System::InvalidOperationException(kInstanceBudgetRefusal);
        }
        const std::uint64_t count = std::min<std::uint64_t>(kDrawAttributeLimit - first, buffer->Declaration().size());
        ranges.push_back({static_cast<unsigned>(first), count, s});
        first += count;
    }
    return ranges;
}

}  // namespace

void VudoZIRenderer::DrawPrimitivesEx(const IVertexBufferRenderer& vertexRenderer, const Matrix& world,
    const Matrix& view, const Matrix& projection, PrimitiveType type, int primitiveCount, const GpuDrawParams& params)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    VudoZIVertexBufferRenderer& vertices = VertexBufferOf(vertexRenderer);
    std::optional<GpuDrawParams> scratch;
    const GpuDrawParams& record = StockLightingFollowsDeclarationEXT(vertices, params, scratch);
    std::vector<WireframeColorLoop> loops;
    bool emulate = false;
    if (state_.wireframeRequested) {
        const VertexDeclaration declaration(static_cast<int>(vertices.Stride()), vertices.Declaration());
        emulate = CanDrawStockWireframeAsLineLoops(WireframeSourceOf(vertices, &declaration), world, view, projection,
            type, primitiveCount, record, loops);
    }
    ApplyStencilPrimitiveTopology(type, emulate);
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    if (record.compiledEffect != nullptr) {
        DrawCompiledEffectPrimitives(vertices, nullptr, type, primitiveCount, 1, record);
        return;
    }
    if (record.shaderProgram != nullptr) {
        DrawCustomEffectPrimitives(vertices, nullptr, world, view, projection, type, primitiveCount, record);
        return;
    }

    const std::uint64_t stride = StockStride(vertices, record);
    RequireDeclarationFitsStockProgramEXT(vertices.Declaration(), stride, record);
    Prog3D& program = SelectProgram(stride, record);
    registry_->program_in_use().use(program.program);
    BindDrawParams(program, world, view, projection, record);
    const ColorOutputMaskScope outputs(boundTarget_->attachmentCount, kStockProgramOutputs);
    TraceBoundTextureUnit("draw-arrays-3d", 0);
    const DrawVertexArrayRelease release;
    if (emulate && !loops.empty()) {
        DrawLineLoopsThroughTemporaryBuffer(vertices, loops, record, true);
        return;
    }
    if (!ConfigureDeclarationForStockProgramEXT(vertices, stride, record, false)
        && vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        vertices.ApplyLayout(vertices.Stride());
    }
    if (!emulate) {
        metagl::glDrawArrays(mode, record.firstVertex, count);
        return;
    }
    for (int i = 0; i < primitiveCount; ++i) {
        metagl::glDrawArrays(metagl::PrimitiveType::LINE_LOOP, record.firstVertex + 3 * i, 3);
    }
}

void VudoZIRenderer::DrawIndexedPrimitivesEx(const IVertexBufferRenderer& vertexRenderer,
    const IIndexBufferRenderer& indexRenderer, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount, const GpuDrawParams& params)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    VudoZIVertexBufferRenderer& vertices = VertexBufferOf(vertexRenderer);
    const VudoZIIndexBufferRenderer& indices = IndexBufferOf(indexRenderer);
    std::optional<GpuDrawParams> scratch;
    const GpuDrawParams& record = StockLightingFollowsDeclarationEXT(vertices, params, scratch);
    std::vector<int> directTriangles;
    std::vector<WireframeNormalLoop> loops;
    bool emulate = false;
    if (state_.wireframeRequested) {
        const VertexDeclaration declaration(static_cast<int>(vertices.Stride()), vertices.Declaration());
        emulate = CanDrawStockIndexedWireframeAsLineLoops(WireframeSourceOf(vertices, &declaration),
            WireframeIndicesOf(indices), world, view, projection, type, primitiveCount, record, directTriangles,
            loops);
    }
    ApplyStencilPrimitiveTopology(type, emulate);
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    if (record.compiledEffect != nullptr) {
        DrawCompiledEffectPrimitives(vertices, &indices, type, primitiveCount, 1, record);
        return;
    }
    if (record.shaderProgram != nullptr) {
        DrawCustomEffectPrimitives(vertices, &indices, world, view, projection, type, primitiveCount, record);
        return;
    }

    const std::uint64_t stride = StockStride(vertices, record);
    RequireDeclarationFitsStockProgramEXT(vertices.Declaration(), stride, record);
    Prog3D& program = SelectProgram(stride, record);
    registry_->program_in_use().use(program.program);
    BindDrawParams(program, world, view, projection, record);
    const ColorOutputMaskScope outputs(boundTarget_->attachmentCount, kStockProgramOutputs);
    const DrawVertexArrayRelease release;
    if (!ConfigureDeclarationForStockProgramEXT(vertices, stride, record, false)
        && vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        vertices.ApplyLayout(vertices.Stride());
    }
    const IndexFormat format = IndexFormatOf(indices);
    if (!emulate) {
        DrawIndexedWithBaseVertexFallback(indices, mode, count, format.type, IndexByteOffset(record.startIndex, format),
            record.startIndex, record.baseVertex, false, 1);
        return;
    }
    for (const int triangle : directTriangles) {
        const int first = record.startIndex + 3 * triangle;
        DrawIndexedWithBaseVertexFallback(indices, metagl::PrimitiveType::LINE_LOOP, 3, format.type,
            IndexByteOffset(first, format), first, 0, false, 1);
    }
    if (!loops.empty()) {
        DrawLineLoopsThroughTemporaryBuffer(vertices, loops, record, false);
    }
}

void VudoZIRenderer::DrawCustomEffectPrimitives(VudoZIVertexBufferRenderer& vertices,
    const VudoZIIndexBufferRenderer* indices, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount, const GpuDrawParams& params)
{
    const DrawStreamLayout streams = AnalyseStreams(params);
    if (vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        vertices.ApplyLayout(vertices.Stride());
    }
    if (params.streamCount > 0 && streams.perVertexStreams > 1) {
        vertices.InvalidateVertexLayoutEXT();
        const DrawVertexArrayRelease release;
        vertices.BindForDraw();
        if (!ConfigureMultiStreamAttributes(vertices.GlVertexArray(), params)) {
            throw System::InvalidOperationException(kMultiStreamRefusal);
        }
    }
    BindCustomEffectMatrices(*params.shaderProgram, world, view, projection);
    const DrawVertexArrayRelease release;
    vertices.BindForDraw();
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    if (indices == nullptr) {
        metagl::glDrawArrays(mode, params.firstVertex, count);
        return;
    }
    const IndexFormat format = IndexFormatOf(*indices);
    DrawIndexedWithBaseVertexFallback(*indices, mode, count, format.type, IndexByteOffset(params.startIndex, format),
        params.startIndex, params.baseVertex, false, 1);
}

void VudoZIRenderer::DrawCompiledEffectPrimitives(VudoZIVertexBufferRenderer& vertices,
    const VudoZIIndexBufferRenderer* indices, PrimitiveType type, int primitiveCount, int instanceCount,
    const GpuDrawParams& params)
{
    std::vector<CompiledEffectStreamEXT> streams = CollectCompiledEffectStreams(vertices, params);
    int baseVertex = params.baseVertex;
    if (indices != nullptr && baseVertex > 0 && profile_ != GlProfile::OpenGL33Core) {
        ApplyCompiledEffectBaseVertex(streams, baseVertex);
        baseVertex = 0;
    }
    const DrawVertexArrayRelease release;
    EnsureCompiledEffectVaoEXT().bind();
    BindCompiledEffectForDrawEXT(streams.data(), streams.size(), *params.compiledEffect, nullptr, params.textures,
        params.samplerStates, params.vertexTextures, params.vertexSamplerStates);
    const ColorOutputMaskScope outputs(boundTarget_->attachmentCount, compiledEffectColorOutputMask_);
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    if (indices == nullptr) {
        metagl::glDrawArrays(mode, params.firstVertex, count);
        return;
    }
    const IndexFormat format = IndexFormatOf(*indices);
    const bool instanced = instanceCount != 1;
    DrawIndexedWithBaseVertexFallback(*indices, mode, count, format.type, IndexByteOffset(params.startIndex, format),
        params.startIndex, baseVertex, instanced, instanceCount);
}

template <typename Loop>
void VudoZIRenderer::DrawLineLoopsThroughTemporaryBuffer(
    const VudoZIVertexBufferRenderer& vertices, const std::vector<Loop>& loops, const GpuDrawParams& params,
    bool skipShortLoops)
{
    constexpr std::uint64_t stride = sizeof(typename Loop::value_type);
    std::size_t longest = 0;
    for (const auto& loop : loops) {
        longest = std::max(longest, loop.size());
    }
    VudoZIVertexBufferRenderer temporary(static_cast<int>(longest), registry_, layoutSpecifications_);
    if (!vertices.Declaration().empty()) {
        temporary.SetVertexDeclaration(VertexDeclaration(static_cast<int>(stride), vertices.Declaration()));
    }
    for (const auto& loop : loops) {
        if (skipShortLoops && loop.size() <= 2) {
            continue;
        }
        temporary.SetData(loop.data(), static_cast<int>(loop.size()), stride);
        (void)ConfigureDeclarationForStockProgramEXT(temporary, stride, params, false);
        metagl::glDrawArrays(metagl::PrimitiveType::LINE_LOOP, 0, static_cast<int>(loop.size()));
    }
}

void VudoZIRenderer::DrawInstancedPrimitivesEx(const IVertexBufferRenderer& vertexRenderer,
    const IIndexBufferRenderer& indexRenderer, const Matrix& world, const Matrix& view, const Matrix& projection,
    PrimitiveType type, int primitiveCount, int instanceCount, const GpuDrawParams& params)
{
    TakeContextIfElsewhere();
    if (metagl::IsContextLost()) {
        return;
    }
    VudoZIVertexBufferRenderer& vertices = VertexBufferOf(vertexRenderer);
    const VudoZIIndexBufferRenderer& indices = IndexBufferOf(indexRenderer);
    std::optional<GpuDrawParams> scratch;
    const GpuDrawParams& record = StockLightingFollowsDeclarationEXT(vertices, params, scratch);
    ApplyStencilPrimitiveTopology(type, false);
    if (record.compiledEffect != nullptr) {
        DrawCompiledEffectPrimitives(vertices, &indices, type, primitiveCount, instanceCount, record);
        return;
    }
    const bool custom = record.shaderProgram != nullptr;
    const std::uint64_t stride = StockStride(vertices, record);
    if (!custom) {
        RequireDeclarationFitsStockProgramEXT(vertices.Declaration(), stride, record);
    }
    const metagl::PrimitiveType mode = ToVudoZi(type);
    const int count = VertexCountForPrimitives(type, primitiveCount);
    const IndexFormat format = IndexFormatOf(indices);

    const DrawStreamLayout streams = AnalyseStreams(record);
    if (streams.multiStream && vertices.Declaration().empty()) {
        throw System::InvalidOperationException(kInstanceOffsetRefusal);
    }
    std::vector<InstanceAttributeRange> ranges;
    if (streams.anyInstanced) {
        const std::uint64_t perVertexElements = DeclaredElementsOfPerVertexStreams(record);
        if (!custom && perVertexElements > kStockInstanceAttribute) {
            throw System::InvalidOperationException(kInstanceBudgetRefusal);
        }
        ranges = InstanceRanges(record, custom ? perVertexElements : kStockInstanceAttribute);
    }

    const DrawVertexArrayRelease release;
    const vudozi::VertexArray& vao = vertices.GlVertexArray();
    if (custom) {
        if (vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
            vertices.ApplyLayout(vertices.Stride());
        }
        if (streams.anyInstanced || streams.multiStream) {
            vertices.InvalidateVertexLayoutEXT();
        }
        vertices.BindForDraw();
        if (streams.multiStream && !ConfigureMultiStreamAttributes(vao, record)) {
            throw System::InvalidOperationException(kMultiStreamRefusal);
        }
    } else if (!ConfigureDeclarationForStockProgramEXT(vertices, stride, record, true)
        && vertices.GetLayoutState() != VudoZIVertexBufferRenderer::LayoutOwn) {
        vertices.ApplyLayout(vertices.Stride());
    }
    const bool pointInstancesHere = custom || vertices.Declaration().empty();
    if (pointInstancesHere) {
        for (const auto& range : ranges) {
            const GpuVertexStream& stream = record.streams[range.stream];
            ConfigureDeclarationAttributes(vao, *StreamVertexBuffer(stream), range.first, stream.vertexOffset,
                static_cast<unsigned>(stream.instanceFrequency), range.count);
        }
    }

    Prog3D* program = nullptr;
    if (custom) {
        BindCustomEffectMatrices(*record.shaderProgram, world, view, projection);
    } else {
        program = &SelectProgram(stride, record);
        registry_->program_in_use().use(program->program);
        BindDrawParams(*program, world, view, projection, record);
    }
    {
        const ColorOutputMaskScope outputs(custom ? 0 : boundTarget_->attachmentCount, kStockProgramOutputs);
        DrawIndexedWithBaseVertexFallback(indices, mode, count, format.type,
            IndexByteOffset(record.startIndex, format), record.startIndex, record.baseVertex, true, instanceCount);
    }
    if (vertices.Declaration().empty()) {
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
            for (std::uint64_t i = 0; i < range->count; ++i) {
                const auto location = static_cast<unsigned>(range->first + i);
                vao.disable_attribute(location);
                vao.set_attribute_divisor(location, 0);
            }
        }
    }
    if (program != nullptr) {
        program->SetUniform(program->Location(kSlotVraInstanced), 0.0f);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
