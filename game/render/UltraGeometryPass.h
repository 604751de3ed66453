#pragma once

#include "framework/math/Matrix.h"

#include <functional>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class ModelMeshPart;
class ShaderEffect;
} // namespace Microsoft::Xna::Framework::Graphics

namespace OmbrixDravlin::Game {

class SceneShaders;
struct SceneFrame;
struct SceneModel;
struct WorldRenderAssets;

// The Ultra geometry pass of one frame: terrain, cubes, water and skinned
// models write their view-space normal, view depth and reflection weight into
// the target the finishing pass has bound.
class UltraGeometryPass {
public:
    using GraphicsDevice = Microsoft::Xna::Framework::Graphics::GraphicsDevice;
    using Matrix = Microsoft::Xna::Framework::Matrix;
    using ModelMeshPart = Microsoft::Xna::Framework::Graphics::ModelMeshPart;
    // Draws a part's smoother copy with the applied pass; false when the caller must draw the part itself.
    using SmoothPartDrawer = std::function<bool(GraphicsDevice&, const ModelMeshPart&)>;

    // Models farther than this from the camera stay out of the pass.
    static constexpr float ModelReach = 150.0f;
    static constexpr float WaterReflection = 0.85f;

    // bones is scratch space for the models' palettes; smoothParts may be empty.
    UltraGeometryPass(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
        SceneShaders& shaders, std::vector<Matrix>& bones, SmoothPartDrawer smoothParts = {});

    // False, drawing nothing, without a world, off Ultra or without both program sets.
    bool Draw();

private:
    void DrawTerrain();
    void DrawCubes();
    void DrawWater();
    void DrawModels(const std::vector<SceneModel>& models);
    void DrawModel(const SceneModel& model);

    GraphicsDevice& device_;
    const SceneFrame& frame_;
    const WorldRenderAssets& assets_;
    SceneShaders& shaders_;
    std::vector<Matrix>& bones_;
    SmoothPartDrawer smoothParts_;
};

} // namespace OmbrixDravlin::Game
