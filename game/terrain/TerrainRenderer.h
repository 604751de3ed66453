#pragma once

#include "engine/VertexRange.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/math/Vector3.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/ChunkBuildInputs.h"
#include "game/terrain/ChunkSlot.h"
#include "game/terrain/ChunkWorkerPool.h"
#include "game/terrain/DiagnosticChunk.h"
#include "game/terrain/MeshStoragePool.h"
#include "game/terrain/PreparedChunk.h"
#include "game/terrain/PreparedRelief.h"
#include "game/terrain/ReliefNearCamera.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/TerrainAnimBlock.h"
#include "game/terrain/TerrainAnimStep.h"
#include "game/terrain/TerrainBlockWindow.h"
#include "game/terrain/TerrainGiSettings.h"
#include "game/terrain/TerrainModelCell.h"
#include "game/terrain/TerrainReliefTable.h"
#include "game/terrain/TerrainShading.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class AlphaTestEffect;
class BasicEffect;
class Effect;
}

namespace OmbrixDravlin::Game {

// Every GPU mesh that draws the blocks of one loaded world, in render chunks
// of 32 blocks per axis, with the blocks whose meshes change with time kept
// in lists of their own. Built in one go from the world.
class TerrainRenderer {
public:
    enum AnimList : std::size_t { Grass, Water, Lava, Blitz, Animated, AnimListCount };

    // Errors of the uploads propagate; nothing is kept of a failed build.
    // `meshThreads` (the calling thread included) mesh and light chunks at
    // once, here and in every rebuild; the results are the same for any
    // count. The indirect light routine of `gi` must then be safe to call
    // from several threads. A null or empty `reliefTable` means no relief;
    // the table and the atlas must outlive the renderer.
    TerrainRenderer(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                    const TileAtlas& atlas, const TileCoverageTable& coverage, bool revealSecrets,
                    std::vector<std::uint16_t> stillModelIcons, const TerrainReliefTable* reliefTable,
                    bool bakeLight, const TerrainGiSettings* gi, int meshThreads = 1);
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;
    ~TerrainRenderer();

    // Meshes the given chunks again from the world as it is now, replacing
    // what they held. Indices outside the grid are ignored.
    void RebuildChunks(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                       const TileCoverageTable& coverage, const std::vector<std::int32_t>& chunkIndices);

    std::int32_t ChunkIndex(std::int32_t x, std::int32_t y, std::int32_t z) const { return grid_.ChunkIndex(x, y, z); }
    std::int32_t ChunksPerAxis() const { return grid_.ChunksPerAxis(); }
    std::int32_t BlocksPerAxis() const { return grid_.BlocksPerAxis(); }
    int MeshThreads() const { return pool_.Threads(); }
    const std::vector<ChunkSlot>& Chunks() const { return chunks_; }
    const std::vector<TerrainAnimBlock>& AnimBlocks(AnimList list) const { return animBlocks_[list]; }

    std::int64_t StaticChunkCount() const;
    std::int32_t VertexCount() const;
    std::int32_t PrimitiveCount() const;
    std::int32_t TotalBlocks() const { return totalBlocks_; }
    std::int32_t TotalRaggedBricks() const { return totalRaggedBricks_; }
    const Microsoft::Xna::Framework::Vector3& BlockCentroid() const { return blockCentroid_; }
    bool BakesLight() const { return bakeLight_; }
    bool BakesGi() const { return giSettings_.has_value(); }
    // -1: the animated meshes are made again at the next update.
    std::int32_t AnimTick() const { return animTick_; }
    const std::vector<std::uint16_t>& StillModelIcons() const { return stillModelIcons_; }

    // One record per 8 x 8 x 8 region that held relief blocks; a region that
    // lost them all keeps its record with no cells.
    ReliefNearCamera& Relief() { return relief_; }
    const ReliefNearCamera& Relief() const { return relief_; }

    std::vector<DiagnosticChunk> DiagnosticChunks() const;
    std::vector<DiagnosticChunk> DiagnosticChunksAt(std::chrono::steady_clock::time_point now) const;

