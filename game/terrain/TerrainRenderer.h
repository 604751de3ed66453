#pragma once

#include "framework/graphics/GraphicsDevice.h"
#include "framework/math/Vector3.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/ChunkBuildInputs.h"
#include "game/terrain/ChunkSlot.h"
#include "game/terrain/DiagnosticChunk.h"
#include "game/terrain/ReliefNearCamera.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/TerrainAnimBlock.h"
#include "game/terrain/TerrainGiSettings.h"
#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace OmbrixDravlin::Game {

// Every GPU mesh that draws the blocks of one loaded world, in render chunks
// of 32 blocks per axis, with the blocks whose meshes change with time kept
// in lists of their own. Built in one go from the world.
class TerrainRenderer {
public:
    enum AnimList : std::size_t { Grass, Water, Lava, Blitz, Animated, AnimListCount };

    // Errors of the uploads propagate; nothing is kept of a failed build.
    TerrainRenderer(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                    const TileAtlas& atlas, const TileCoverageTable& coverage, bool revealSecrets,
                    std::vector<std::uint16_t> stillModelIcons, bool bakeLight, const TerrainGiSettings* gi);
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    // Meshes the given chunks again from the world as it is now, replacing
    // what they held. Indices outside the grid are ignored.
    void RebuildChunks(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                       const TileCoverageTable& coverage, const std::vector<std::int32_t>& chunkIndices);

    std::int32_t ChunkIndex(std::int32_t x, std::int32_t y, std::int32_t z) const { return grid_.ChunkIndex(x, y, z); }
    std::int32_t ChunksPerAxis() const { return grid_.ChunksPerAxis(); }
    std::int32_t BlocksPerAxis() const { return grid_.BlocksPerAxis(); }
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

    ReliefNearCamera& Relief() { return relief_; }
    const ReliefNearCamera& Relief() const { return relief_; }

    std::vector<DiagnosticChunk> DiagnosticChunks() const;
    std::vector<DiagnosticChunk> DiagnosticChunksAt(std::chrono::steady_clock::time_point now) const;

private:
    ChunkBuildInputs Inputs(const Worlds::World& world, const TileCoverageTable& coverage) const;
    void UploadChunk(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                     const TileCoverageTable& coverage, std::int32_t index, ChunkBuild build, bool replace);
    void UploadOpaque(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                      const TileCoverageTable& coverage, ChunkSlot& slot, VraEngine::Graphics::MeshBuilder& builder);
    void UploadCutout(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const Worlds::World& world,
                      const TileCoverageTable& coverage, ChunkSlot& slot, VraEngine::Graphics::MeshBuilder& builder);
    void MergeAnimBlocks(AnimList list, std::vector<TerrainAnimBlock>& built,
                         const RenderChunkGrid::ChunkCoordinates& chunk, bool replace);
    void FinishChunks();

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
    std::int32_t animTick_ = -1;
    std::vector<std::uint16_t> stillModelIcons_;
    std::array<double, 3> positionSum_{};
    ReliefNearCamera relief_;
};

} // namespace OmbrixDravlin::Game
