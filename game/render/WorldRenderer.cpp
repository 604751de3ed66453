#include "game/render/WorldRenderer.h"

#include "engine/Finite.h"
#include "engine/GpuMeshOptions.h"
#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectFog.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/RasterizerState.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SkinnedModelEXT.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Color.h"
#include "runtime/TimeSpan.h"
#include "game/render/DrawModelPart.h"
#include "game/render/ModelPartChoice.h"
#include "game/render/ModelPartVisibility.h"
#include "game/render/ReliefGiSwitch.h"
#include "game/render/ReliefTimingLine.h"
#include "game/render/SceneFrame.h"
#include "game/render/SkyBackdrop.h"
#include "game/render/UltraGeometryPass.h"
#include "game/render/WorldRenderAssets.h"
#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/TerrainShading.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

namespace OmbrixDravlin::Game {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::BoundingFrustum;
using Microsoft::Xna::Framework::BoundingSphere;
using Microsoft::Xna::Framework::ContainmentType;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;

namespace {

void SetWorldFog(IEffectFog& effect, const SceneFrame& frame)
{
    effect.setFogEnabledProperty(frame.effectsOn);
    if (!frame.effectsOn)
        return;
    effect.setFogColorProperty(frame.fogColour);
    effect.setFogStartProperty(frame.fogStart);
    effect.setFogEndProperty(frame.fogEnd);
}

void LoadCameraOf(IEffectMatrices& effect, const SceneFrame& frame)
{
    effect.setWorldProperty(Matrix::getIdentityProperty());
    effect.setViewProperty(frame.view);
    effect.setProjectionProperty(frame.projection);
}

void SetCulling(GraphicsDevice& device, const SceneModel& model)
{
    device.setRasterizerStateProperty(
        model.cullMode == 1 ? RasterizerState::CullClockwise : RasterizerState::CullCounterClockwise);
}

void BeginTranslucent(GraphicsDevice& device, const SceneModel& model)
{
    if (!model.translucent)
        return;
    device.setBlendStateProperty(BlendState::AlphaBlend);
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
}

void EndTranslucent(GraphicsDevice& device, const SceneModel& model)
{
    if (!model.translucent)
        return;
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
}

} // namespace

WorldRenderer::WorldRenderer() = default;

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    const AfterTerrain& afterTerrain)
{
    if (!frame.hasWorld || !CameraDrawable(frame))
        return;
    ApplyFog(frame, assets);
    DrawBackground(device, frame, assets);
    if (frame.drawTerrain && assets.terrain != nullptr && assets.terrainEffect != nullptr)
        DrawTerrainPass(device, frame, assets, afterTerrain);
    device.setBlendStateProperty(BlendState::NonPremultiplied);
    effects_.DrawBillboards(device, frame, assets, sceneShaders_, modelShaders_);
    if (frame.effectsOn)
        effects_.DrawParticles(device, frame, assets, sceneShaders_);
}

bool WorldRenderer::CameraDrawable(const SceneFrame& frame)
{
    if (VraEngine::Graphics::IsFinite(frame.view) && VraEngine::Graphics::IsFinite(frame.projection))
        return true;
    cameraNotice_.Write("world not drawn while the camera's view or projection is not finite.");
    return false;
}

bool WorldRenderer::DrawGeometry(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    // A geometry target from a camera that is not finite would only feed NaN to the finishing pass.
    if (!frame.hasWorld || !frame.ultraOn || !CameraDrawable(frame))
        return false;
    UltraGeometryPass pass(device, frame, assets, sceneShaders_, boneTransforms_,
        [this](GraphicsDevice& target, const ModelMeshPart& part) { return DrawSmoothPart(target, part); });
    return pass.Draw();
}

void WorldRenderer::RenderShadowMap(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    effects_.RenderShadowMap(device, frame, assets, sceneShaders_, boneTransforms_);
}

void WorldRenderer::DrawAids(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    effects_.DrawAids(device, frame, assets);
}

bool WorldRenderer::DrawSmoothPart(GraphicsDevice& device, const ModelMeshPart& part)
{
    return smoothParts_.Draw(device, part);
}

// Ultra draws the parts smoothed where it can.
void WorldRenderer::DrawPartOf(GraphicsDevice& device, const ModelMeshPart& part)
{
    if (sceneShaders_.UltraActive() && DrawSmoothPart(device, part))
        return;
    DrawModelPart(device, part);
}

