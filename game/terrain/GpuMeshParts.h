#pragma once

#include "engine/GpuMesh.h"

#include <vector>

namespace OmbrixDravlin::Game {

// One mesh cut into pieces that the device can take, drawn in order.
using GpuMeshParts = std::vector<VraEngine::Graphics::GpuMesh>;

} // namespace OmbrixDravlin::Game
