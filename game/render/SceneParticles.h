#pragma once

#include "engine/GpuMesh.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneBillboardBatch;
struct SceneFrame;
struct WorldRenderAssets;

// The frame's particle batches as coloured quads through their sprite sheet's
// effect, tested against depth without writing it, with the blend state the
// caller set. One mesh slot per batch index, never shrunk. At Ultra a batch
// draws one mesh per glow level through the particle program instead.
class SceneParticles {
public:
    // Leaves depth Default when there was any batch. The Ultra glow meshes go
    // to `frameMeshes`, which must keep them until the frame is presented.
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes);

    const std::vector<VraEngine::Graphics::GpuMesh>& ParticleMeshes() const { return particleMeshes_; }

private:
    static void DrawGlowLevels(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
        const SceneBillboardBatch& batch, Microsoft::Xna::Framework::Graphics::BasicEffect& effect,
        SceneShaders& shaders, std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes);

    std::vector<VraEngine::Graphics::GpuMesh> particleMeshes_;
};

} // namespace OmbrixDravlin::Game
