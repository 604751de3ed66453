#include "game/terrain/PreparedChunk.h"

#include "game/terrain/PreparedRowsJoin.h"
#include "game/terrain/TerrainMeshUpload.h"

#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::MeshData;

enum class MeshLighting { Lit, LitColored, BakedLit };

constexpr std::array<MeshData PreparedChunk::*, 4> kChunkMeshes{
    &PreparedChunk::opaque, &PreparedChunk::cutout, &PreparedChunk::transparent, &PreparedChunk::grass};

constexpr std::array<PreparedMeshParts PreparedChunk::*, 4> kChunkUploads{
    &PreparedChunk::opaqueUpload, &PreparedChunk::cutoutUpload, &PreparedChunk::transparentUpload,
    &PreparedChunk::grassUpload};

void GiveBack(MeshData& mesh, MeshStoragePool* storage)
{
    if (storage != nullptr) {
        storage->Give(std::move(mesh));
    }
    mesh = MeshData{};
}

// The mesh's memory goes with it (to `storage` when there is one): a chunk
// waits for its upload after this.
void PrepareMesh(MeshData& mesh, PreparedMeshParts& into, MeshLighting lighting, GraphicsProfile profile,
                 MeshStoragePool* storage)
{
    if (mesh.indices.empty()) {
        GiveBack(mesh, storage);
        return;
    }
    switch (lighting) {
    case MeshLighting::Lit:
        into = PrepareLitTexturedMeshParts(mesh, profile);
        break;
    case MeshLighting::LitColored:
        into = PrepareLitColoredTexturedMeshParts(mesh, profile);
        break;
    case MeshLighting::BakedLit:
        into = PrepareBakedLitTexturedMeshParts(std::move(mesh), profile);
        break;
    }
    GiveBack(mesh, storage);
}

template <typename T>
void MoveAppend(std::vector<T>& into, std::vector<T>& from)
{
    into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

// Room for every run's data at once: appending run after run would copy the
// data held so far again and again.
void ReserveStreams(VraEngine::Graphics::MeshData& into, const std::vector<PreparedChunk>& runs,
                    VraEngine::Graphics::MeshData PreparedChunk::*mesh)
{
    std::size_t positions = 0;
    std::size_t normals = 0;
    std::size_t colors = 0;
    std::size_t texCoords = 0;
    std::size_t indices = 0;
    for (const PreparedChunk& run : runs) {
        const VraEngine::Graphics::MeshData& part = run.*mesh;
        positions += part.positions.size();
        normals += part.normals.size();
        colors += part.colors.size();
        texCoords += part.texCoords0.size();
        indices += part.indices.size();
    }
    into.positions.reserve(positions);
    into.normals.reserve(normals);
    into.colors.reserve(colors);
    into.texCoords0.reserve(texCoords);
    into.indices.reserve(indices);
}

} // namespace

PreparedChunk PreparedChunk::JoinRows(std::vector<PreparedChunk> runs)
{
    if (runs.empty()) {
        return {};
    }
    for (std::size_t list = 0; list < kChunkMeshes.size(); ++list) {
        JoinMeshRows(runs, list);
    }
    PreparedChunk chunk = std::move(runs.front());
    for (std::size_t i = 1; i < runs.size(); ++i) {
        chunk.AppendRows(runs[i]);
    }
    return chunk;
}

void PreparedChunk::JoinMeshRows(std::vector<PreparedChunk>& runs, std::size_t list)
{
    MeshData PreparedChunk::*mesh = kChunkMeshes.at(list);
    ReserveStreams(runs.front().*mesh, runs, mesh);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        (runs.front().*mesh).Append(runs[i].*mesh);
        GiveBack(runs[i].*mesh, runs[i].storage);
    }
}

