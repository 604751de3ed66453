#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/AlphaTestEffect.h"
#include "game/terrain/TerrainChunkMesher.h"
#include "game/terrain/TerrainLightBake.h"
#include "game/terrain/TerrainMeshUpload.h"
#include "game/terrain/TerrainPositionOrder.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using VraEngine::Graphics::MeshBuilder;

constexpr auto kRecentUpload = std::chrono::nanoseconds(1'000'000'000);
// A chunk job fills four builders at a time.
constexpr std::size_t kKeptMeshesPerThread = 4;

std::int64_t SumOverMeshes(std::initializer_list<const GpuMeshParts*> meshes,
                           std::int64_t (*count)(const VraEngine::Graphics::GpuMesh&))
{
    std::int64_t sum = 0;
    for (const GpuMeshParts* parts : meshes) {
        if (parts != nullptr) {
            for (const auto& mesh : *parts) {
                sum += count(mesh);
            }
        }
    }
    return sum;
}

std::int64_t SumOverParts(const ChunkSlot& slot, std::int64_t (*count)(const VraEngine::Graphics::GpuMesh&))
{
    return SumOverMeshes({slot.opaque.get(), slot.transparent.get(), slot.cutout.get(), slot.grass.get()}, count);
}

// A list the pool readied already is left as it is. Its packed bytes are
// freed once on the device, so that the next list can use their memory.
std::unique_ptr<GpuMeshParts> UploadList(GraphicsDevice& device, PreparedChunk& chunk, std::size_t list,
                                         bool bakeLight, GraphicsProfile profile)
{
    chunk.PrepareUpload(list, bakeLight, profile);
    PreparedMeshParts& parts = chunk.MeshUpload(list);
    if (parts.empty()) {
        return nullptr;
    }
    auto uploaded = UploadPreparedMeshParts(device, parts);
    parts = PreparedMeshParts{};
    return uploaded;
}

} // namespace

TerrainRenderer::TerrainRenderer(GraphicsDevice& device, const Worlds::World& world, const TileAtlas& atlas,
                                 const TileCoverageTable& coverage, bool revealSecrets,
                                 std::vector<std::uint16_t> stillModelIcons, const TerrainReliefTable* reliefTable,
                                 bool bakeLight, const TerrainGiSettings* gi, int meshThreads)
    : grid_(world.blocksPerAxis())
    , revealSecrets_(revealSecrets)
    , bakeLight_(bakeLight)
    , atlas_(&atlas)
    , stillModelIcons_(std::move(stillModelIcons))
    , reliefTable_(reliefTable != nullptr && !reliefTable->Empty() ? reliefTable : nullptr)
    , pool_(meshThreads)
    , meshStorage_(kKeptMeshesPerThread * static_cast<std::size_t>(pool_.Threads()) + kKeptMeshesPerThread)
{
    relief_.SetTable(reliefTable_, &atlas);
    if (bakeLight_ && gi != nullptr) {
        giSettings_ = *gi;
    }
    rotatedPlates_ = TerrainChunkMesher::RotatedPlates(world);
    rotatedPlates_.max_load_factor(1.0f);
    lavaFrames_.max_load_factor(1.0f);
    blitzFrames_.max_load_factor(1.0f);
    chunks_.resize(static_cast<std::size_t>(grid_.ChunkCount()));
    // Chunk indices run y slowest, then z, then x: the meshing order.
    std::vector<std::int32_t> everyChunk(chunks_.size());
    for (std::size_t i = 0; i < everyChunk.size(); ++i) {
        everyChunk[i] = static_cast<std::int32_t>(i);
    }
    BuildChunks(device, world, coverage, everyChunk, false);
    FinishChunks(device);
    Update(device, 0, true);
}

TerrainRenderer::~TerrainRenderer() = default;

