#include "engine/GpuMesh.h"

#include "engine/GpuMemoryStatistics.h"
#include "engine/VertexInterleave.h"
#include "framework/graphics/BufferLimits.h"
#include "framework/graphics/DynamicIndexBuffer.h"
#include "framework/graphics/DynamicVertexBuffer.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/PrimitiveType.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VraEngine::Graphics {

namespace {

using Microsoft::Xna::Framework::Graphics::BufferUsage;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::DynamicIndexBuffer;
using Microsoft::Xna::Framework::Graphics::DynamicVertexBuffer;
using Microsoft::Xna::Framework::Graphics::kMaxBufferBytes;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::SetDataOptions;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;

constexpr std::int64_t kGpuMeshBufferLimit = std::numeric_limits<std::int32_t>::max();

void ThrowGpuMeshTooLarge()
{
    throw std::invalid_argument("GpuMesh::Upload: mesh exceeds the buffer size limits");
}

void CheckBorrowCounts(std::int64_t smallestCount, std::int64_t smallestOffset)
{
    if (smallestCount < 1) {
        throw std::invalid_argument("GpuMesh::Borrow: counts must be positive");
    }
    if (smallestOffset < 0) {
        throw std::invalid_argument("GpuMesh::Borrow: offsets must not be negative");
    }
}

bool SameDeclaration(const VertexDeclaration& a, const VertexDeclaration& b)
{
    return a.getVertexStrideProperty() == b.getVertexStrideProperty()
        && a.GetVertexElements() == b.GetVertexElements();
}

// Doubles the old element count until `needed` fits, within the buffer limit.
std::int64_t GrownCapacity(std::int64_t old, std::int64_t needed, std::int64_t elementBytes)
{
    if (old <= 0) {
        return needed;
    }
    const std::int64_t limit = std::max(needed, static_cast<std::int64_t>(kMaxBufferBytes) / elementBytes);
    std::int64_t capacity = old;
    while (capacity < needed) {
        capacity *= 2;
    }
    return std::min(capacity, limit);
}

// Into storage kept by the caller; in fixed blocks, so that the loop runs on the vector units.
void NarrowIndices(const std::vector<std::uint32_t>& wide, std::vector<std::uint16_t>& narrow)
{
    constexpr std::size_t block = 8;
    narrow.resize(wide.size());
    const std::uint32_t* from = wide.data();
    std::uint16_t* to = narrow.data();
    const std::size_t whole = wide.size() / block * block;
    for (std::size_t b = 0; b < whole; b += block) {
        for (std::size_t k = 0; k < block; ++k) {
            to[b + k] = static_cast<std::uint16_t>(from[b + k]);
        }
    }
    for (std::size_t i = whole; i < wide.size(); ++i) {
        to[i] = static_cast<std::uint16_t>(from[i]);
    }
}

// A Reach device takes 16-bit indices only.
void CheckIndexWidth(GraphicsProfile profile, const GpuMeshPreparedUpload& prepared)
{
    if (prepared.sixteenBits || profile != GraphicsProfile::Reach) {
        return;
    }
    if (prepared.indicesFitSixteenBits) {
        throw std::invalid_argument(
            "GpuMesh::Upload: 32-bit indices were requested but the Reach profile does not support them");
    }
    throw std::invalid_argument(
        "GpuMesh::Upload: mesh needs 32-bit indices, which the Reach profile does not support; split it into "
        "meshes of at most 65536 vertices or use the HiDef profile");
}

}  // namespace

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
{
    MoveFrom(other);
}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept
{
    if (this != &other) {
        Reset();
        MoveFrom(other);
    }
    return *this;
}

GpuMesh::~GpuMesh()
{
    Reset();
}

