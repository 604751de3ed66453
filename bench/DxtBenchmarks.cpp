#include "framework/graphics/DxtUtil.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using VRA::Internal::Graphics::DxtEndpointExpansion;
using VRA::Internal::Graphics::DxtUtil;

constexpr int kDxtEdge = 2048;

// Pseudo-random blocks: every palette rule and index pattern comes up.
std::vector<std::uint8_t> RandomBlocks(std::size_t blockBytes)
{
    const std::size_t blocks = static_cast<std::size_t>(kDxtEdge / 4) * (kDxtEdge / 4);
    std::vector<std::uint8_t> data(blocks * blockBytes);
    std::uint32_t x = 88172645u;
    for (auto& b : data) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return data;
}

template <auto Decompress>
void DecompressImage(benchmark::State& state, std::size_t blockBytes, DxtEndpointExpansion mode)
{
    const std::vector<std::uint8_t> data = RandomBlocks(blockBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decompress(data.data(), data.size(), kDxtEdge, kDxtEdge, mode));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["texels/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kDxtEdge * kDxtEdge,
                                                    benchmark::Counter::kIsRate);
}

void Dxt1Default(benchmark::State& state)
{
    DecompressImage<&DxtUtil::DecompressDxt1>(state, 8, DxtEndpointExpansion::Default);
}

void Dxt5Default(benchmark::State& state)
{
    DecompressImage<&DxtUtil::DecompressDxt5>(state, 16, DxtEndpointExpansion::Default);
}

void Dxt1Exact(benchmark::State& state)
{
    DecompressImage<&DxtUtil::DecompressDxt1>(state, 8, DxtEndpointExpansion::Exact);
}

void Dxt5Exact(benchmark::State& state)
{
    DecompressImage<&DxtUtil::DecompressDxt5>(state, 16, DxtEndpointExpansion::Exact);
}

}  // namespace

BENCHMARK(Dxt1Default)->Unit(benchmark::kMillisecond);
BENCHMARK(Dxt5Default)->Unit(benchmark::kMillisecond);
BENCHMARK(Dxt1Exact)->Unit(benchmark::kMillisecond);
BENCHMARK(Dxt5Exact)->Unit(benchmark::kMillisecond);
