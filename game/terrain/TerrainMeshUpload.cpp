#include "game/terrain/TerrainMeshUpload.h"

#include "engine/VertexLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::GpuMeshOptions;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::VertexLayout;

constexpr std::uint32_t kNotInPart = std::numeric_limits<std::uint32_t>::max();

template <typename T>
void CopyStreamEntry(std::vector<T>& into, const std::vector<T>& from, std::uint32_t vertex)
{
    if (!from.empty()) {
        into.push_back(from[vertex]);
    }
}

void CopyVertex(MeshData& part, const MeshData& source, std::uint32_t vertex)
{
    part.positions.push_back(source.positions[vertex]);
    CopyStreamEntry(part.normals, source.normals, vertex);
    CopyStreamEntry(part.tangents, source.tangents, vertex);
    CopyStreamEntry(part.colors, source.colors, vertex);
    CopyStreamEntry(part.texCoords0, source.texCoords0, vertex);
    CopyStreamEntry(part.texCoords1, source.texCoords1, vertex);
    CopyStreamEntry(part.blendIndices, source.blendIndices, vertex);
    CopyStreamEntry(part.blendWeights, source.blendWeights, vertex);
}

PreparedMeshParts PrepareEachPart(const std::vector<MeshData>& parts, const VertexLayout& layout,
                                  GraphicsProfile profile)
{
    PreparedMeshParts prepared;
    prepared.reserve(parts.size());
    for (const MeshData& part : parts) {
        prepared.push_back(GpuMesh::Prepare(part, layout, GpuMeshOptions{}, profile));
    }
    return prepared;
}

// A mesh that fits is prepared as it is: splitting would only copy it.
PreparedMeshParts PrepareSplitWhenLarge(const MeshData& mesh, const VertexLayout& layout, GraphicsProfile profile)
{
    if (mesh.positions.size() > kTerrainPartVertices) {
        return PrepareEachPart(SplitMeshData(mesh, kTerrainPartVertices), layout, profile);
    }
    PreparedMeshParts prepared;
    prepared.push_back(GpuMesh::Prepare(mesh, layout, GpuMeshOptions{}, profile));
    return prepared;
}

void RefillEachPart(GraphicsDevice& device, std::span<const MeshData> pieces, const VertexLayout& layout,
                    GpuMeshParts& parts)
{
    parts.resize(pieces.size());
    try {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            parts[i].Reupload(device, pieces[i], layout, GpuMeshOptions{});
        }
    } catch (...) {
        // A half-refilled list would draw parts of two different ticks.
        parts.clear();
        throw;
    }
}

} // namespace

std::vector<MeshData> SplitMeshData(const MeshData& mesh, std::size_t maxVertices)
{
    const std::size_t vertexCount = mesh.positions.size();
    if (maxVertices >= vertexCount || maxVertices <= 2) {
        return {mesh};
    }
    std::vector<std::size_t> partOf(vertexCount, std::numeric_limits<std::size_t>::max());
    std::vector<std::uint32_t> indexInPart(vertexCount, kNotInPart);
    std::vector<MeshData> parts(1);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::size_t current = parts.size() - 1;
        std::size_t added = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            if (partOf[mesh.indices[t + k]] != current) {
                ++added;
            }
        }
        if (parts.back().positions.size() + added > maxVertices) {
            parts.emplace_back();
        }
        const std::size_t part = parts.size() - 1;
        MeshData& into = parts.back();
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t vertex = mesh.indices[t + k];
            if (partOf[vertex] != part) {
                partOf[vertex] = part;
                indexInPart[vertex] = static_cast<std::uint32_t>(into.positions.size());
                CopyVertex(into, mesh, vertex);
            }
            into.indices.push_back(indexInPart[vertex]);
        }
    }
    return parts;
}

void BakeDirectionalLight(MeshData& mesh)
{
    const std::size_t vertexCount = mesh.positions.size();
    const bool hadColours = mesh.colors.size() == vertexCount;
    mesh.colors.resize(vertexCount, Color(0u));
    if (mesh.normals.empty()) {
        return;
    }
    const std::size_t count = std::min(vertexCount, mesh.normals.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& n = mesh.normals[i];
        // Cosine to the light direction (-0.3, 1, 0.45), whose length is 1.1368817.
        const float l = (-0.3f * n.X + n.Y + 0.45f * n.Z) / 1.1368817f;
        const float d = std::max(l, 0.0f) * 0.42f + 0.63f;
        const float f = hadColours ? d * (static_cast<float>(mesh.colors[i].getRProperty()) / 255.0f) : d;
        mesh.colors[i] = Color(f, f, f, 1.0f);
    }
}