void WorldRenderer::ApplyFog(const SceneFrame& frame, const WorldRenderAssets& assets)
{
    for (BasicEffect* effect : {assets.terrainEffect, assets.grassEffect, assets.cubeEffect}) {
        if (effect != nullptr)
            SetWorldFog(*effect, frame);
    }
    if (assets.modelEffect != nullptr)
        SetWorldFog(*assets.modelEffect, frame);
    for (BasicEffect* effect : assets.sheetEffects) {
        if (effect != nullptr)
            SetWorldFog(*effect, frame);
    }
    if (BasicEffect* decals = effects_.DecalEffectIfMade())
        SetWorldFog(*decals, frame);
}

void WorldRenderer::DrawBackground(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    if (assets.skyEffect == nullptr)
        return;
    const std::optional<SkyQuad> quad = SkyBackdrop(frame);
    if (!quad) {
        skyNotice_.Write("no sky backdrop while the camera gives no finite view (aspect ratio " +
            std::to_string(frame.aspectRatio) + ", field of view " + std::to_string(frame.fieldOfView) + ").");
        return;
    }
    using VraEngine::Graphics::AttributeBit;
    using VraEngine::Graphics::VertexAttribute;
    VraEngine::Graphics::MeshBuilder builder(
        AttributeBit(VertexAttribute::Position) | AttributeBit(VertexAttribute::TexCoord0));
    builder.AddBillboard(quad->centre, quad->size, quad->right, quad->up, quad->uv,
        Microsoft::Xna::Framework::Vector2(0.5f, 0.5f), 0.0f);
    skyMesh_.Reupload(device, builder.Mesh(), VraEngine::Graphics::VertexLayout::PositionTexture(),
        VraEngine::Graphics::GpuMeshOptions{});

    BasicEffect& sky = *assets.skyEffect;
    LoadCameraOf(sky, frame);
    device.getSamplerStatesProperty()(0, SamplerState::LinearWrap);
    skyMesh_.Draw(device, sky);
}

void WorldRenderer::DrawTerrainPass(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    const AfterTerrain& afterTerrain)
{
    if (assets.terrain == nullptr || assets.terrainEffect == nullptr)
        return;
    TerrainRenderer& terrain = *assets.terrain;
    BasicEffect& terrainEffect = *assets.terrainEffect;
    const UltraSceneAssets* ultraAssets = frame.ultraOn ? assets.ultraAssets : nullptr;
    LoadCameraOf(terrainEffect, frame);
    const TerrainShading shading = ChooseTerrainShading(device, frame, terrainEffect, ultraAssets);

    UpdateRelief(device, frame, terrain);
    terrain.DrawOpaque(device, terrainEffect, &shading);
    if (frame.effectsOn)
        effects_.DrawShadows(device, frame, sceneShaders_);
    effects_.DrawCubes(device, frame, assets, sceneShaders_, modelShaders_);
    if (assets.grassEffect != nullptr)
        DrawGrass(device, frame, terrain, *assets.grassEffect);
    if (assets.modelEffect != nullptr)
        DrawModelLists(device, frame, *assets.modelEffect);
    effects_.DrawDecals(device, frame, assets);
    if (assets.modelEffect != nullptr)
        DrawLateModels(device, frame, *assets.modelEffect);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);

    if (shading.water != nullptr)
        surfaceShaders_.BindTextures(terrainEffect, ultraAssets);
    terrain.DrawTransparent(device, terrainEffect, &shading);
    if (afterTerrain)
        afterTerrain(device);
}

TerrainShading WorldRenderer::ChooseTerrainShading(GraphicsDevice& device, const SceneFrame& frame,
    BasicEffect& terrainEffect, const UltraSceneAssets* ultraAssets)
{
    TerrainShading shading;
    if (frame.surfaceShadersOn && surfaceShaders_.Prepare(device)) {
        surfaceShaders_.Update(device, terrainEffect, frame, ultraAssets);
        shading.lava = surfaceShaders_.Lava();
        shading.water = surfaceShaders_.Water();
    }

    const bool sceneShadersWanted = frame.sceneShadersOn || frame.shadowsOn || frame.pointLightsOn;
    sceneShadersReady_ = sceneShadersWanted && sceneShaders_.Prepare(device);
    modelShaders_ = sceneShadersReady_ && (frame.shadowsOn || frame.pointLightsOn);
    if (sceneShadersReady_) {
        sceneShaders_.SetFrame(device, frame, terrainEffect, ultraAssets);
        const bool ultra = sceneShaders_.UltraActive();
        shading.terrain = ultra ? sceneShaders_.UltraTerrain() : sceneShaders_.Terrain();
        shading.relief = ultra ? sceneShaders_.UltraRelief() : sceneShaders_.Relief();
        shading.cutout = sceneShaders_.Cutout();
        if (ultra && ReliefGiOn())
            shading.reliefGi = [this](Texture2D* texture, const Vector3& corner) {
                sceneShaders_.SetReliefGi(texture, corner);
            };
    }
    return shading;
}