void TerrainRenderer::RebuildChunks(GraphicsDevice& device, const Worlds::World& world,
                                    const TileCoverageTable& coverage, const std::vector<std::int32_t>& chunkIndices)
{
    std::vector<std::int32_t> inGrid;
    std::copy_if(chunkIndices.begin(), chunkIndices.end(), std::back_inserter(inGrid),
                 [&](std::int32_t index) { return index >= 0 && index < grid_.ChunkCount(); });
    BuildChunks(device, world, coverage, inGrid, true);
    const std::int32_t tick = animTick_;
    FinishChunks(device);
    // Lists the rebuild changed are meshed again at the tick already shown.
    if (tick >= 0) {
        Update(device, tick, animFlag_);
    }
}

ChunkBuildInputs TerrainRenderer::Inputs(const Worlds::World& world, const TileCoverageTable& coverage) const
{
    ChunkBuildInputs inputs;
    inputs.world = &world;
    inputs.atlas = atlas_;
    inputs.coverage = &coverage;
    inputs.revealSecrets = revealSecrets_;
    inputs.stillModelIcons = &stillModelIcons_;
    inputs.rotatedPlates = &rotatedPlates_;
    inputs.reliefTable = reliefTable_;
    return inputs;
}

// Meshing, baking and readying the uploads run on the pool; making buffers
// and merging stay on this thread, in the order of the indices, as with a
// single thread. With fewer chunks than threads (an edit) each chunk is
// meshed in runs of rows, and then each of its lists is joined and readied
// apart.
void TerrainRenderer::BuildChunks(GraphicsDevice& device, const Worlds::World& world,
                                  const TileCoverageTable& coverage, const std::vector<std::int32_t>& chunkIndices,
                                  bool replace)
{
    const ChunkBuildInputs inputs = Inputs(world, coverage);
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    if (chunkIndices.size() >= static_cast<std::size_t>(pool_.Threads())) {
        std::vector<std::optional<PreparedChunk>> prepared(chunkIndices.size());
        pool_.ForEachInOrder(
            prepared.size(),
            [&](std::size_t job) {
                const int yBegin = grid_.CoordinatesOf(chunkIndices[job]).y * RenderChunkGrid::kChunkEdge;
                prepared[job].emplace(
                    PrepareChunk(inputs, chunkIndices[job], yBegin, yBegin + RenderChunkGrid::kChunkEdge));
                // Alone, the calling thread readies each list just before its upload instead.
                if (pool_.Threads() > 1) {
                    prepared[job]->PrepareUploads(bakeLight_, profile);
                }
            },
            [&](std::size_t job) {
                UploadChunk(device, chunkIndices[job], std::move(*prepared[job]), replace);
                prepared[job].reset();
            });
        return;
    }
    BuildChunksInRows(device, inputs, chunkIndices, replace);
}

void TerrainRenderer::BuildChunksInRows(GraphicsDevice& device, const ChunkBuildInputs& inputs,
                                        const std::vector<std::int32_t>& chunkIndices, bool replace)
{
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    // A relief region is 8 rows high and may not be cut.
    const int rows = reliefTable_ != nullptr ? 8 : 4;
    const std::size_t runs = static_cast<std::size_t>(RenderChunkGrid::kChunkEdge / rows);
    std::vector<std::vector<PreparedChunk>> chunkRuns(chunkIndices.size(), std::vector<PreparedChunk>(runs));
    pool_.ForEachInOrder(
        chunkIndices.size() * runs,
        [&](std::size_t job) {
            const int yBegin = grid_.CoordinatesOf(chunkIndices[job / runs]).y * RenderChunkGrid::kChunkEdge
                + static_cast<int>(job % runs) * rows;
            PreparedChunk& run = chunkRuns[job / runs][job % runs];
            run = PrepareChunk(inputs, chunkIndices[job / runs], yBegin, yBegin + rows);
            // The largest list is packed here, in parallel, and joined as bytes.
            run.PrepareRowOpaque(bakeLight_, profile);
        },
        [](std::size_t) {});

    constexpr std::size_t lists = PreparedChunk::kUploadLists;
    pool_.ForEachInOrder(
        chunkIndices.size() * lists,
        [&](std::size_t job) {
            std::vector<PreparedChunk>& chunk = chunkRuns[job / lists];
            const std::size_t list = job % lists;
            if (list == PreparedChunk::kOpaqueList) {
                PreparedChunk::JoinOpaqueRows(chunk, bakeLight_, profile);
                return;
            }
            if (list != PreparedChunk::kReliefList) {
                PreparedChunk::JoinMeshRows(chunk, list);
                chunk.front().PrepareUpload(list, bakeLight_, profile);
                return;
            }
            for (PreparedChunk& run : chunk) {
                run.PrepareUpload(list, bakeLight_, profile);
            }
        },
        [&](std::size_t job) {
            if (job % lists != lists - 1) {
                return;
            }
            const std::size_t chunk = job / lists;
            UploadChunk(device, chunkIndices[chunk], PreparedChunk::JoinRows(std::move(chunkRuns[chunk])), replace);
        });
}

