#include "runtime/SHA256.h"
#include "runtime/Sha256Compression.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t messageSize = 64u << 20;

const std::vector<std::uint8_t>& message()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> data(messageSize);
        std::uint32_t x = 2463534242u;
        for (auto& b : data) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b = static_cast<std::uint8_t>(x);
        }
        return data;
    }();
    return bytes;
}

void hashWithOurSha256(benchmark::State& state)
{
    const auto& data = message();
    System::Security::Cryptography::SHA256 sha;
    sha.Initialize();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sha.ComputeDigest(data));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// The fallback for processors without the SHA extensions; compression only.
void compressPortably(benchmark::State& state)
{
    const auto& data = message();
    std::uint32_t chainingValue[8] = {};
    for (auto _ : state) {
        System::Security::Cryptography::detail::compressSha256BlocksPortable(
            chainingValue, data.data(), data.size() / 64);
        benchmark::DoNotOptimize(chainingValue);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void hashWithOpenSsl(benchmark::State& state)
{
    const auto& data = message();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
            state.SkipWithError("OpenSSL SHA-256 failed");
            break;
        }
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

BENCHMARK(hashWithOurSha256)->Name("SHA256/ours/64MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(compressPortably)->Name("SHA256/ours-portable/64MiB")->Unit(benchmark::kMillisecond);
BENCHMARK(hashWithOpenSsl)->Name("SHA256/OpenSSL/64MiB")->Unit(benchmark::kMillisecond);

}  // namespace
