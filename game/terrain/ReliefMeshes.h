#pragma once

#include "game/terrain/GpuMeshParts.h"

#include <memory>

namespace OmbrixDravlin::Game {

// The uploaded relief of one relief chunk; a part is null when its mesh had
// no triangles. Present even with both null, so the chunk is not rebuilt.
struct ReliefMeshes {
    std::unique_ptr<GpuMeshParts> lit;
    std::unique_ptr<GpuMeshParts> baked; // baked-lit layout
};

} // namespace OmbrixDravlin::Game
