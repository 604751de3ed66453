#pragma once

#include "engine/GpuMeshOptions.h"
#include "engine/GpuMeshPreparedUpload.h"
#include "engine/InterleavedVertices.h"
#include "engine/MeshData.h"
#include "engine/RenderStatistics.h"
#include "engine/VertexAttribute.h"
#include "engine/VertexLayout.h"
#include "engine/VertexRange.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/IndexElementSize.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class ModelMeshPart;
}

namespace VraEngine::Graphics {

// A drawable triangle list on the device: either uploaded into buffers it
// owns (and counted in the live GPU memory), or borrowing buffers that
// somebody else owns. Drawing quietly refuses once the buffers are gone.
class GpuMesh {
public:
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using VertexBuffer = Microsoft::Xna::Framework::Graphics::VertexBuffer;
    using IndexBuffer = Microsoft::Xna::Framework::Graphics::IndexBuffer;
    using IndexElementSize = Microsoft::Xna::Framework::Graphics::IndexElementSize;
    using BoundingBox = Microsoft::Xna::Framework::BoundingBox;
    using BoundingSphere = Microsoft::Xna::Framework::BoundingSphere;
    using GraphicsProfile = Microsoft::Xna::Framework::Graphics::GraphicsProfile;
    using PreparedUpload = GpuMeshPreparedUpload;

    GpuMesh() = default;
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // Throws std::invalid_argument, and whatever Interleave throws.
    static GpuMesh Upload(GraphicsDevice& device, const MeshData& mesh, const VertexLayout& layout,
                          const GpuMeshOptions& options);
    // The device-free part of Upload, for a device of the given profile; safe
    // on any thread. Throws what Upload throws.
    static PreparedUpload Prepare(const MeshData& mesh, const VertexLayout& layout, const GpuMeshOptions& options,
                                  GraphicsProfile profile);
    // Makes the buffers of a prepared mesh and copies into them. Throws
    // std::invalid_argument when the device cannot take its indices.
    static GpuMesh Upload(GraphicsDevice& device, const PreparedUpload& prepared);
    // Puts a new mesh into this one for meshes rebuilt every frame: keeps its
    // dynamic buffers when they are large enough and of the same kind, else
    // makes new ones of twice the old size (or the mesh's size). Draws as the
    // mesh from Upload would; the byte counts are those of the live buffers.
    // Throws what Upload throws, leaving the mesh as it was.
    void Reupload(GraphicsDevice& device, const MeshData& mesh, const VertexLayout& layout,
                  const GpuMeshOptions& options);
    // For a mesh last filled by Reupload whose positions, indices and other
    // attributes stay as they were: packs the first texture coordinates of
    // the given vertices again and writes only those vertices into the live
    // buffer, keeping bounds, sphere, indices and byte counts. False, with
    // nothing changed, when the mesh was not last filled by Reupload with this
    // layout and these vertex and triangle counts, or its buffers lost their
    // contents: the caller then Reuploads. Throws std::invalid_argument for a
    // range outside the mesh, changing nothing.
    bool RewriteTexCoords(const MeshData& mesh, const VertexLayout& layout, std::span<const VertexRange> ranges);
    // Indexed drawing from buffers owned elsewhere.
    static GpuMesh Borrow(const VertexBuffer& vertexBuffer, const IndexBuffer& indexBuffer, std::int32_t vertexCount,
                          std::int32_t triangleCount, const BoundingBox& bounds, AttributeMask attributes,
                          std::int32_t baseVertex, std::int32_t startIndex);
    // The part's own buffers and draw range; the part must draw a triangle list.
    static GpuMesh Borrow(const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part, const BoundingBox& bounds,
                          AttributeMask attributes);
    // Non-indexed drawing of 3 x triangleCount vertices from startVertex on.
    static GpuMesh Borrow(const VertexBuffer& vertexBuffer, std::int32_t triangleCount, const BoundingBox& bounds,
                          AttributeMask attributes, std::int32_t startVertex);

    bool IsDrawable() const;
    bool Draw(GraphicsDevice& device, RenderStatistics* statistics = nullptr) const;
    // Draws once per pass of the effect's current technique.
    bool Draw(GraphicsDevice& device, Microsoft::Xna::Framework::Graphics::Effect& effect,
              RenderStatistics* statistics = nullptr) const;

    // Takes over every member of `other`, which is left empty; this mesh must be empty.
    void MoveFrom(GpuMesh& other) noexcept;
    void Reset() noexcept;

    const VertexBuffer* GetVertexBuffer() const { return vertexBuffer_; }
    const IndexBuffer* GetIndexBuffer() const { return indexBuffer_; }
    bool CountsInGpuMemory() const { return countsInGpuMemory_; }
    AttributeMask Attributes() const { return attributes_; }
    std::int32_t VertexCount() const { return vertexCount_; }
    std::int32_t PrimitiveCount() const { return primitiveCount_; }
    std::int32_t BaseVertex() const { return baseVertex_; }
    std::int32_t StartIndex() const { return startIndex_; }
    IndexElementSize GetIndexElementSize() const { return indexElementSize_; }
    std::int64_t VertexBytes() const { return vertexBytes_; }
    std::int64_t IndexBytes() const { return indexBytes_; }
    const BoundingBox& Bounds() const { return bounds_; }
    const BoundingSphere& Sphere() const { return sphere_; }
    const InterleavedVertices& LayoutReport() const { return layoutReport_; }

private:
    // All of Prepare but the copy of the indices; interleaves into
    // prepared.vertices, whose byte storage the caller may lend.
    static void PrepareVertices(const MeshData& mesh, const VertexLayout& layout, const GpuMeshOptions& options,
                                GraphicsProfile profile, PreparedUpload& prepared);
    void TakeGeometry(const PreparedUpload& prepared);
    void UploadIndices(GraphicsDevice& device, const PreparedUpload& prepared);
    void RefillVertices(GraphicsDevice& device, const VertexLayout& layout, const InterleavedVertices& report,
                        Microsoft::Xna::Framework::Graphics::BufferUsage usage);
    void RefillIndices(GraphicsDevice& device, const MeshData& mesh, bool sixteenBits,
                       Microsoft::Xna::Framework::Graphics::BufferUsage usage);
    bool KeepsReuploadOf(const MeshData& mesh, const VertexLayout& layout) const;
    void DrawOnce(GraphicsDevice& device, RenderStatistics* statistics) const;
    void ClearFields() noexcept;

    std::unique_ptr<VertexBuffer> ownedVertexBuffer_;
    std::unique_ptr<IndexBuffer> ownedIndexBuffer_;
    const VertexBuffer* vertexBuffer_ = nullptr;
    const IndexBuffer* indexBuffer_ = nullptr;
    bool countsInGpuMemory_ = false;
    AttributeMask attributes_ = 0;
    std::int32_t vertexCount_ = 0;
    std::int32_t primitiveCount_ = 0;
    std::int32_t baseVertex_ = 0;
    std::int32_t startIndex_ = 0;
    IndexElementSize indexElementSize_ = IndexElementSize::SixteenBits;
    std::int64_t vertexBytes_ = 0;
    std::int64_t indexBytes_ = 0;
    BoundingBox bounds_{};
    BoundingSphere sphere_{};
    InterleavedVertices layoutReport_{};
    // Reupload's packing space, kept so that a mesh refilled every frame does not allocate it anew.
    InterleavedBytes stagingVertices_;
    std::vector<std::uint16_t> stagingIndices_;
};

}  // namespace VraEngine::Graphics