void GpuMesh::PrepareVertices(const MeshData& mesh, const VertexLayout& layout, const GpuMeshOptions& options,
                              GraphicsProfile profile, PreparedUpload& prepared)
{
    if (mesh.indices.empty()) {
        throw std::invalid_argument("GpuMesh::Upload: mesh has no triangles");
    }
    if (static_cast<std::uint64_t>(mesh.positions.size()) > static_cast<std::uint64_t>(kGpuMeshBufferLimit)
        || static_cast<std::uint64_t>(mesh.indices.size()) > static_cast<std::uint64_t>(kGpuMeshBufferLimit)) {
        ThrowGpuMeshTooLarge();
    }
    // Measured before the packing reads the other streams, while the positions are still in the cache.
    prepared.bounds = mesh.Bounds();
    prepared.sphere = mesh.SphereAround(prepared.bounds);
    const std::uint32_t maxIndex = mesh.LargestIndex();
    InterleaveInto(mesh, layout, options.missingAttributes, maxIndex, prepared.vertices);

    prepared.declaration = layout.SharedDeclaration();
    prepared.attributes = layout.Attributes();
    prepared.usage = options.usage;
    prepared.primitiveCount = static_cast<std::int32_t>(mesh.indices.size() / 3);
    prepared.indicesFitSixteenBits = maxIndex < 65536u;
    prepared.sixteenBits = prepared.indicesFitSixteenBits && options.allowSixteenBitIndices;
    CheckIndexWidth(profile, prepared);
    const auto indexCount = static_cast<std::int64_t>(mesh.indices.size());
    if (indexCount * (prepared.sixteenBits ? 2 : 4) > kGpuMeshBufferLimit) {
        ThrowGpuMeshTooLarge();
    }
}

GpuMesh::PreparedUpload GpuMesh::Prepare(const MeshData& mesh, const VertexLayout& layout,
                                         const GpuMeshOptions& options, GraphicsProfile profile)
{
    PreparedUpload prepared;
    PrepareVertices(mesh, layout, options, profile, prepared);
    if (prepared.sixteenBits) {
        NarrowIndices(mesh.indices, prepared.sixteenBitIndices);
    } else {
        prepared.thirtyTwoBitIndices = mesh.indices;
    }
    return prepared;
}

void GpuMesh::TakeGeometry(const PreparedUpload& prepared)
{
    const InterleavedVertices& report = prepared.vertices;
    attributes_ = prepared.attributes;
    vertexCount_ = report.vertexCount;
    primitiveCount_ = prepared.primitiveCount;
    baseVertex_ = 0;
    startIndex_ = 0;
    bounds_ = prepared.bounds;
    sphere_ = prepared.sphere;
    layoutReport_ = InterleavedVertices{
        InterleavedBytes{}, report.vertexCount, report.stride, report.missing, report.dropped, report.narrowed};
}

GpuMesh GpuMesh::Upload(GraphicsDevice& device, const MeshData& mesh, const VertexLayout& layout,
                        const GpuMeshOptions& options)
{
    return Upload(device, Prepare(mesh, layout, options, device.getGraphicsProfileProperty()));
}

GpuMesh GpuMesh::Upload(GraphicsDevice& device, const PreparedUpload& prepared)
{
    // Prepared for another profile, perhaps.
    CheckIndexWidth(device.getGraphicsProfileProperty(), prepared);
    const InterleavedVertices& report = prepared.vertices;

    GpuMesh result;
    result.ownedVertexBuffer_ =
        std::make_unique<VertexBuffer>(device, *prepared.declaration, report.vertexCount, prepared.usage);
    result.ownedVertexBuffer_->SetDataRaw(report.bytes.data(), report.vertexCount, report.stride);
    result.vertexBytes_ = static_cast<std::int64_t>(report.bytes.size());
    result.UploadIndices(device, prepared);

    result.vertexBuffer_ = result.ownedVertexBuffer_.get();
    result.indexBuffer_ = result.ownedIndexBuffer_.get();
    result.countsInGpuMemory_ = true;
    result.TakeGeometry(prepared);
    Detail::AdjustGpuMemory(1, result.vertexBytes_, result.indexBytes_);
    return result;
}

