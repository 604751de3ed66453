#pragma once

#include "game/terrain/GpuMeshParts.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace OmbrixDravlin::Game {

// The GPU meshes and counters of one render chunk; a null part draws nothing.
struct ChunkSlot {
    std::chrono::steady_clock::time_point builtAt{}; // last upload
    std::unique_ptr<GpuMeshParts> opaque;
    std::unique_ptr<GpuMeshParts> transparent;
    std::unique_ptr<GpuMeshParts> cutout;
    std::unique_ptr<GpuMeshParts> grass;
    std::int32_t blockCount = 0;
    std::int32_t raggedBrickCount = 0;
    std::array<double, 3> positionSum{};

    bool HasGeometry() const { return opaque || transparent || cutout || grass; }
};

} // namespace OmbrixDravlin::Game