    // Once per fixed tick with the world's phase counter: re-meshes the
    // animated blocks and water, and picks (building when not cached) the
    // lava, lightning and wind frames of the tick. `live` only changes the
    // animation of some types. Does nothing when neither value changed.
    void Update(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, std::int32_t tick, bool live);
    // Null when nothing is drawn at that tick. Meshes in the renderer's
    // scratch builder, so one call at a time (the drawing thread's).
    std::unique_ptr<GpuMeshParts> RebuildAnimatedRenderer(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                                                          const std::vector<TerrainAnimBlock>& blocks,
                                                          std::int32_t tick) const;
    // The grass plates in wind frame 0..3; null when there is no grass.
    std::unique_ptr<GpuMeshParts> BuildWindFrame(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                                                 std::int32_t frame) const;
    std::vector<Microsoft::Xna::Framework::Vector3> LavaCells() const;
    std::vector<Microsoft::Xna::Framework::Vector3> BlitzCells() const;

    // After block edits the game asks PatchModelCells, else
    // RebuildChangedChunks, else builds a new renderer. Both answer false
    // without changing anything when they cannot apply the changes.
    bool PatchModelCells(const Worlds::World& world, const Worlds::World::BlockChanges& changes,
                         const std::vector<std::uint16_t>& stillModelIcons, bool revealSecrets,
                         const TileCoverageTable& coverage);
    bool RebuildChangedChunks(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                              const Worlds::World::BlockChanges& changes,
                              const std::vector<std::uint16_t>& stillModelIcons, bool revealSecrets,
                              const TileCoverageTable& coverage);
    // The render chunks whose meshes the changes can alter, sorted by x, y,
    // z. With indirect light (`gi` non-null) that reaches as far as its rays.
    static std::vector<RenderChunkGrid::ChunkCoordinates> ChunksReachedBy(const ChunkBuildInputs& inputs,
                                                                          const Worlds::World::BlockChanges& changes,
                                                                          const TerrainGiSettings* gi);
    // The still model cells, then the animated blocks drawn as models.
    std::vector<TerrainModelCell> ModelCells() const;

    // Meshes of the current tick; null draws nothing.
    const GpuMeshParts* AnimatedMesh() const { return animatedMesh_.get(); }
    const GpuMeshParts* WaterMesh() const { return waterMesh_.get(); }
    const GpuMeshParts* LavaMesh() const;
    const GpuMeshParts* BlitzMesh() const;
    const GpuMeshParts* WindMesh() const;
    std::int32_t LavaFrame() const { return lavaFrame_; }
    // -1 while no lightning is shown.
    std::int32_t BlitzFrame() const { return blitzFrame_; }
    std::int32_t WindFrame() const { return windFrame_; }
    std::size_t CachedLavaFrames() const { return lavaFrames_.size(); }
    std::size_t CachedBlitzFrames() const { return blitzFrames_.size(); }
    bool AnimFlag() const { return animFlag_; }
    // Made with the first cut-out faces and kept from then on; null before.
    const Microsoft::Xna::Framework::Graphics::AlphaTestEffect* CutoutEffect() const { return cutoutEffect_.get(); }

    // The draw passes submit every uploaded part, unculled, with effects the
    // caller has loaded; only the stock cut-out effect is set up here.
    void DrawOpaque(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                    Microsoft::Xna::Framework::Graphics::BasicEffect& basic, const TerrainShading* shading) const;
    // Leaves NonPremultiplied blending and read-only depth behind as Opaque
    // and Default; touches no state when there is nothing to draw.
    void DrawTransparent(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                         Microsoft::Xna::Framework::Graphics::BasicEffect& basic,
                         const TerrainShading* shading) const;
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
              Microsoft::Xna::Framework::Graphics::BasicEffect& basic) const;
    void DrawGrass(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                   Microsoft::Xna::Framework::Graphics::Effect& effect) const;
    void DrawWater(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                   Microsoft::Xna::Framework::Graphics::Effect& effect) const;
    void DrawShadowCasters(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                           Microsoft::Xna::Framework::Graphics::Effect& solid,
                           Microsoft::Xna::Framework::Graphics::Effect& cutout) const;
    void DrawGeometryPass(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                          Microsoft::Xna::Framework::Graphics::Effect& withColour,
                          Microsoft::Xna::Framework::Graphics::Effect& plain,
                          Microsoft::Xna::Framework::Graphics::Effect& cutout) const;

