#pragma once

#include "engine/GpuMesh.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;
struct WorldRenderAssets;

// The frame's billboard batches, one mesh slot per batch index kept between
// frames, and the loose billboards of sprite sheet 1. Draws with the blend
// state the caller set and leaves depth and rasterizer as they were.
class SceneBillboards {
public:
    void Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, bool modelShaders);

    // A slot is replaced only by a later batch of its index that has quads,
    // so it can hold an older mesh that is not drawn.
    const std::vector<VraEngine::Graphics::GpuMesh>& BillboardMeshes() const { return billboardMeshes_; }
    const VraEngine::Graphics::GpuMesh& LooseBillboardMesh() const { return looseBillboardMesh_; }

private:
    void DrawLoose(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
        const WorldRenderAssets& assets, SceneShaders& shaders, bool shadersUsable);

    std::vector<VraEngine::Graphics::GpuMesh> billboardMeshes_;
    VraEngine::Graphics::GpuMesh looseBillboardMesh_;
};

} // namespace OmbrixDravlin::Game