PreparedChunk TerrainRenderer::PrepareChunk(const ChunkBuildInputs& inputs, std::int32_t index, int yBegin,
                                            int yEnd) const
{
    const RenderChunkGrid::ChunkCoordinates at = grid_.CoordinatesOf(index);
    const TerrainBlockWindow cells = TerrainChunkMesher::RowsWindow(inputs, at.x, at.y, at.z, yBegin, yEnd);
    PreparedChunk chunk;
    chunk.storage = &meshStorage_;
    ChunkBuild& build = chunk.build;
    // The cut-out mesh leaves with its upload, so it takes the least room.
    for (MeshBuilder* builder : {&build.opaqueBuilder, &build.transparentBuilder, &build.grassBuilder,
                                 &build.cutoutBuilder}) {
        builder->Reuse(meshStorage_.Take());
    }
    TerrainChunkMesher::BuildChunkRows(inputs, at.x, at.y, at.z, yBegin, yEnd, cells, build);
    chunk.opaque = build.opaqueBuilder.Take();
    chunk.cutout = build.cutoutBuilder.Take();
    chunk.transparent = build.transparentBuilder.Take();
    chunk.grass = build.grassBuilder.Take();
    if (bakeLight_ && !chunk.opaque.indices.empty()) {
        BakeOpaque(chunk.opaque, cells);
    }
    // Cut-out faces take occlusion only, never indirect light.
    if (bakeLight_ && !chunk.cutout.indices.empty()) {
        BakeAmbientOcclusion(chunk.cutout, cells);
    }
    chunk.reliefs.reserve(build.reliefBuilds.size());
    for (ReliefChunkBuild& relief : build.reliefBuilds) {
        chunk.reliefs.push_back(PrepareRelief(relief, cells));
    }
    return chunk;
}

void TerrainRenderer::BakeOpaque(VraEngine::Graphics::MeshData& mesh, const TerrainBlockWindow& cells) const
{
    if (giSettings_) {
        BakeGlobalIllumination(mesh, cells.World(), cells.Coverage(), *giSettings_);
    } else {
        BakeAmbientOcclusion(mesh, cells);
    }
}

void TerrainRenderer::UploadChunk(GraphicsDevice& device, std::int32_t index, PreparedChunk prepared, bool replace)
{
    ChunkBuild& build = prepared.build;
    ChunkSlot& slot = chunks_[static_cast<std::size_t>(index)];
    slot.opaque.reset();
    slot.transparent.reset();
    slot.cutout.reset();
    slot.grass.reset();
    slot.builtAt = std::chrono::steady_clock::now();
    slot.blockCount = build.blockCount;
    slot.raggedBrickCount = build.raggedBrickCount;
    slot.positionSum = build.positionSum;

    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    slot.opaque = UploadList(device, prepared, PreparedChunk::kOpaqueList, bakeLight_, profile);
    slot.cutout = UploadList(device, prepared, PreparedChunk::kCutoutList, bakeLight_, profile);
    slot.transparent = UploadList(device, prepared, PreparedChunk::kTransparentList, bakeLight_, profile);
    slot.grass = UploadList(device, prepared, PreparedChunk::kGrassList, bakeLight_, profile);
    prepared.PrepareUpload(PreparedChunk::kReliefList, bakeLight_, profile);

    const RenderChunkGrid::ChunkCoordinates chunk = grid_.CoordinatesOf(index);
    UploadReliefs(device, chunk, prepared, replace);
    MergeAnimBlocks(Grass, build.grassBlocks, chunk, replace);
    MergeAnimBlocks(Water, build.waterBlocks, chunk, replace);
    MergeAnimBlocks(Lava, build.lavaBlocks, chunk, replace);
    MergeAnimBlocks(Blitz, build.blitzBlocks, chunk, replace);
    MergeAnimBlocks(Animated, build.animatedBlocks, chunk, replace);
    MergeModelCells(build.modelCells, chunk, replace);
}

