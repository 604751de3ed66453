// Meshing a whole 100-block world of mixed terrain, on one thread and on four
// (the ratio is the point: run pinned to four cores), and re-meshing after a
// single block edit. Light is baked (occlusion, no indirect light); the
// renderer underneath drops the uploaded data.

#include "bench/TerrainBenchDevice.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/tests/MixedTerrain.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using OmbrixDravlin::Game::TerrainRenderer;
using OmbrixDravlin::Game::Testing::MixedTerrain;

class MixedTerrainScene {
public:
    MixedTerrainScene() { MixedTerrain::Fill(world_); }

    std::unique_ptr<TerrainRenderer> Build(int threads)
    {
        return std::make_unique<TerrainRenderer>(device_.device(), world_, atlas_, coverage_, false,
                                                 std::vector<std::uint16_t>{}, nullptr, true, nullptr, threads);
    }

    TerrainBench::DiscardingDevice& device() { return device_; }
    OmbrixDravlin::Worlds::World& world() { return world_; }
    const OmbrixDravlin::Game::TileCoverageTable& coverage() const { return coverage_; }

private:
    TerrainBench::DiscardingDevice device_;
    OmbrixDravlin::Worlds::World world_{10};
    OmbrixDravlin::Game::TileAtlas atlas_;
    OmbrixDravlin::Game::TileCoverageTable coverage_ = MixedTerrain::Coverage();
};

void TerrainBuildAllChunks(benchmark::State& state)
{
    MixedTerrainScene scene;
    const int threads = static_cast<int>(state.range(0));
    std::int64_t vertices = 0;
    for (auto _ : state) {
        const auto terrain = scene.Build(threads);
        vertices = terrain->VertexCount();
        state.PauseTiming(); // freeing the meshes is not part of the build
        benchmark::DoNotOptimize(terrain.get());
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

// One block dug out of a hillside and put back, alternately: each edit
// re-meshes the chunks it reaches.
void TerrainRemeshAfterOneEdit(benchmark::State& state)
{
    MixedTerrainScene scene;
    const auto terrain = scene.Build(static_cast<int>(state.range(0)));
    OmbrixDravlin::Worlds::World& world = scene.world();
    const std::uint16_t x = 40;
    const std::uint16_t z = 40;
    std::uint16_t y = 99;
    while (y > 0 && world.getBlock(x, y, z).isAir()) {
        --y;
    }
    const OmbrixDravlin::Worlds::Block original = world.getBlock(x, y, z);
    bool dug = false;
    for (auto _ : state) {
        state.PauseTiming();
        const OmbrixDravlin::Worlds::Block before = world.getBlock(x, y, z);
        const OmbrixDravlin::Worlds::Block after = dug ? original : OmbrixDravlin::Worlds::Block();
        world.setBlock(x, y, z, after);
        dug = !dug;
        OmbrixDravlin::Worlds::World::BlockChanges changes;
        changes.complete = true;
        changes.changes.push_back({x, y, z, before, after});
        state.ResumeTiming();
        const bool rebuilt = terrain->RebuildChangedChunks(scene.device().device(), world, changes,
                                                           std::vector<std::uint16_t>{}, false, scene.coverage());
        benchmark::DoNotOptimize(rebuilt);
    }
    // Counted after the loop: finding the chunks is part of the rebuild, not asked twice.
    const auto reached = TerrainRenderer::ChunksReachedBy({&world}, {true, {{x, y, z, original, original}}}, nullptr);
    state.counters["chunks"] = static_cast<double>(reached.size());
    std::int64_t vertices = 0;
    for (const auto& at : reached) {
        const auto& slot = terrain->Chunks()[static_cast<std::size_t>(terrain->ChunkIndex(at.x, at.y, at.z))];
        for (const auto* parts : {slot.opaque.get(), slot.cutout.get(), slot.transparent.get(), slot.grass.get()}) {
            if (parts != nullptr) {
                for (const auto& mesh : *parts) {
                    vertices += mesh.VertexCount();
                }
            }
        }
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

} // namespace

BENCHMARK(TerrainBuildAllChunks)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TerrainRemeshAfterOneEdit)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();