void WorldRenderer::DrawGrass(GraphicsDevice& device, const SceneFrame& frame, const TerrainRenderer& terrain,
    BasicEffect& grass)
{
    LoadCameraOf(grass, frame);
    ShaderEffect* lit =
        modelShaders_ ? sceneShaders_.LitWith(grass.getTextureProperty(), Matrix::getIdentityProperty()) : nullptr;
    if (lit != nullptr)
        terrain.DrawGrass(device, *lit);
    else
        terrain.DrawGrass(device, grass);
}

void WorldRenderer::UpdateRelief(GraphicsDevice& device, const SceneFrame& frame, TerrainRenderer& terrain)
{
    // A camera that is not finite keeps last frame's relief meshes rather than choosing chunks from NaN distances.
    if (!VraEngine::Graphics::IsFinite(frame.reliefCentre) || !VraEngine::Graphics::IsFinite(frame.reliefRadius))
        return;
    ReliefNearCamera& relief = terrain.Relief();
    const auto started = std::chrono::steady_clock::now();
    const int shownBefore = relief.ChunksShown();
    relief.Update(device, frame.reliefCentre, frame.reliefRadius, frame.reliefMode);
    if (!frame.reliefTiming)
        return;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started);
    const std::string line = ReliefTimingLine(relief.ChunksShown() - shownBefore, relief.PrimitiveCount(),
        static_cast<double>(elapsed.count()) / 1'000'000.0);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void WorldRenderer::DrawModelLists(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect)
{
    // The vehicles and the objects may leave clockwise culling behind; the lists after them expect the default.
    const auto firstVehicle = static_cast<std::int64_t>(frame.firstVehicleModel);
    for (std::size_t i = 0; i < frame.models.size(); ++i) {
        if (static_cast<std::int64_t>(i) == firstVehicle)
            device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
        DrawModel(device, frame, effect, frame.models[i]);
    }
    if (static_cast<std::int64_t>(frame.models.size()) == firstVehicle)
        device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    for (const SceneModel& model : frame.objectModels)
        DrawModel(device, frame, effect, model);
    if (frame.objectModelsAdded)
        device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
}

void WorldRenderer::DrawLateModels(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect)
{
    for (const SceneModel& model : frame.lateModels)
        DrawModel(device, frame, effect, model);
    for (const SceneModel& model : frame.editorStartModels)
        DrawModel(device, frame, effect, model);
}

void WorldRenderer::DrawModel(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect,
    const SceneModel& model)
{
    if (model.model == nullptr)
        return;
    if (OutsideView(frame, model)) {
        ++modelsCulled_;
        return;
    }
    if (!ComputeBones(model))
        return;
    SetCulling(device, model);
    if (modelShaders_ &&
        sceneShaders_.PrepareModel(effect, boneTransforms_, model.world, model.alpha, model.tinted, model.tint))
        DrawModelShaded(device, frame, effect, model);
    else
        DrawModelStock(device, frame, effect, model);
    if (model.counted)
        ++modelsDrawn_;
}

bool WorldRenderer::OutsideView(const SceneFrame& frame, const SceneModel& model) const
{
    // A NaN radius fails the test too: such a model is never culled.
    if (!(model.cullRadius >= 0.0f))
        return false;
    const BoundingFrustum frustum(frame.view * frame.projection);
    return frustum.Contains(BoundingSphere(model.cullCentre, model.cullRadius)) == ContainmentType::Disjoint;
}

bool WorldRenderer::ComputeBones(const SceneModel& model)
{
    try {
        model.model->ComputeBoneTransformsEXT(
            model.clip, System::TimeSpan::FromSeconds(model.clipTime), model.loop, boneTransforms_);
    } catch (const std::exception& error) {
        modelNotice_.Write(std::string("a model not drawn (") + error.what() + ").");
        return false;
    }
    // The stock effect refuses an empty or oversized palette by throwing.
    if (boneTransforms_.empty() || boneTransforms_.size() > static_cast<std::size_t>(SkinnedEffect::MaxBones)) {
        modelNotice_.Write("a model not drawn (" + std::to_string(boneTransforms_.size()) + " bones).");
        return false;
    }
    return true;
}