void GpuMesh::UploadIndices(GraphicsDevice& device, const PreparedUpload& prepared)
{
    if (prepared.sixteenBits) {
        const auto count = static_cast<int>(prepared.sixteenBitIndices.size());
        ownedIndexBuffer_ = std::make_unique<IndexBuffer>(device, IndexElementSize::SixteenBits, count, prepared.usage);
        ownedIndexBuffer_->SetData(prepared.sixteenBitIndices.data(), count);
        indexBytes_ = static_cast<std::int64_t>(count) * 2;
        indexElementSize_ = IndexElementSize::SixteenBits;
        return;
    }
    const auto count = static_cast<int>(prepared.thirtyTwoBitIndices.size());
    ownedIndexBuffer_ = std::make_unique<IndexBuffer>(device, IndexElementSize::ThirtyTwoBits, count, prepared.usage);
    ownedIndexBuffer_->SetData(prepared.thirtyTwoBitIndices.data(), count);
    indexBytes_ = static_cast<std::int64_t>(count) * 4;
    indexElementSize_ = IndexElementSize::ThirtyTwoBits;
}

void GpuMesh::Reupload(GraphicsDevice& device, const MeshData& mesh, const VertexLayout& layout,
                       const GpuMeshOptions& options)
{
    PreparedUpload prepared;
    prepared.vertices.bytes = std::move(stagingVertices_);
    PrepareVertices(mesh, layout, options, device.getGraphicsProfileProperty(), prepared);
    if (!countsInGpuMemory_) {
        // Borrowed buffers belong to somebody else: never write into them.
        Reset();
    }
    const bool wasCounted = countsInGpuMemory_;
    const std::int64_t oldVertexBytes = vertexBytes_;
    const std::int64_t oldIndexBytes = indexBytes_;
    try {
        RefillVertices(device, layout, prepared.vertices, options.usage);
        RefillIndices(device, mesh, prepared.sixteenBits, options.usage);
    } catch (...) {
        if (wasCounted) {
            Detail::AdjustGpuMemory(-1, -oldVertexBytes, -oldIndexBytes);
        }
        ClearFields();
        throw;
    }
    vertexBuffer_ = ownedVertexBuffer_.get();
    indexBuffer_ = ownedIndexBuffer_.get();
    countsInGpuMemory_ = true;
    TakeGeometry(prepared);
    stagingVertices_ = std::move(prepared.vertices.bytes);
    if (wasCounted) {
        Detail::AdjustGpuMemory(0, vertexBytes_ - oldVertexBytes, indexBytes_ - oldIndexBytes);
    } else {
        Detail::AdjustGpuMemory(1, vertexBytes_, indexBytes_);
    }
}

void GpuMesh::RefillVertices(GraphicsDevice& device, const VertexLayout& layout, const InterleavedVertices& report,
                             BufferUsage usage)
{
    const auto* kept = dynamic_cast<const DynamicVertexBuffer*>(ownedVertexBuffer_.get());
    const bool sameKind = kept != nullptr && !kept->getIsDisposedProperty() && kept->getBufferUsageProperty() == usage
        && SameDeclaration(kept->getVertexDeclarationProperty(), layout.Declaration());
    if (!sameKind || kept->getVertexCountProperty() < report.vertexCount) {
        const std::int64_t capacity = GrownCapacity(sameKind ? kept->getVertexCountProperty() : 0,
                                                    report.vertexCount, report.stride);
        ownedVertexBuffer_ = std::make_unique<DynamicVertexBuffer>(device, layout.Declaration(),
                                                                   static_cast<int>(capacity), usage);
        vertexBytes_ = capacity * report.stride;
    }
    ownedVertexBuffer_->SetDataRawWithOptions(report.bytes.data(), 0, report.vertexCount, report.stride,
                                              SetDataOptions::Discard);
}