std::unique_ptr<GpuMeshParts> UploadLitTexturedMeshParts(GraphicsDevice& device, const MeshData& mesh)
{
    return UploadPreparedMeshParts(device, PrepareLitTexturedMeshParts(mesh, device.getGraphicsProfileProperty()));
}

void RefillLitTexturedMeshParts(GraphicsDevice& device, const MeshData& mesh, GpuMeshParts& parts)
{
    const VertexLayout& layout = VertexLayout::PositionNormalTexture();
    if (mesh.positions.size() > kTerrainPartVertices) {
        RefillEachPart(device, SplitMeshData(mesh, kTerrainPartVertices), layout, parts);
        return;
    }
    RefillEachPart(device, std::span<const MeshData>(&mesh, 1), layout, parts);
}

bool RewriteLitTexturedTexCoords(const MeshData& mesh, std::span<const VraEngine::Graphics::VertexRange> ranges,
                                 GpuMeshParts& parts)
{
    // A cut mesh's vertices are renumbered per part.
    if (mesh.positions.size() > kTerrainPartVertices || parts.size() != 1) {
        return false;
    }
    return parts.front().RewriteTexCoords(mesh, VertexLayout::PositionNormalTexture(), ranges);
}

std::unique_ptr<GpuMeshParts> UploadLitColoredTexturedMeshParts(GraphicsDevice& device, const MeshData& mesh)
{
    return UploadPreparedMeshParts(device,
                                   PrepareLitColoredTexturedMeshParts(mesh, device.getGraphicsProfileProperty()));
}

std::unique_ptr<GpuMeshParts> UploadBakedLitTexturedMeshParts(GraphicsDevice& device, MeshData mesh)
{
    return UploadPreparedMeshParts(
        device, PrepareBakedLitTexturedMeshParts(std::move(mesh), device.getGraphicsProfileProperty()));
}

std::unique_ptr<GpuMesh> UploadBakedLitTexturedMesh(GraphicsDevice& device, MeshData mesh)
{
    BakeDirectionalLight(mesh);
    return std::make_unique<GpuMesh>(
        GpuMesh::Upload(device, mesh, VertexLayout::PositionColorTexture(), GpuMeshOptions{}));
}

PreparedMeshParts PrepareLitTexturedMeshParts(const MeshData& mesh, GraphicsProfile profile)
{
    return PrepareSplitWhenLarge(mesh, VertexLayout::PositionNormalTexture(), profile);
}

PreparedMeshParts PrepareLitColoredTexturedMeshParts(const MeshData& mesh, GraphicsProfile profile)
{
    return PrepareSplitWhenLarge(mesh, VertexLayout::PositionNormalColorTexture(), profile);
}

PreparedMeshParts PrepareBakedLitTexturedMeshParts(MeshData mesh, GraphicsProfile profile)
{
    if (mesh.positions.size() <= kTerrainPartVertices) {
        BakeDirectionalLight(mesh);
        return PrepareSplitWhenLarge(mesh, VertexLayout::PositionColorTexture(), profile);
    }
    std::vector<MeshData> parts = SplitMeshData(mesh, kTerrainPartVertices);
    for (MeshData& part : parts) {
        BakeDirectionalLight(part);
    }
    return PrepareEachPart(parts, VertexLayout::PositionColorTexture(), profile);
}

std::unique_ptr<GpuMeshParts> UploadPreparedMeshParts(GraphicsDevice& device, const PreparedMeshParts& parts)
{
    auto uploaded = std::make_unique<GpuMeshParts>();
    uploaded->reserve(parts.size());
    for (const GpuMesh::PreparedUpload& part : parts) {
        uploaded->push_back(GpuMesh::Upload(device, part));
    }
    return uploaded;
}

} // namespace OmbrixDravlin::Game
