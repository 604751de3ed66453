#pragma once

#include "framework/graphics/GraphicsDevice.h"
#include "framework/math/Vector3.h"
#include "game/terrain/ReliefChunk.h"
#include "game/terrain/ReliefRetiredBuilds.h"
#include "game/terrain/TerrainReliefTable.h"
#include "game/terrain/TileAtlas.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {

// Keeps relief meshes for the relief chunks near the camera's target: builds
// them on worker threads, nearest first, uploads finished builds on the
// drawing thread and frees the meshes of chunks that moved away.
class ReliefNearCamera {
public:
    using BuildFunction = std::function<ReliefMeshData(const TerrainReliefTable&, const TileAtlas&, bool,
                                                       const std::vector<ReliefCell>&)>;
    using LogFunction = std::function<void(const std::string&)>;

    // Meshes stay, undrawn, up to this many blocks beyond the radius, so that a
    // chunk hovering at the radius is not freed and rebuilt every frame.
    static constexpr float kKeepMargin = 4.0f;
    static constexpr std::size_t kBatchSize = 4;
    static constexpr int kMaxInFlight = 2;

    // Builds with BuildReliefMesh and logs to standard output.
    ReliefNearCamera();
    ReliefNearCamera(BuildFunction build, LogFunction log);
    ReliefNearCamera(const ReliefNearCamera&) = delete;
    ReliefNearCamera& operator=(const ReliefNearCamera&) = delete;

    // A null table means no relief. Both must outlive every build.
    void SetTable(const TerrainReliefTable* table, const TileAtlas* atlas);
    void SetOverhang(bool overhang) { overhang_ = overhang; }
    bool Overhang() const { return overhang_; }
    const TerrainReliefTable* Table() const { return table_; }

    std::vector<ReliefChunk>& Chunks() { return chunks_; }
    const std::vector<ReliefChunk>& Chunks() const { return chunks_; }

    // Once per drawn frame. `centre` is the camera's target, `radius` in
    // blocks; a negative `mode` builds every near chunk before returning,
    // any other starts at most two builds in the background.
    void Update(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                const Microsoft::Xna::Framework::Vector3& centre, float radius, int mode);

    // Takes over the meshes and builds of chunks whose cells did not change,
    // when both use the same table and overhang setting.
    void Adopt(ReliefNearCamera& previous);

    // Frees the chunk's relief and drops its build without waiting for it.
    void Release(ReliefChunk& chunk);

    int ChunksShown() const;
    int PrimitiveCount() const;
    // Dropped builds that have not finished yet.
    std::size_t RetiredBuildCount() const { return retired_.Count(); }

private:
    struct Candidate {
        float distance;
        std::size_t index;
    };

    void BuildNow(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                  const std::vector<Candidate>& candidates);
    void StartInBackground(const std::vector<Candidate>& candidates, int inFlight);
    void Finish(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, ReliefChunk& chunk,
                std::future<ReliefMeshData>& build, bool keep);
    void Upload(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, ReliefChunk& chunk,
                ReliefMeshData data) const;

    BuildFunction build_;
    LogFunction log_;
    const TerrainReliefTable* table_ = nullptr;
    const TileAtlas* atlas_ = nullptr;
    bool overhang_ = false;
    std::vector<Candidate> candidates_; // reused from frame to frame
    std::vector<ReliefChunk> chunks_;
    ReliefRetiredBuilds retired_;
};

} // namespace OmbrixDravlin::Game