    // Animated types the game draws as object models; the animated blocks
    // are meshed again at the next update.
    void SetAnimatedModelTypes(std::vector<std::uint16_t> types);
    void SetSawModelTypes(std::vector<std::uint16_t> types);

private:
    ChunkBuildInputs Inputs(const Worlds::World& world, const TileCoverageTable& coverage) const;
    void BuildChunks(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                     const TileCoverageTable& coverage, const std::vector<std::int32_t>& chunkIndices,
                     bool replace);
    void BuildChunksInRows(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const ChunkBuildInputs& inputs,
                           const std::vector<std::int32_t>& chunkIndices, bool replace);
    // The chunk's rows y in [yBegin, yEnd), meshed and baked.
    PreparedChunk PrepareChunk(const ChunkBuildInputs& inputs, std::int32_t index, int yBegin, int yEnd) const;
    void BakeOpaque(VraEngine::Graphics::MeshData& mesh, const TerrainBlockWindow& cells) const;
    void UploadChunk(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, std::int32_t index,
                     PreparedChunk prepared, bool replace);
    PreparedRelief PrepareRelief(ReliefChunkBuild& build, const TerrainBlockWindow& cells) const;
    void UploadReliefs(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                       const RenderChunkGrid::ChunkCoordinates& chunk, PreparedChunk& prepared, bool replace);
    void UploadRelief(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, ReliefChunk& record,
                      ReliefChunkBuild& build, PreparedRelief& prepared, bool replace);
    void ForgetRelief(ReliefChunk& record);
    void MergeModelCells(std::vector<TerrainModelCell>& built, const RenderChunkGrid::ChunkCoordinates& chunk,
                         bool replace);
    void MergeAnimBlocks(AnimList list, std::vector<TerrainAnimBlock>& built,
                         const RenderChunkGrid::ChunkCoordinates& chunk, bool replace);
    void FinishChunks(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device);
    bool HasCutoutGeometry() const;
    void DrawCutouts(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                     Microsoft::Xna::Framework::Graphics::BasicEffect& basic, const TerrainShading* shading) const;
    bool HasTransparentWork() const;
    std::int32_t CountDrawnMeshes(std::int64_t (*count)(const VraEngine::Graphics::GpuMesh&)) const;
    void ApplyAnimDirtyFlags();
    void UpdateCentroid();
    // Relief records follow the chunk meshes, so relief blocks are never patched.
    bool HasRelief(std::uint16_t type) const;
    bool CanPatchModelValue(std::uint16_t value, const TileCoverageTable& coverage) const;
    bool PatchableChange(const Worlds::World& world, const Worlds::World::BlockChange& change,
                         const TileCoverageTable& coverage) const;
    // The mesh of a list's last tick and what each block drew in it: a tick
    // that changes only the cubes' pictures rewrites their texture coordinates.
    struct AnimMeshCache {
        VraEngine::Graphics::MeshBuilder builder{kTerrainAttributes};
        std::vector<TerrainAnimStep> steps;
        VraEngine::Graphics::UvRect alternate;
        std::size_t firstCubeVertex = 0;
        bool valid = false;
        // This tick changed only the texture coordinates of these vertices.
        bool repaintOnly = false;
        std::vector<VraEngine::Graphics::VertexRange> repainted;
        // The list's shown parts hold the builder's mesh as it was before this tick.
        bool shownHoldsMesh = false;
    };
    void PlanAnimBlocks(const std::vector<TerrainAnimBlock>& blocks, std::int32_t tick,
                        std::vector<TerrainAnimStep>& steps) const;
    // Meshes the planned blocks into the builder; null when nothing is drawn.
    const VraEngine::Graphics::MeshData* MeshAnimSteps(const std::vector<TerrainAnimStep>& steps,
                                                       const VraEngine::Graphics::UvRect& alternate,
                                                       VraEngine::Graphics::MeshBuilder& builder,
                                                       std::size_t* firstCubeVertex = nullptr) const;
    // Meshes the blocks in the scratch builder; null when nothing is drawn.
    const VraEngine::Graphics::MeshData* MeshAnimBlocks(const std::vector<TerrainAnimBlock>& blocks,
                                                        std::int32_t tick) const;
    // The list's mesh of the tick, from its cache where the geometry stayed.
    const VraEngine::Graphics::MeshData* MeshAnimList(AnimList list, std::int32_t tick);
    // Puts the list's mesh of the tick into `shown`, refilling the buffers
    // kept there (or in `spare`, where they wait while nothing is drawn).
    void RefillAnimMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, AnimList list,
                        std::int32_t tick, std::unique_ptr<GpuMeshParts>& shown,
                        std::unique_ptr<GpuMeshParts>& spare);
    AnimMeshCache& AnimCache(AnimList list);
    // Writes only the repainted texture coordinates where the shown parts allow it, else refills them.
    void PutAnimMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                     const VraEngine::Graphics::MeshData& mesh, AnimMeshCache& cache, GpuMeshParts& shown);
    void UpdateLava(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, std::int32_t tick);
    void UpdateBlitz(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, std::int32_t tick);
    void UpdateWind(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, std::int32_t tick);

    RenderChunkGrid grid_;
    std::vector<ChunkSlot> chunks_;
    bool revealSecrets_;
    std::optional<TerrainGiSettings> giSettings_;
    std::array<bool, AnimListCount> animDirty_{};
    bool bakeLight_;
    std::array<std::vector<TerrainAnimBlock>, AnimListCount> animBlocks_;
    std::unordered_set<std::uint32_t> rotatedPlates_;
    const TileAtlas* atlas_;
    std::int32_t totalBlocks_ = 0;
    std::int32_t totalRaggedBricks_ = 0;
    Microsoft::Xna::Framework::Vector3 blockCentroid_{};
    std::unique_ptr<GpuMeshParts> animatedMesh_;
    std::unique_ptr<GpuMeshParts> waterMesh_;
    std::unique_ptr<GpuMeshParts> animatedSpare_;
    std::unique_ptr<GpuMeshParts> waterSpare_;
    std::unordered_map<std::int32_t, std::unique_ptr<GpuMeshParts>> lavaFrames_;
    std::int32_t lavaFrame_ = -1;
    std::unordered_map<std::int32_t, std::unique_ptr<GpuMeshParts>> blitzFrames_;
    std::int32_t blitzFrame_ = -1;
    std::array<std::unique_ptr<GpuMeshParts>, 4> windFrames_;
    std::int32_t windFrame_ = -1;
    std::int32_t animTick_ = -1;
    bool animFlag_ = true;
    std::vector<std::uint16_t> animatedModelTypes_;
    std::vector<std::uint16_t> sawModelTypes_;
    std::vector<TerrainModelCell> modelCells_;
    // Kept from tick to tick so that re-meshing the animated lists reuses its storage.
    mutable VraEngine::Graphics::MeshBuilder animScratch_{kTerrainAttributes};
    mutable std::vector<TerrainAnimStep> animSteps_;
    // The animated cubes and the water, meshed every tick.
    AnimMeshCache animatedCache_;
    AnimMeshCache waterCache_;
    std::vector<std::uint16_t> stillModelIcons_;
    // Owned here, set up by the const opaque pass.
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::AlphaTestEffect> cutoutEffect_;
    std::array<double, 3> positionSum_{};
    const TerrainReliefTable* reliefTable_;
    std::unordered_map<std::uint32_t, std::size_t> reliefIndex_; // region key to its record in relief_
    ReliefNearCamera relief_;
    ChunkWorkerPool pool_;
    // Shared by the pool's threads; kept from one rebuild to the next.
    mutable MeshStoragePool meshStorage_;
};

} // namespace OmbrixDravlin::Game
