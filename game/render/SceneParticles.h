#pragma once

#include "engine/GpuMesh.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

namespace OmbrixDravlin::Game {

struct SceneFrame;
struct WorldRenderAssets;

// The frame's particle batches as coloured quads through their sprite sheet's
// effect, tested against depth without writing it, with the blend state the
// caller set. One mesh slot per batch index, never shrunk.
class SceneParticles {
public:
    // Leaves depth Default when there was any batch.
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets);

    const std::vector<VraEngine::Graphics::GpuMesh>& ParticleMeshes() const { return particleMeshes_; }

private:
    std::vector<VraEngine::Graphics::GpuMesh> particleMeshes_;
};

} // namespace OmbrixDravlin::Game