void GpuMesh::RefillIndices(GraphicsDevice& device, const MeshData& mesh, bool sixteenBits, BufferUsage usage)
{
    const IndexElementSize size = sixteenBits ? IndexElementSize::SixteenBits : IndexElementSize::ThirtyTwoBits;
    const int width = sixteenBits ? 2 : 4;
    const auto count = static_cast<int>(mesh.indices.size());
    const auto* kept = dynamic_cast<const DynamicIndexBuffer*>(ownedIndexBuffer_.get());
    const bool sameKind = kept != nullptr && !kept->getIsDisposedProperty() && kept->getBufferUsageProperty() == usage
        && kept->getIndexElementSizeProperty() == size;
    if (!sameKind || kept->getIndexCountProperty() < count) {
        const std::int64_t capacity = GrownCapacity(sameKind ? kept->getIndexCountProperty() : 0, count, width);
        ownedIndexBuffer_ = std::make_unique<DynamicIndexBuffer>(device, size, static_cast<int>(capacity), usage);
        indexBytes_ = capacity * width;
    }
    indexElementSize_ = size;
    if (sixteenBits) {
        NarrowIndices(mesh.indices, stagingIndices_);
        ownedIndexBuffer_->SetDataWithOptions(stagingIndices_.data(), 0, count, SetDataOptions::Discard);
    } else {
        ownedIndexBuffer_->SetDataWithOptions(mesh.indices.data(), 0, count, SetDataOptions::Discard);
    }
}

bool GpuMesh::KeepsReuploadOf(const MeshData& mesh, const VertexLayout& layout) const
{
    const auto* vertices = dynamic_cast<const DynamicVertexBuffer*>(ownedVertexBuffer_.get());
    const auto* indices = dynamic_cast<const DynamicIndexBuffer*>(ownedIndexBuffer_.get());
    if (!countsInGpuMemory_ || (layout.Attributes() & AttributeBit(VertexAttribute::TexCoord0)) == 0
        || vertices == nullptr || indices == nullptr || vertices->getIsDisposedProperty()
        || indices->getIsDisposedProperty() || vertices->getIsContentLostProperty()
        || indices->getIsContentLostProperty()) {
        return false;
    }
    const auto vertexCount = static_cast<std::size_t>(vertexCount_);
    // The packing space holds the whole mesh only after a Reupload that went through.
    return mesh.positions.size() == vertexCount && mesh.texCoords0.size() == vertexCount
        && mesh.indices.size() == static_cast<std::size_t>(primitiveCount_) * 3
        && layout.Stride() == layoutReport_.stride && layout.Attributes() == attributes_
        && SameDeclaration(vertices->getVertexDeclarationProperty(), layout.Declaration())
        && stagingVertices_.size() == vertexCount * static_cast<std::size_t>(layoutReport_.stride);
}

bool GpuMesh::RewriteTexCoords(const MeshData& mesh, const VertexLayout& layout, std::span<const VertexRange> ranges)
{
    for (const VertexRange& range : ranges) {
        if (range.first < 0 || range.count < 0
            || static_cast<std::uint64_t>(range.first) + static_cast<std::uint64_t>(range.count)
                > mesh.positions.size()) {
            throw std::invalid_argument("GpuMesh::RewriteTexCoords: vertex range outside the mesh");
        }
    }
    if (!KeepsReuploadOf(mesh, layout)) {
        return false;
    }
    std::int32_t lowest = vertexCount_;
    std::int32_t end = 0;
    for (const VertexRange& range : ranges) {
        if (range.count == 0) {
            continue;
        }
        RepackAttribute(mesh, layout, VertexAttribute::TexCoord0, static_cast<std::size_t>(range.first),
                        static_cast<std::size_t>(range.count), stagingVertices_.data());
        lowest = std::min(lowest, range.first);
        end = std::max(end, range.first + range.count);
    }
    if (end <= lowest) {
        return true;
    }
    // One write from the first to the last changed vertex, since each write hands the whole buffer to the
    // renderer; the vertices between are the kept ones. The option lets it write into a buffer still bound
    // to the device from the last draw; the rest of the buffer stays.
    const std::int32_t stride = layoutReport_.stride;
    try {
        ownedVertexBuffer_->SetDataRawAtWithOptions(lowest * stride, stagingVertices_.data(), lowest, end - lowest,
                                                    stride, SetDataOptions::NoOverwrite);
    } catch (...) {
        // The packing space is now ahead of the buffer: only a Reupload may follow.
        stagingVertices_ = InterleavedBytes{};
        throw;
    }
    return true;
}