void TerrainRenderer::MergeModelCells(std::vector<TerrainModelCell>& built,
                                      const RenderChunkGrid::ChunkCoordinates& chunk, bool replace)
{
    if (replace) {
        std::erase_if(modelCells_, [&](const TerrainModelCell& cell) {
            return RenderChunkGrid::ChunkOfPosition(cell.position) == chunk;
        });
    }
    modelCells_.insert(modelCells_.end(), built.begin(), built.end());
}

void TerrainRenderer::MergeAnimBlocks(AnimList list, std::vector<TerrainAnimBlock>& built,
                                      const RenderChunkGrid::ChunkCoordinates& chunk, bool replace)
{
    std::vector<TerrainAnimBlock>& blocks = animBlocks_[list];
    bool changed = !built.empty();
    if (replace) {
        const auto removed = std::stable_partition(blocks.begin(), blocks.end(), [&](const TerrainAnimBlock& block) {
            return !(RenderChunkGrid::ChunkOfPosition(block.position) == chunk);
        });
        changed = changed || removed != blocks.end();
        blocks.erase(removed, blocks.end());
    }
    blocks.insert(blocks.end(), built.begin(), built.end());
    if (changed) {
        animDirty_[list] = true;
    }
}

void TerrainRenderer::FinishChunks(GraphicsDevice& device)
{
    if (!cutoutEffect_ && HasCutoutGeometry()) {
        cutoutEffect_ = std::make_unique<Microsoft::Xna::Framework::Graphics::AlphaTestEffect>(device);
        cutoutEffect_->setVertexColorEnabledProperty(true);
        cutoutEffect_->setAlphaFunctionProperty(Microsoft::Xna::Framework::Graphics::CompareFunction::GreaterEqual);
        cutoutEffect_->setReferenceAlphaProperty(128);
    }
    for (auto& blocks : animBlocks_) {
        SortByPosition(blocks);
    }
    SortByPosition(modelCells_);
    ApplyAnimDirtyFlags();

    std::int64_t blocks = 0;
    std::int64_t bricks = 0;
    positionSum_ = {};
    for (const ChunkSlot& slot : chunks_) {
        blocks += slot.blockCount;
        bricks += slot.raggedBrickCount;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            positionSum_[axis] += slot.positionSum[axis];
        }
    }
    totalBlocks_ = static_cast<std::int32_t>(blocks);
    totalRaggedBricks_ = static_cast<std::int32_t>(bricks);
    UpdateCentroid();
}

bool TerrainRenderer::HasCutoutGeometry() const
{
    return std::any_of(chunks_.begin(), chunks_.end(), [](const ChunkSlot& slot) { return slot.cutout != nullptr; })
        || std::any_of(relief_.Chunks().begin(), relief_.Chunks().end(),
                       [](const ReliefChunk& relief) { return relief.flatCutout != nullptr; });
}

void TerrainRenderer::UpdateCentroid()
{
    blockCentroid_ = totalBlocks_ < 1 ? Vector3()
                                      : Vector3(static_cast<float>(positionSum_[0] / totalBlocks_),
                                                static_cast<float>(positionSum_[1] / totalBlocks_),
                                                static_cast<float>(positionSum_[2] / totalBlocks_));
}

