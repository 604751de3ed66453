#pragma once

#include "engine/GpuMesh.h"
#include "framework/math/Matrix.h"
#include "game/render/OnceNotice.h"
#include "game/render/SceneShaders.h"
#include "game/render/SmoothPartCache.h"
#include "game/render/SurfaceShaders.h"
#include "game/render/WorldEffects.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
class GraphicsDevice;
class SkinnedEffect;
class Texture2D;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class TerrainRenderer;
struct SceneFrame;
struct SceneModel;
struct TerrainShading;
struct UltraSceneAssets;
struct WorldRenderAssets;

// Draws one frame's scene snapshot into the current render target: the sky
// backdrop, the terrain passes with the models between them, and the
// billboards. The GLSL paths are taken only when the frame asks for them and
// the programs are ready; otherwise the stock effects of the assets draw.
// Nothing is thrown to the frame: a missing asset skips its draws, and a
// camera or model that cannot be drawn is skipped and reported once.
class WorldRenderer {
public:
    using BasicEffect = Microsoft::Xna::Framework::Graphics::BasicEffect;
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using SkinnedEffect = Microsoft::Xna::Framework::Graphics::SkinnedEffect;
    using AfterTerrain = std::function<void(GraphicsDevice&)>;

    WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    // `afterTerrain` runs once, after the transparent terrain; it may be empty.
    // The caller restores its own states afterwards.
    void Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        const AfterTerrain& afterTerrain);
    void DrawTerrainPass(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        const AfterTerrain& afterTerrain);
    // `effect` draws the model when the scene programs do not.
    void DrawModel(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect, const SceneModel& model);
    // A translucent red layer over the model's shown parts, drawn with `effect` as loaded for the model.
    void DrawSelectionOverlay(GraphicsDevice& device, SkinnedEffect& effect, const SceneModel& model);
    void ApplyFog(const SceneFrame& frame, const WorldRenderAssets& assets);
    void DrawBackground(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);
    // Ultra's geometry pass into the target the finishing pass has bound; false,
    // drawing nothing, when the frame is not an Ultra world frame with a finite
    // camera or the programs are unavailable.
    bool DrawGeometry(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);
    // Before the world pass, at the levels with sun shadows.
    void RenderShadowMap(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);
    // After the post-process, before the 2-D overlay.
    void DrawAids(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets);
    // True when the part's smoothed copy was drawn in its place.
    bool DrawSmoothPart(GraphicsDevice& device, const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part);

    // The game zeroes these before each Draw and adds them to its own statistics after it.
    void ResetModelCounters();
    std::uint64_t ModelsDrawn() const { return modelsDrawn_; }
    std::uint64_t ModelTriangles() const { return modelTriangles_; }
    std::uint64_t ModelsCulled() const { return modelsCulled_; }

    // As the last terrain pass decided them; false before the first.
    bool SceneShadersReady() const { return sceneShadersReady_; }
    bool ModelShaders() const { return modelShaders_; }
    SceneShaders& Scene() { return sceneShaders_; }
    SurfaceShaders& Surface() { return surfaceShaders_; }
    WorldEffects& Effects() { return effects_; }

private:
    using Matrix = Microsoft::Xna::Framework::Matrix;

    bool CameraDrawable(const SceneFrame& frame);
    bool OutsideView(const SceneFrame& frame, const SceneModel& model) const;
    bool ComputeBones(const SceneModel& model);
    void DrawModelShaded(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect,
        const SceneModel& model);
    void DrawModelStock(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect,
        const SceneModel& model);
    void LoadStockEffect(SkinnedEffect& effect, const SceneFrame& frame, const SceneModel& model) const;
    TerrainShading ChooseTerrainShading(GraphicsDevice& device, const SceneFrame& frame, BasicEffect& terrainEffect,
        const UltraSceneAssets* ultraAssets);
    void UpdateRelief(GraphicsDevice& device, const SceneFrame& frame, TerrainRenderer& terrain);
    void DrawGrass(GraphicsDevice& device, const SceneFrame& frame, const TerrainRenderer& terrain, BasicEffect& grass);
    void DrawModelLists(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect);
    void DrawLateModels(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect);
    void EnsureSelectionTexture(GraphicsDevice& device);
    void DrawPartOf(GraphicsDevice& device, const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part);

    VraEngine::Graphics::GpuMesh skyMesh_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::Texture2D> selectionTexture_;
    std::vector<Matrix> boneTransforms_;
    SurfaceShaders surfaceShaders_;
    SceneShaders sceneShaders_;
    WorldEffects effects_;
    SmoothPartCache smoothParts_;
    bool sceneShadersReady_ = false;
    bool modelShaders_ = false;
    std::uint64_t modelsDrawn_ = 0;
    std::uint64_t modelTriangles_ = 0;
    std::uint64_t modelsCulled_ = 0;
    OnceNotice cameraNotice_;
    OnceNotice skyNotice_;
    OnceNotice modelNotice_;
};

} // namespace OmbrixDravlin::Game
