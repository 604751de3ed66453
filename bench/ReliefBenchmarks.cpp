#include "bench/BenchDevice.h"
#include "framework/graphics/tests/RecordingRenderer.h"
#include "game/terrain/ReliefNearCamera.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Microsoft::Xna::Framework::Vector3;
using namespace Microsoft::Xna::Framework::Graphics;
using namespace OmbrixDravlin::Game;

// A device on a recording renderer; nothing reaches it when there is nothing to build.
using ReliefBenchDevice = TerrainBench::BenchDevice<VRA::Testing::RecordingRenderer>;

// A 100-block world's worth of relief chunks (13 per axis, 2 layers high),
// those near the camera already built: a frame with nothing to build.
void ReliefUpdateNothingToBuild(benchmark::State& state)
{
    ReliefBenchDevice bench;
    TerrainReliefTable table;
    TileAtlas atlas;
    ReliefNearCamera relief;
    relief.SetTable(&table, &atlas);
    for (int y = 0; y < 2; ++y) {
        for (int z = 0; z < 13; ++z) {
            for (int x = 0; x < 13; ++x) {
                ReliefChunk chunk;
                chunk.boxMin = Vector3(static_cast<float>(8 * x - 50) - 0.5f, static_cast<float>(8 * y) - 0.5f,
                                       static_cast<float>(8 * z - 50) - 0.5f);
                chunk.boxMax = chunk.boxMin + Vector3(8, 8, 8);
                chunk.cells.resize(16);
                chunk.meshes = std::make_unique<ReliefMeshes>();
                relief.Chunks().push_back(std::move(chunk));
            }
        }
    }
    const Vector3 target(0, 4, 0);
    for (auto _ : state) {
        relief.Update(bench.device(), target, 8.0f, 1);
        benchmark::ClobberMemory();
    }
    state.counters["chunks"] = static_cast<double>(relief.Chunks().size());
}
BENCHMARK(ReliefUpdateNothingToBuild);

} // namespace
