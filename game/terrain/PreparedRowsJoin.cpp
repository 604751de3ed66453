#include "game/terrain/PreparedRowsJoin.h"

#include "game/terrain/TerrainMeshUpload.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::BoundingSphere;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::MeshData;

// A minimum or maximum taken in another order differs only between -0 and +0
// or with a NaN; without either, joining the runs' bounds is exact.
bool OrderFree(const Vector3& v)
{
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z) && v.X != 0.0f && v.Y != 0.0f
        && v.Z != 0.0f;
}

template <typename Index>
void AppendRebased(std::vector<Index>& into, const std::vector<std::uint32_t>& indices, std::uint32_t base)
{
    const std::size_t at = into.size();
    into.resize(at + indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        into[at + i] = static_cast<Index>(indices[i] + base);
    }
}

} // namespace

std::optional<GpuMesh::PreparedUpload> JoinPreparedRows(std::span<const PreparedRow> rows, GraphicsProfile profile)
{
    std::vector<PreparedRow> drawn;
    std::size_t vertices = 0;
    std::size_t indexCount = 0;
    std::uint64_t largest = 0;
    for (const PreparedRow& row : rows) {
        if (row.mesh->positions.empty()) {
            continue;
        }
        if (row.upload == nullptr || row.mesh->indices.empty()
            || (!drawn.empty() && row.mesh->Attributes() != drawn.front().mesh->Attributes())
            || !OrderFree(row.upload->bounds.Min) || !OrderFree(row.upload->bounds.Max)) {
            return std::nullopt;
        }
        const std::uint32_t rowLargest = *std::max_element(row.mesh->indices.begin(), row.mesh->indices.end());
        largest = std::max(largest, static_cast<std::uint64_t>(vertices) + rowLargest);
        vertices += row.mesh->positions.size();
        indexCount += row.mesh->indices.size();
        drawn.push_back(row);
    }
    if (drawn.empty() || vertices > kTerrainPartVertices) {
        return std::nullopt;
    }
    const bool fitsSixteenBits = largest < 65536u;
    const auto indexBytes = static_cast<std::uint64_t>(indexCount) * (fitsSixteenBits ? 2u : 4u);
    if ((!fitsSixteenBits && profile == GraphicsProfile::Reach)
        || indexBytes > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }

    const GpuMesh::PreparedUpload& first = *drawn.front().upload;
    GpuMesh::PreparedUpload joined;
    joined.declaration = first.declaration;
    joined.attributes = first.attributes;
    joined.usage = first.usage;
    joined.vertices.vertexCount = static_cast<std::int32_t>(vertices);
    joined.vertices.stride = first.vertices.stride;
    joined.vertices.missing = first.vertices.missing;
    joined.vertices.dropped = first.vertices.dropped;
    joined.vertices.narrowed = first.vertices.narrowed;
    joined.vertices.bytes.resize(vertices * static_cast<std::size_t>(first.vertices.stride));
    joined.sixteenBits = fitsSixteenBits;
    joined.indicesFitSixteenBits = fitsSixteenBits;
    joined.primitiveCount = static_cast<std::int32_t>(indexCount / 3);
    joined.bounds = first.bounds;
    std::size_t byte = 0;
    std::uint32_t base = 0;
    for (const PreparedRow& row : drawn) {
        const auto& bytes = row.upload->vertices.bytes;
        std::memcpy(joined.vertices.bytes.data() + byte, bytes.data(), bytes.size());
        byte += bytes.size();
        if (fitsSixteenBits) {
            AppendRebased(joined.sixteenBitIndices, row.mesh->indices, base);
        } else {
            AppendRebased(joined.thirtyTwoBitIndices, row.mesh->indices, base);
        }
        base += static_cast<std::uint32_t>(row.mesh->positions.size());
        joined.bounds = BoundingBox(Vector3::Min(joined.bounds.Min, row.upload->bounds.Min),
                                    Vector3::Max(joined.bounds.Max, row.upload->bounds.Max));
    }
    // The farthest vertex of all runs from the joined centre: each run's
    // radius is the rounded root of its largest square, a rise with it.
    BoundingSphere sphere = drawn.front().mesh->SphereAround(joined.bounds);
    for (const PreparedRow& row : drawn) {
        sphere.Radius = std::max(sphere.Radius, row.mesh->SphereAround(joined.bounds).Radius);
    }
    joined.sphere = sphere;
    return joined;
}

} // namespace OmbrixDravlin::Game