void PreparedChunk::PrepareRowOpaque(bool bakeLight, GraphicsProfile profile)
{
    if (opaque.indices.empty()) {
        return;
    }
    try {
        opaqueUpload = bakeLight ? PrepareLitColoredTexturedMeshParts(opaque, profile)
                                 : PrepareLitTexturedMeshParts(opaque, profile);
    } catch (...) {
        // Not readied: the join readies the joined mesh, which reports the fault as one thread would.
        opaqueUpload.clear();
    }
}

void PreparedChunk::JoinOpaqueRows(std::vector<PreparedChunk>& runs, bool bakeLight, GraphicsProfile profile)
{
    std::vector<PreparedRow> rows;
    rows.reserve(runs.size());
    for (const PreparedChunk& run : runs) {
        rows.push_back({&run.opaque, run.opaqueUpload.size() == 1 ? &run.opaqueUpload.front() : nullptr});
    }
    std::optional<GpuMesh::PreparedUpload> joined = JoinPreparedRows(rows, profile);
    for (PreparedChunk& run : runs) {
        run.opaqueUpload.clear();
    }
    if (!joined) {
        JoinMeshRows(runs, kOpaqueList);
        runs.front().PrepareUpload(kOpaqueList, bakeLight, profile);
        return;
    }
    runs.front().opaqueUpload.push_back(std::move(*joined));
    for (PreparedChunk& run : runs) {
        GiveBack(run.opaque, run.storage);
    }
}

void PreparedChunk::PrepareUpload(std::size_t list, bool bakeLight, GraphicsProfile profile)
{
    const MeshLighting opaqueLighting = bakeLight ? MeshLighting::LitColored : MeshLighting::Lit;
    switch (list) {
    case kOpaqueList:
        PrepareMesh(opaque, opaqueUpload, opaqueLighting, profile, storage);
        break;
    case kCutoutList:
        PrepareMesh(cutout, cutoutUpload, MeshLighting::BakedLit, profile, storage);
        break;
    case kTransparentList:
        PrepareMesh(transparent, transparentUpload, MeshLighting::Lit, profile, storage);
        break;
    case kGrassList:
        PrepareMesh(grass, grassUpload, MeshLighting::Lit, profile, storage);
        break;
    default:
        for (PreparedRelief& relief : reliefs) {
            PrepareMesh(relief.opaque, relief.opaqueUpload, opaqueLighting, profile, storage);
            PrepareMesh(relief.grass, relief.grassUpload, MeshLighting::Lit, profile, storage);
            PrepareMesh(relief.cutout, relief.cutoutUpload, MeshLighting::BakedLit, profile, storage);
        }
        break;
    }
}

PreparedMeshParts& PreparedChunk::MeshUpload(std::size_t list)
{
    return this->*kChunkUploads.at(list);
}

void PreparedChunk::PrepareUploads(bool bakeLight, GraphicsProfile profile)
{
    for (std::size_t list = 0; list < kUploadLists; ++list) {
        PrepareUpload(list, bakeLight, profile);
    }
}

void PreparedChunk::AppendRows(PreparedChunk& rows)
{
    MoveAppend(reliefs, rows.reliefs);

    ChunkBuild& more = rows.build;
    MoveAppend(build.reliefBuilds, more.reliefBuilds);
    MoveAppend(build.grassBlocks, more.grassBlocks);
    MoveAppend(build.waterBlocks, more.waterBlocks);
    MoveAppend(build.lavaBlocks, more.lavaBlocks);
    MoveAppend(build.blitzBlocks, more.blitzBlocks);
    MoveAppend(build.animatedBlocks, more.animatedBlocks);
    MoveAppend(build.modelCells, more.modelCells);
    build.blockCount += more.blockCount;
    build.raggedBrickCount += more.raggedBrickCount;
    // Sums of whole coordinates: exact in any grouping.
    for (std::size_t axis = 0; axis < build.positionSum.size(); ++axis) {
        build.positionSum[axis] += more.positionSum[axis];
    }
}

} // namespace OmbrixDravlin::Game
