#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// Live GPU memory of all uploaded meshes of the process.
struct GpuMemoryStatistics {
    std::int64_t meshes = 0;
    std::int64_t vertexBytes = 0;
    std::int64_t indexBytes = 0;
};

// Each counter is read atomically; the three together are not one snapshot.
GpuMemoryStatistics CurrentGpuMemory();

namespace Detail {
void AdjustGpuMemory(std::int64_t meshes, std::int64_t vertexBytes, std::int64_t indexBytes);
}  // namespace Detail

}  // namespace VraEngine::Graphics
