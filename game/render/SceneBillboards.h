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

// The frame's billboard batches, one mesh slot per batch index kept between
// frames, and the loose billboards of sprite sheet 1. Draws with the blend
// state the caller set and leaves depth and rasterizer as they were. At Ultra
// the batches draw one mesh per glow level through the particle program.
class SceneBillboards {
public:
    // The Ultra glow meshes go to `frameMeshes`, which must keep them until the frame is presented.
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, bool modelShaders,
        std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes);

    // A slot is replaced only by a later batch of its index that has quads,
    // so it can hold an older mesh that is not drawn.
    const std::vector<VraEngine::Graphics::GpuMesh>& BillboardMeshes() const { return billboardMeshes_; }
    const VraEngine::Graphics::GpuMesh& LooseBillboardMesh() const { return looseBillboardMesh_; }

private:
    static void DrawGlowLevels(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
        const SceneBillboardBatch& batch, Microsoft::Xna::Framework::Graphics::BasicEffect& effect,
        SceneShaders& shaders, std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes);
    void DrawLoose(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, bool shadersUsable);

    std::vector<VraEngine::Graphics::GpuMesh> billboardMeshes_;
    VraEngine::Graphics::GpuMesh looseBillboardMesh_;
};

} // namespace OmbrixDravlin::Game