GpuMesh GpuMesh::Borrow(const VertexBuffer& vertexBuffer, const IndexBuffer& indexBuffer, std::int32_t vertexCount,
                        std::int32_t triangleCount, const BoundingBox& bounds, AttributeMask attributes,
                        std::int32_t baseVertex, std::int32_t startIndex)
{
    CheckBorrowCounts(std::min(vertexCount, triangleCount), std::min(baseVertex, startIndex));
    GpuMesh result;
    result.vertexBuffer_ = &vertexBuffer;
    result.indexBuffer_ = &indexBuffer;
    result.attributes_ = static_cast<AttributeMask>(attributes | AttributeBit(VertexAttribute::Position));
    result.vertexCount_ = vertexCount;
    result.primitiveCount_ = triangleCount;
    result.baseVertex_ = baseVertex;
    result.startIndex_ = startIndex;
    result.indexElementSize_ = indexBuffer.getIndexElementSizeProperty();
    result.bounds_ = bounds;
    result.sphere_ = BoundingSphere::CreateFromBoundingBox(bounds);
    return result;
}

GpuMesh GpuMesh::Borrow(const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part, const BoundingBox& bounds,
                        AttributeMask attributes)
{
    const VertexBuffer* vertexBuffer = part.getVertexBufferProperty();
    const IndexBuffer* indexBuffer = part.getIndexBufferProperty();
    if (vertexBuffer == nullptr || indexBuffer == nullptr) {
        throw std::invalid_argument("GpuMesh::Borrow: the mesh part needs a vertex and an index buffer");
    }
    // Every draw of a mesh is a triangle list; a part of lines or strips would come out as garbage.
    if (part.getPrimitiveTypeEXTProperty() != PrimitiveType::TriangleList) {
        throw std::invalid_argument("GpuMesh::Borrow: the mesh part does not draw a triangle list");
    }
    return Borrow(*vertexBuffer, *indexBuffer, part.getNumVerticesProperty(), part.getPrimitiveCountProperty(), bounds,
                  attributes, part.getVertexOffsetProperty(), part.getStartIndexProperty());
}

GpuMesh GpuMesh::Borrow(const VertexBuffer& vertexBuffer, std::int32_t triangleCount, const BoundingBox& bounds,
                        AttributeMask attributes, std::int32_t startVertex)
{
    CheckBorrowCounts(triangleCount, startVertex);
    if (static_cast<std::int64_t>(triangleCount) * 3 > kGpuMeshBufferLimit) {
        throw std::invalid_argument("GpuMesh::Borrow: counts exceed the buffer size limits");
    }
    GpuMesh result;
    result.vertexBuffer_ = &vertexBuffer;
    result.attributes_ = static_cast<AttributeMask>(attributes | AttributeBit(VertexAttribute::Position));
    result.vertexCount_ = triangleCount * 3;
    result.primitiveCount_ = triangleCount;
    result.baseVertex_ = startVertex;
    result.bounds_ = bounds;
    result.sphere_ = BoundingSphere::CreateFromBoundingBox(bounds);
    return result;
}

