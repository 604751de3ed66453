#include "game/worlds/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;

// Terrain-like content: every chunk holds a few distinct values.
World filledWorld()
{
    World world(10);
    for (std::uint16_t z = 0; z < 100; ++z) {
        for (std::uint16_t y = 0; y < 100; ++y) {
            for (std::uint16_t x = 0; x < 100; ++x) {
                world.setBlock(x, y, z, Block(static_cast<std::uint16_t>(((x * 7 + y * 3 + z) % 5) << 4)));
            }
        }
    }
    return world;
}

void WorldGetBlock(benchmark::State& state)
{
    const World world = filledWorld();
    std::uint32_t index = 0;
    for (auto _ : state) {
        const auto x = static_cast<std::uint16_t>(index % 100);
        const auto y = static_cast<std::uint16_t>(index / 100 % 100);
        const auto z = static_cast<std::uint16_t>(index / 10000 % 100);
        benchmark::DoNotOptimize(world.getBlock(x, y, z));
        index = (index + 7919) % 1000000;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorldGetBlock);

void WorldSetBlock(benchmark::State& state)
{
    World world = filledWorld();
    std::uint32_t index = 0;
    for (auto _ : state) {
        const auto x = static_cast<std::uint16_t>(index % 100);
        const auto y = static_cast<std::uint16_t>(index / 100 % 100);
        const auto z = static_cast<std::uint16_t>(index / 10000 % 100);
        world.setBlock(x, y, z, Block(static_cast<std::uint16_t>((index % 5) << 4)));
        index = (index + 7919) % 1000000;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorldSetBlock);

void WorldLoadFullTenChunkFile(benchmark::State& state)
{
    std::ostringstream out;
    filledWorld().saveToStream(out);
    const std::string bytes = std::move(out).str();
    for (auto _ : state) {
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(World::loadFromStream(in));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(WorldLoadFullTenChunkFile)->Unit(benchmark::kMillisecond);

}  // namespace
