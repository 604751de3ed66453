#include "engine/GpuMemoryStatistics.h"

#include <atomic>

namespace VraEngine::Graphics {

namespace {
std::atomic<std::int64_t> liveMeshes{0};
std::atomic<std::int64_t> liveVertexBytes{0};
std::atomic<std::int64_t> liveIndexBytes{0};
}  // namespace

GpuMemoryStatistics CurrentGpuMemory()
{
    return {liveMeshes.load(), liveVertexBytes.load(), liveIndexBytes.load()};
}

namespace Detail {
void AdjustGpuMemory(std::int64_t meshes, std::int64_t vertexBytes, std::int64_t indexBytes)
{
    liveMeshes.fetch_add(meshes);
    liveVertexBytes.fetch_add(vertexBytes);
    liveIndexBytes.fetch_add(indexBytes);
}
}  // namespace Detail

}  // namespace VraEngine::Graphics
