#pragma once

#include "engine/GpuMesh.h"

#include <vector>

namespace OmbrixDravlin::Game {

// The parts of one mesh readied for the device off the device's thread, in draw order.
using PreparedMeshParts = std::vector<VraEngine::Graphics::GpuMesh::PreparedUpload>;

} // namespace OmbrixDravlin::Game
