#include "game/terrain/TerrainRenderer.h"

#include "game/terrain/ReliefChunkGi.h"
#include "game/terrain/ReliefSignature.h"
#include "game/terrain/TerrainLightBake.h"
#include "game/terrain/TerrainMeshUpload.h"
#include "game/worlds/WorldCells.h"

#include <memory>
#include <utility>
#include <vector>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::Texture2D;

// A region key holds x / 8, y / 8 and z / 8 in ten bits each; a render chunk
// spans four regions per axis.
RenderChunkGrid::ChunkCoordinates ChunkOfRegionKey(std::uint32_t key)
{
    return {static_cast<int>(key >> 22), static_cast<int>((key >> 12) & 0xFFu), static_cast<int>((key >> 2) & 0xFFu)};
}

void ReleaseFlatParts(ReliefChunk& record)
{
    record.flatOpaque.reset();
    record.flatGrass.reset();
    record.flatCutout.reset();
    record.giTexture.reset();
}

} // namespace

bool TerrainRenderer::HasRelief(std::uint16_t type) const
{
    return reliefTable_ != nullptr && reliefTable_->Find(type) != nullptr;
}

PreparedRelief TerrainRenderer::PrepareRelief(ReliefChunkBuild& build, const TerrainBlockWindow& cells) const
{
    PreparedRelief relief;
    relief.opaque = build.opaqueBuilder.Take();
    relief.grass = build.grassBuilder.Take();
    relief.cutout = build.cutoutBuilder.Take();
    if (bakeLight_ && !relief.opaque.indices.empty()) {
        BakeOpaque(relief.opaque, cells);
        if (giSettings_) {
            relief.gi = ReliefChunkGi(relief.opaque, build.boxMin);
        }
    }
    if (bakeLight_ && !relief.cutout.indices.empty()) {
        BakeAmbientOcclusion(relief.cutout, cells);
    }
    return relief;
}

// Records are found by region key; with replace, the chunk's records that the
// build no longer names lose their relief but keep their place.
void TerrainRenderer::UploadReliefs(GraphicsDevice& device, const RenderChunkGrid::ChunkCoordinates& chunk,
                                    PreparedChunk& prepared, bool replace)
{
    std::vector<std::size_t> unvisited;
    if (replace) {
        for (const auto& [key, index] : reliefIndex_) {
            if (ChunkOfRegionKey(key) == chunk) {
                unvisited.push_back(index);
            }
        }
    }
    std::vector<ReliefChunkBuild>& builds = prepared.build.reliefBuilds;
    std::vector<ReliefChunk>& records = relief_.Chunks();
    for (std::size_t i = 0; i < builds.size(); ++i) {
        const auto [found, added] = reliefIndex_.try_emplace(builds[i].key, records.size());
        if (added) {
            records.emplace_back();
        }
        std::erase(unvisited, found->second);
        UploadRelief(device, records[found->second], builds[i], prepared.reliefs[i], replace);
    }
    for (const std::size_t index : unvisited) {
        ForgetRelief(records[index]);
    }
}

void TerrainRenderer::UploadRelief(GraphicsDevice& device, ReliefChunk& record, ReliefChunkBuild& build,
                                   PreparedRelief& prepared, bool replace)
{
    const std::uint64_t signature = ReliefSignature(build.cells);
    // Relief meshes of unchanged cells survive the re-mesh.
    if (!replace || signature != record.signature) {
        relief_.Release(record);
    }
    record.boxMin = build.boxMin;
    record.boxMax = build.boxMax;
    record.cells = std::move(build.cells);
    record.signature = signature;
    ReleaseFlatParts(record);

    if (!prepared.opaqueUpload.empty()) {
        if (prepared.gi) {
            record.giTexture = std::make_unique<Texture2D>(device, kReliefGiWidth, kReliefGiHeight);
            record.giTexture->SetData(prepared.gi->data(), static_cast<int>(prepared.gi->size()));
        }
        record.flatOpaque = UploadPreparedMeshParts(device, prepared.opaqueUpload);
    }
    if (!prepared.grassUpload.empty()) {
        record.flatGrass = UploadPreparedMeshParts(device, prepared.grassUpload);
    }
    if (!prepared.cutoutUpload.empty()) {
        record.flatCutout = UploadPreparedMeshParts(device, prepared.cutoutUpload);
    }
}

void TerrainRenderer::ForgetRelief(ReliefChunk& record)
{
    record.cells.clear();
    ReleaseFlatParts(record);
    relief_.Release(record);
    record.signature = ReliefSignature(record.cells);
}

} // namespace OmbrixDravlin::Game
