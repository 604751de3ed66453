#pragma once

#include "engine/GpuMesh.h"
#include "framework/math/Matrix.h"
#include "game/render/BlobShadows.h"
#include "game/render/DebugAids.h"
#include "game/render/SceneBillboards.h"
#include "game/render/SceneCubes.h"
#include "game/render/SceneDecals.h"
#include "game/render/SceneParticles.h"
#include "game/render/ShadowMapPass.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;
struct WorldRenderAssets;

// The world renderer's passes around its terrain and models: the shadow map,
// blob shadows, cubes, decals, billboards, particles and the debug aids, with
// the meshes and effects they keep between frames. The world renderer lends
// its scene programs and says whether the models go through them this frame.
class WorldEffects {
public:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using Matrix = Microsoft::Xna::Framework::Matrix;

    WorldEffects();
    WorldEffects(const WorldEffects&) = delete;
    WorldEffects& operator=(const WorldEffects&) = delete;
    ~WorldEffects();

    // Before the world pass; `bones` is the renderer's scratch bone palette.
    void RenderShadowMap(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        SceneShaders& shaders, std::vector<Matrix>& bones);
    // After the opaque terrain, when the frame's effects are on.
    void DrawShadows(GraphicsDevice& device, const SceneFrame& frame, const SceneShaders& shaders);
    void DrawCubes(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        SceneShaders& shaders, bool modelShaders);
    void DrawDecals(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);
    // Frees the meshes the previous frame kept until it was presented.
    void DrawBillboards(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        SceneShaders& shaders, bool modelShaders);
    // After the billboards, whose pass begins the frame's list of kept meshes.
    void DrawParticles(
        GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets, SceneShaders& shaders);
    // After the post-process, before the 2-D overlay.
    void DrawAids(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);

    BasicEffect& DecalEffect(GraphicsDevice& device) { return decals_.DecalEffect(device); }
    // The world pass's fog reaches the decal effect once it exists.
    BasicEffect* DecalEffectIfMade() const { return decals_.DecalEffectIfMade(); }

    const SceneCubes& Cubes() const { return cubes_; }
    const SceneBillboards& Billboards() const { return billboards_; }
    const BlobShadows& Blobs() const { return blobs_; }
    const SceneParticles& Particles() const { return particles_; }
    const ShadowMapPass& ShadowMap() const { return shadowMap_; }
    const DebugAids& Aids() const { return aids_; }
    std::size_t FrameMeshCount() const { return frameMeshes_.size(); }

private:
    SceneCubes cubes_;
    SceneBillboards billboards_;
    SceneDecals decals_;
    BlobShadows blobs_;
    SceneParticles particles_;
    // Meshes the GPU may read until the frame is presented.
    std::vector<VraEngine::Graphics::GpuMesh> frameMeshes_;
    ShadowMapPass shadowMap_;
    DebugAids aids_;
};

} // namespace OmbrixDravlin::Game
