#include "game/render/ShadowMapPass.h"

#include "engine/GpuMesh.h"
#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/DrawModelPart.h"
#include "game/render/ModelPartVisibility.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SceneShaders.h"
#include "game/render/SheetEffect.h"
#include "game/render/WorldRenderAssets.h"
#include "game/terrain/TerrainRenderer.h"
#include "runtime/Exception.h"
#include "runtime/TimeSpan.h"

#include <cmath>
#include <cstddef>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::VertexLayout;

using Casters = ShadowMapPass::Casters;

void AddSpriteCasters(Casters& casters, GraphicsDevice& device, const BasicEffect* effect,
    const std::vector<SceneQuad>& quads, const Vector3& axis)
{
    Texture2D* texture = effect != nullptr ? effect->getTextureProperty() : nullptr;
    if (texture == nullptr || quads.empty())
        return;
    const VertexLayout& layout = VertexLayout::PositionColorTexture();
    MeshBuilder builder(layout.Attributes());
    for (const SceneQuad& quad : quads)
        builder.AddBillboard(quad.position, quad.size, axis, Vector3(0.0f, 1.0f, 0.0f), quad.uv, Vector2(0.5f, 0.5f),
            0.0f);
    const std::size_t slot = casters.spriteTextures.size();
    if (casters.sprites.size() <= slot)
        casters.sprites.resize(slot + 1);
    UploadSceneMesh(device, casters.sprites[slot], builder.Mesh(), layout);
    casters.spriteTextures.push_back(texture);
}

void RefillCasters(Casters& casters, GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    casters.spriteTextures.clear();
    const Vector3 axis = ShadowMapPass::SpriteAxis(SceneShaders::SunDirection());
    for (const SceneBillboardBatch& batch : frame.billboardBatches)
        AddSpriteCasters(casters, device, SheetEffect(batch.sheet, assets), batch.quads, axis);
    AddSpriteCasters(casters, device, SheetEffect(1, assets), frame.looseBillboards, axis);

    casters.terrain = frame.drawTerrain && assets.terrain != nullptr && assets.terrainEffect != nullptr;
    if (casters.terrain) {
        const VertexLayout& layout = VertexLayout::PositionNormalTexture();
        MeshBuilder builder(layout.Attributes());
        for (const SceneCube& cube : frame.cubes)
            builder.AddBox(cube.centre - cube.size * 0.5f, cube.centre + cube.size * 0.5f, cube.faces);
        UploadSceneMesh(device, casters.cubes, builder.Mesh(), layout);
    }
}

void DrawTerrainCasters(
    GraphicsDevice& device, const WorldRenderAssets& assets, SceneShaders& shaders, const Casters& casters)
{
    ShaderEffect& solid = *shaders.ShadowSolid();
    ShaderEffect& cutout = *shaders.ShadowCutout();
    // The tile sheet, for the alpha-tested blocks.
    if (Texture2D* tiles = assets.terrainEffect->getTextureProperty())
        cutout.SetTexture(0, *tiles);
    solid.setWorldProperty(Matrix::getIdentityProperty());
    cutout.setWorldProperty(Matrix::getIdentityProperty());
    assets.terrain->DrawShadowCasters(device, solid, cutout);
    if (casters.cubes.IsDrawable())
        casters.cubes.Draw(device, solid);
}

void DrawModelCaster(GraphicsDevice& device, const SceneFrame& frame, SceneShaders& shaders,
    std::vector<Matrix>& bones, const SceneModel& model, float reach)
{
    if (model.model == nullptr || model.translucent
        || Vector3::DistanceSquared(model.world.getTranslationProperty(), frame.cameraTarget) > reach * reach)
        return;
    try {
        model.model->ComputeBoneTransformsEXT(
            model.clip, System::TimeSpan::FromSeconds(model.clipTime), model.loop, bones);
    } catch (const System::Exception&) {
        // A clip the model lacks, or a time out of range: this model casts no shadow.
        return;
    }
    ShaderEffect* caster = shaders.SkinnedCaster(bones, model.world);
    if (caster == nullptr)
        return;
    for (const auto& part : model.model->Parts) {
        if (part.MeshPart == nullptr || !PartShown(model, part.Name))
            continue;
        caster->Apply();
        DrawModelPart(device, *part.MeshPart);
    }
}

// False when the cascade's map could not be opened. The casters are refilled
// once the first map is open, and serve both cascades.
bool DrawCascade(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, std::vector<Matrix>& bones, Casters& casters, bool& castersFilled, int cascade)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    shaders.BeginShadowPass(device, frame, cascade);
    if (!shaders.InShadowPass())
        return false;
    if (!castersFilled) {
        RefillCasters(casters, device, frame, assets);
        castersFilled = true;
    }
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    // Both faces of every caster write depth.
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    if (casters.terrain)
        DrawTerrainCasters(device, assets, shaders, casters);
    ShaderEffect& cutout = *shaders.ShadowCutout();
    for (std::size_t i = 0; i < casters.spriteTextures.size(); ++i) {
        cutout.SetTexture(0, *casters.spriteTextures[i]);
        casters.sprites[i].Draw(device, cutout);
    }
    if (assets.modelEffect == nullptr)
        return true;
    const float reach = cascade == 0 ? ShadowMapPass::NearModelReach : ShadowMapPass::FarModelReach;
    for (const std::vector<SceneModel>* list : {&frame.models, &frame.objectModels, &frame.lateModels}) {
        for (const SceneModel& model : *list)
            DrawModelCaster(device, frame, shaders, bones, model, reach);
    }
    return true;
}

} // namespace

Vector3 ShadowMapPass::SpriteAxis(const Vector3& sun)
{
    const Vector3 axis(-sun.Z, 0.0f, sun.X);
    const float length = std::sqrt(axis.X * axis.X + axis.Z * axis.Z);
    return length > 0.001f ? axis / length : Vector3(1.0f, 0.0f, 0.0f);
}

void ShadowMapPass::Render(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, std::vector<Matrix>& bones)
{
    if (!frame.hasWorld || !frame.shadowsOn || !shaders.Prepare(device)) {
        // Both maps are drawn afresh on the next shadow frame.
        shaders.ClearShadows();
        return;
    }
    bool drawFar = true;
    if (!frame.shadowCameraCut) {
        const std::uint32_t n = shadowFrameCounter_++;
        if (n % 3 != 0)
            drawFar = !shaders.ShadowMapsValid();
    }
    bool castersFilled = false;
    for (int cascade = 0; cascade < (drawFar ? 2 : 1); ++cascade) {
        if (!DrawCascade(device, frame, assets, shaders, bones, casters_, castersFilled, cascade))
            break;
    }
    shaders.EndShadowPass(device);
    device.setRasterizerStateProperty(Microsoft::Xna::Framework::Graphics::RasterizerState::CullCounterClockwise);
}

} // namespace OmbrixDravlin::Game
