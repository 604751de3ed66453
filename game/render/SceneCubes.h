#pragma once

#include "engine/GpuMesh.h"

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;
struct WorldRenderAssets;

// The frame's static cubes as one batch, and each moving cube on its own
// world matrix, with the cube effect or the lit scene program.
class SceneCubes {
public:
    // Sets no blend, depth or rasterizer state.
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, bool modelShaders);

    // The latest frame's batch that held any cube.
    const VraEngine::Graphics::GpuMesh& CubeMesh() const { return cubeMesh_; }

private:
    VraEngine::Graphics::GpuMesh cubeMesh_;
    // Refilled for each moving cube.
    VraEngine::Graphics::GpuMesh movingCubeMesh_;
};

} // namespace OmbrixDravlin::Game
