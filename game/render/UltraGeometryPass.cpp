#include "game/render/UltraGeometryPass.h"

#include "engine/GpuMesh.h"
#include "engine/GpuMeshOptions.h"
#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/DrawModelPart.h"
#include "game/render/ModelPartVisibility.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneShaders.h"
#include "game/render/UltraSceneAssets.h"
#include "game/render/WorldRenderAssets.h"
#include "game/terrain/TerrainRenderer.h"
#include "runtime/TimeSpan.h"

#include <exception>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;

void ApplyProgram(ShaderEffect& program)
{
    for (auto* pass : program.getCurrentTechniqueProperty()->getPassesProperty())
        pass->Apply();
}

} // namespace

UltraGeometryPass::UltraGeometryPass(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, std::vector<Matrix>& bones, SmoothPartDrawer smoothParts)
    : device_(device), frame_(frame), assets_(assets), shaders_(shaders), bones_(bones),
      smoothParts_(std::move(smoothParts))
{
}

bool UltraGeometryPass::Draw()
{
    using namespace Microsoft::Xna::Framework::Graphics;
    if (!frame_.hasWorld || !frame_.ultraOn || !shaders_.BeginGeometry(device_, frame_))
        return false;
    device_.setBlendStateProperty(BlendState::Opaque);
    device_.setDepthStencilStateProperty(DepthStencilState::Default);
    device_.setRasterizerStateProperty(RasterizerState::CullNone);
    if (frame_.drawTerrain && assets_.terrain != nullptr && assets_.terrainEffect != nullptr) {
        DrawTerrain();
        DrawCubes();
        DrawWater();
    }
    if (assets_.modelEffect != nullptr) {
        DrawModels(frame_.models);
        DrawModels(frame_.objectModels);
    }
    device_.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    return true;
}

// Without a surface map the terrain draws as shadow casters do: reflection weight 0.
void UltraGeometryPass::DrawTerrain()
{
    ShaderEffect& cutout = *shaders_.GeometryCutout();
    if (auto* atlas = assets_.terrainEffect->getTextureProperty())
        cutout.SetTexture(0, *atlas);
    const UltraSceneAssets* ultra = assets_.ultraAssets;
    if (ultra == nullptr || ultra->terrainSurfaceMap == nullptr) {
        assets_.terrain->DrawShadowCasters(device_, *shaders_.GeometrySolid(), cutout);
        return;
    }
    ShaderEffect& withColour = *shaders_.GeometryTerrain();
    ShaderEffect& plain = *shaders_.GeometryRelief();
    withColour.SetTexture(SceneShaders::SurfaceMapUnit, *ultra->terrainSurfaceMap);
    plain.SetTexture(SceneShaders::SurfaceMapUnit, *ultra->terrainSurfaceMap);
    device_.getSamplerStatesProperty()(
        SceneShaders::SurfaceMapUnit, Microsoft::Xna::Framework::Graphics::SamplerState::LinearWrap);
    assets_.terrain->DrawGeometryPass(device_, withColour, plain, cutout);
}

void UltraGeometryPass::DrawCubes()
{
    using namespace VraEngine::Graphics;
    MeshBuilder builder(AttributeBit(VertexAttribute::Position) | AttributeBit(VertexAttribute::Normal)
        | AttributeBit(VertexAttribute::TexCoord0));
    for (const SceneCube& cube : frame_.cubes)
        builder.AddBox(cube.centre - cube.size * 0.5f, cube.centre + cube.size * 0.5f, cube.faces);
    if (builder.Mesh().indices.size() < 3)
        return;
    const GpuMesh mesh
        = GpuMesh::Upload(device_, builder.Mesh(), VertexLayout::PositionNormalTexture(), GpuMeshOptions{});
    mesh.Draw(device_, *shaders_.GeometrySolid());
}

// Without its own program water takes the solid one: flat normals, but still its weight.
void UltraGeometryPass::DrawWater()
{
    ShaderEffect& water = shaders_.GeometryWater() != nullptr ? *shaders_.GeometryWater() : *shaders_.GeometrySolid();
    water.SetUniformFloat("uReflect", WaterReflection);
    assets_.terrain->DrawWater(device_, water);
    water.SetUniformFloat("uReflect", 0.0f);
}

void UltraGeometryPass::DrawModels(const std::vector<SceneModel>& models)
{
    for (const SceneModel& model : models) {
        if (model.model == nullptr || model.translucent)
            continue;
        const Vector3 offset = model.world.getTranslationProperty() - frame_.cameraPosition;
        if (offset.LengthSquared() > ModelReach * ModelReach)
            continue;
        DrawModel(model);
    }
}

void UltraGeometryPass::DrawModel(const SceneModel& model)
{
    try {
        model.model->ComputeBoneTransformsEXT(
            model.clip, System::TimeSpan::FromSeconds(model.clipTime), model.loop, bones_);
    } catch (const std::exception&) {
        // A model whose clip cannot be posed is left out of the target, as one with too many bones is.
        return;
    }
    ShaderEffect* program = shaders_.SkinnedGeometry(bones_, model.world);
    if (program == nullptr)
        return;
    for (const auto& part : model.model->Parts) {
        if (part.MeshPart == nullptr || !PartShown(model, part.Name))
            continue;
        ApplyProgram(*program);
        if (!smoothParts_ || !smoothParts_(device_, *part.MeshPart))
            DrawModelPart(device_, *part.MeshPart);
    }
}

} // namespace OmbrixDravlin::Game