// Cached frames of a changed list are stale; the animated and water meshes are
// rebuilt by the next update, or dropped here when their list emptied.
void TerrainRenderer::ApplyAnimDirtyFlags()
{
    if (animDirty_[Lava]) {
        lavaFrames_.clear();
        lavaFrame_ = -1;
    }
    if (animDirty_[Blitz]) {
        blitzFrames_.clear();
        blitzFrame_ = -1;
    }
    if (animDirty_[Grass]) {
        for (auto& frame : windFrames_) {
            frame.reset();
        }
        windFrame_ = -1;
    }
    if (animDirty_[Animated] && animBlocks_[Animated].empty()) {
        animatedMesh_.reset();
        animatedSpare_.reset();
    }
    if (animDirty_[Water] && animBlocks_[Water].empty()) {
        waterMesh_.reset();
        waterSpare_.reset();
    }
    if (std::any_of(animDirty_.begin(), animDirty_.end(), [](bool dirty) { return dirty; })) {
        animTick_ = -1;
    }
    animDirty_.fill(false);
}

std::int64_t TerrainRenderer::StaticChunkCount() const
{
    return std::count_if(chunks_.begin(), chunks_.end(), [](const ChunkSlot& slot) { return slot.HasGeometry(); });
}

std::int32_t TerrainRenderer::VertexCount() const
{
    return CountDrawnMeshes(
        [](const VraEngine::Graphics::GpuMesh& mesh) -> std::int64_t { return mesh.VertexCount(); });
}

std::int32_t TerrainRenderer::PrimitiveCount() const
{
    return CountDrawnMeshes(
        [](const VraEngine::Graphics::GpuMesh& mesh) -> std::int64_t { return mesh.PrimitiveCount(); });
}

// The lightning, wind and relief meshes and the other flat relief parts are
// left out of the counts the game logs.
std::int32_t TerrainRenderer::CountDrawnMeshes(std::int64_t (*count)(const VraEngine::Graphics::GpuMesh&)) const
{
    std::int64_t sum = 0;
    for (const ChunkSlot& slot : chunks_) {
        sum += SumOverParts(slot, count);
    }
    sum += SumOverMeshes({animatedMesh_.get(), LavaMesh(), waterMesh_.get()}, count);
    for (const ReliefChunk& relief : relief_.Chunks()) {
        sum += SumOverMeshes({relief.flatOpaque.get()}, count);
    }
    return static_cast<std::int32_t>(sum);
}

std::vector<DiagnosticChunk> TerrainRenderer::DiagnosticChunks() const
{
    return DiagnosticChunksAt(std::chrono::steady_clock::now());
}

std::vector<DiagnosticChunk> TerrainRenderer::DiagnosticChunksAt(std::chrono::steady_clock::time_point now) const
{
    std::vector<DiagnosticChunk> boxes;
    boxes.reserve(chunks_.size());
    const int n = grid_.ChunksPerAxis();
    const int edge = RenderChunkGrid::kChunkEdge;
    const int size = grid_.BlocksPerAxis();
    for (int cy = 0; cy < n; ++cy) {
        for (int cz = 0; cz < n; ++cz) {
            for (int cx = 0; cx < n; ++cx) {
                const Vector3 minimum(WorldCells::CellPosition(edge * cx) - 0.5f, static_cast<float>(edge * cy) - 0.5f,
                                      WorldCells::CellPosition(edge * cz) - 0.5f);
                const Vector3 extent(static_cast<float>(std::min(edge, size - edge * cx)),
                                     static_cast<float>(std::min(edge, size - edge * cy)),
                                     static_cast<float>(std::min(edge, size - edge * cz)));
                const ChunkSlot& slot = chunks_[static_cast<std::size_t>(grid_.ChunkIndex(cx, cy, cz))];
                const bool recent = now - slot.builtAt < kRecentUpload;
                boxes.push_back({minimum + extent * 0.5f, extent,
                                 recent ? Color(255, 180, 40, 255) : Color(80, 180, 255, 120)});
            }
        }
    }
    return boxes;
}

} // namespace OmbrixDravlin::Game
