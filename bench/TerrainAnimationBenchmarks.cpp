// One fixed tick of the terrain's animated blocks: the animated list and the
// water are meshed again and uploaded every tick. The renderer underneath
// drops the data, so the figure is the terrain's and the device's work.

#include "bench/TerrainBenchDevice.h"
#include "game/terrain/TerrainRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace Microsoft::Xna::Framework::Graphics;

namespace {

class TerrainBenchScene {
public:
    static constexpr int kAnimatedBlocks = 1000;
    static constexpr int kWaterBlocks = 1000;

    TerrainBenchScene()
    {
        // Every other cell of a few layers: cycling cubes, then water pools
        // whose cells touch, so water culls its shared faces.
        int placed = 0;
        for (int y = 2; placed < kAnimatedBlocks; y += 2) {
            for (int z = 1; z < 99 && placed < kAnimatedBlocks; z += 2) {
                for (int x = 1; x < 99 && placed < kAnimatedBlocks; x += 2, ++placed) {
                    Set(x, y, z, 203);
                }
            }
        }
        placed = 0;
        for (int y = 60; placed < kWaterBlocks; ++y) {
            for (int z = 0; z < 100 && placed < kWaterBlocks; ++z) {
                for (int x = 0; x < 10 && placed < kWaterBlocks; ++x, ++placed) {
                    Set(x + 10 * (z % 3), y, z, 96);
                }
            }
        }
        terrain_ = std::make_unique<OmbrixDravlin::Game::TerrainRenderer>(
            device_.device(), world_, atlas_, coverage_, false, std::vector<std::uint16_t>{}, nullptr, false, nullptr);
    }

    GraphicsDevice& device() { return device_.device(); }
    OmbrixDravlin::Game::TerrainRenderer& terrain() { return *terrain_; }

private:
    void Set(int x, int y, int z, std::uint16_t type)
    {
        world_.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        OmbrixDravlin::Worlds::Block::ofType(type));
    }

    TerrainBench::DiscardingDevice device_;
    OmbrixDravlin::Worlds::World world_{10};
    OmbrixDravlin::Game::TileAtlas atlas_;
    OmbrixDravlin::Game::TileCoverageTable coverage_ = OmbrixDravlin::Game::TileCoverageTable(441, 0);
    std::unique_ptr<OmbrixDravlin::Game::TerrainRenderer> terrain_;
};

void TerrainAnimatedTick(benchmark::State& state)
{
    TerrainBenchScene scene;
    std::int32_t tick = 0;
    for (auto _ : state) {
        scene.terrain().Update(scene.device(), ++tick, true);
        benchmark::DoNotOptimize(scene.terrain().AnimatedMesh());
    }
    state.counters["vertices"] = static_cast<double>(scene.terrain().VertexCount());
}

} // namespace

BENCHMARK(TerrainAnimatedTick)->Unit(benchmark::kMicrosecond);
