#pragma once

#include "engine/GpuMesh.h"
#include "game/render/OnceNotice.h"

#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

struct SceneDecal;
struct SceneFrame;
struct WorldRenderAssets;

// Textured quads lying on surfaces: the sided decals, the sheet decal mesh,
// and the decals and overlay decals seen from both sides.
class SceneDecals {
public:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;

    SceneDecals();
    SceneDecals(const SceneDecals&) = delete;
    SceneDecals& operator=(const SceneDecals&) = delete;
    ~SceneDecals();

    // Made on first use: texturing on, vertex colours off.
    BasicEffect& DecalEffect(GraphicsDevice& device);
    BasicEffect* DecalEffectIfMade() const { return decalEffect_.get(); }

    void Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);

private:
    BasicEffect& DecalEffectFor(GraphicsDevice& device, const SceneFrame& frame);
    void DrawDecals(GraphicsDevice& device, BasicEffect& effect, const std::vector<SceneDecal>& decals);
    void DrawSheetDecalMesh(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);

    std::unique_ptr<BasicEffect> decalEffect_;
    // Refilled for every decal and frame, so that steady frames make no buffers.
    VraEngine::Graphics::GpuMesh decalMesh_;
    VraEngine::Graphics::GpuMesh sheetDecalMesh_;
    // Logged once until a sheet decal mesh uploads again.
    OnceNotice sheetMeshNotice_;
};

} // namespace OmbrixDravlin::Game