bool GpuMesh::IsDrawable() const
{
    if (vertexBuffer_ == nullptr || primitiveCount_ <= 0 || vertexBuffer_->getIsDisposedProperty()) {
        return false;
    }
    return indexBuffer_ == nullptr || !indexBuffer_->getIsDisposedProperty();
}

bool GpuMesh::Draw(GraphicsDevice& device, RenderStatistics* statistics) const
{
    if (!IsDrawable()) {
        return false;
    }
    DrawOnce(device, statistics);
    return true;
}

bool GpuMesh::Draw(GraphicsDevice& device, Microsoft::Xna::Framework::Graphics::Effect& effect,
                   RenderStatistics* statistics) const
{
    if (!IsDrawable()) {
        return false;
    }
    auto* technique = effect.getCurrentTechniqueProperty();
    if (technique == nullptr) {
        return true;
    }
    for (auto* pass : technique->getPassesProperty()) {
        pass->Apply();
        // Applying a pass may run code that disposes the buffers.
        if (IsDrawable()) {
            DrawOnce(device, statistics);
        }
    }
    return true;
}

void GpuMesh::DrawOnce(GraphicsDevice& device, RenderStatistics* statistics) const
{
    device.SetVertexBuffer(vertexBuffer_);
    if (indexBuffer_ != nullptr) {
        device.setIndicesProperty(indexBuffer_);
        device.DrawIndexedPrimitives(PrimitiveType::TriangleList, baseVertex_, 0, vertexCount_, startIndex_,
                                     primitiveCount_);
    } else {
        device.DrawPrimitives(PrimitiveType::TriangleList, baseVertex_, primitiveCount_);
    }
    if (statistics != nullptr) {
        statistics->drawCalls += 1;
        statistics->triangles += primitiveCount_;
        statistics->vertices += vertexCount_;
    }
}

void GpuMesh::MoveFrom(GpuMesh& other) noexcept
{
    ownedVertexBuffer_ = std::move(other.ownedVertexBuffer_);
    ownedIndexBuffer_ = std::move(other.ownedIndexBuffer_);
    vertexBuffer_ = other.vertexBuffer_;
    indexBuffer_ = other.indexBuffer_;
    countsInGpuMemory_ = other.countsInGpuMemory_;
    attributes_ = other.attributes_;
    vertexCount_ = other.vertexCount_;
    primitiveCount_ = other.primitiveCount_;
    baseVertex_ = other.baseVertex_;
    startIndex_ = other.startIndex_;
    indexElementSize_ = other.indexElementSize_;
    vertexBytes_ = other.vertexBytes_;
    indexBytes_ = other.indexBytes_;
    bounds_ = other.bounds_;
    sphere_ = other.sphere_;
    layoutReport_ = std::move(other.layoutReport_);
    stagingVertices_ = std::move(other.stagingVertices_);
    stagingIndices_ = std::move(other.stagingIndices_);
    other.ClearFields();
}

void GpuMesh::Reset() noexcept
{
    if (countsInGpuMemory_) {
        Detail::AdjustGpuMemory(-1, -vertexBytes_, -indexBytes_);
    }
    ClearFields();
}

void GpuMesh::ClearFields() noexcept
{
    ownedVertexBuffer_.reset();
    ownedIndexBuffer_.reset();
    vertexBuffer_ = nullptr;
    indexBuffer_ = nullptr;
    countsInGpuMemory_ = false;
    attributes_ = 0;
    vertexCount_ = 0;
    primitiveCount_ = 0;
    baseVertex_ = 0;
    startIndex_ = 0;
    indexElementSize_ = IndexElementSize::SixteenBits;
    vertexBytes_ = 0;
    indexBytes_ = 0;
    bounds_ = BoundingBox{};
    sphere_ = BoundingSphere{};
    layoutReport_ = InterleavedVertices{};
    stagingVertices_ = InterleavedBytes{};
    stagingIndices_ = std::vector<std::uint16_t>{};
}

}  // namespace VraEngine::Graphics