void WorldRenderer::DrawModelShaded(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect,
    const SceneModel& model)
{
    BeginTranslucent(device, model);
    ShaderEffect* program = sceneShaders_.Model();
    if (sceneShaders_.UltraActive() && sceneShaders_.UltraModel() != nullptr)
        program = sceneShaders_.UltraModel();
    const auto& parts = model.model->Parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].MeshPart == nullptr || !PartShown(model, parts[i].Name))
            continue;
        if (Texture2D* texture = ModelPartTexture(model, i))
            program->SetTexture(0, *texture);
        sceneShaders_.SetPartMaterial(ModelPartMaterial(model, i));
        program->Apply();
        DrawPartOf(device, *parts[i].MeshPart);
        if (model.counted)
            modelTriangles_ += static_cast<std::uint64_t>(parts[i].MeshPart->getPrimitiveCountProperty());
    }
    EndTranslucent(device, model);

    if (!model.selected)
        return;
    LoadStockEffect(effect, frame, model);
    // Pulled towards the camera so that the overlay wins the depth test against the shaded parts.
    const RasterizerState saved = device.getRasterizerStateProperty();
    RasterizerState biased = device.getRasterizerStateProperty();
    biased.setDepthBiasProperty(-0.00002f);
    biased.setSlopeScaleDepthBiasProperty(-1.0f);
    device.setRasterizerStateProperty(biased);
    DrawSelectionOverlay(device, effect, model);
    device.setRasterizerStateProperty(saved);
}

void WorldRenderer::DrawModelStock(GraphicsDevice& device, const SceneFrame& frame, SkinnedEffect& effect,
    const SceneModel& model)
{
    LoadStockEffect(effect, frame, model);
    BeginTranslucent(device, model);
    effect.setAlphaProperty(model.alpha);
    if (model.tinted) {
        effect.setDiffuseColorProperty(model.tint);
        effect.setSpecularColorProperty(Vector3(0.0f, 0.0f, 0.0f));
    }
    const auto& parts = model.model->Parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].MeshPart == nullptr || !PartShown(model, parts[i].Name))
            continue;
        effect.setTextureProperty(ModelPartTexture(model, i));
        effect.Apply();
        DrawModelPart(device, *parts[i].MeshPart);
        if (model.counted)
            modelTriangles_ += static_cast<std::uint64_t>(parts[i].MeshPart->getPrimitiveCountProperty());
    }
    if (model.tinted) {
        effect.setDiffuseColorProperty(Vector3(1.0f, 1.0f, 1.0f));
        effect.setSpecularColorProperty(Vector3(1.0f, 1.0f, 1.0f));
    }
    effect.setAlphaProperty(1.0f);
    EndTranslucent(device, model);
    if (model.selected)
        DrawSelectionOverlay(device, effect, model);
}

void WorldRenderer::LoadStockEffect(SkinnedEffect& effect, const SceneFrame& frame, const SceneModel& model) const
{
    effect.setWorldProperty(model.world);
    effect.setViewProperty(frame.view);
    effect.setProjectionProperty(frame.projection);
    effect.SetBoneTransforms(boneTransforms_);
}

void WorldRenderer::DrawSelectionOverlay(GraphicsDevice& device, SkinnedEffect& effect, const SceneModel& model)
{
    if (model.model == nullptr)
        return;
    EnsureSelectionTexture(device);
    const Vector3 diffuse = effect.getDiffuseColorProperty();
    const float alpha = effect.getAlphaProperty();
    const Vector3 emissive = effect.getEmissiveColorProperty();
    effect.setEmissiveColorProperty(Vector3(1.0f, 0.0f, 0.0f));
    effect.setDiffuseColorProperty(Vector3(0.0f, 0.0f, 0.0f));
    effect.setAlphaProperty(0.35f);
    effect.setTextureProperty(selectionTexture_.get());
    device.setBlendStateProperty(BlendState::NonPremultiplied);
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    for (const auto& part : model.model->Parts) {
        if (part.MeshPart == nullptr || !PartShown(model, part.Name))
            continue;
        effect.Apply();
        DrawPartOf(device, *part.MeshPart);
    }
    effect.setDiffuseColorProperty(diffuse);
    effect.setAlphaProperty(alpha);
    effect.setEmissiveColorProperty(emissive);
    device.setBlendStateProperty(BlendState::Opaque);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
}

void WorldRenderer::EnsureSelectionTexture(GraphicsDevice& device)
{
    if (selectionTexture_ != nullptr)
        return;
    auto texture = std::make_unique<Texture2D>(device, 1, 1);
    const Microsoft::Xna::Framework::Color white = Microsoft::Xna::Framework::Color::White;
    texture->SetData(&white, 1);
    selectionTexture_ = std::move(texture);
}

void WorldRenderer::ResetModelCounters()
{
    modelsDrawn_ = 0;
    modelTriangles_ = 0;
    modelsCulled_ = 0;
}

} // namespace OmbrixDravlin::Game
