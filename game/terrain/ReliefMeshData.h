#pragma once

#include "engine/MeshData.h"

namespace OmbrixDravlin::Game {

// One relief build: positions, normals and first texture coordinates only.
struct ReliefMeshData {
    VraEngine::Graphics::MeshData opaque; // cells drawn lit
    VraEngine::Graphics::MeshData cutout; // cells drawn alpha-tested
};

} // namespace OmbrixDravlin::Game
