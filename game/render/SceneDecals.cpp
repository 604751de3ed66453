#include "game/render/SceneDecals.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RasterizerState.h"
#include "game/render/FrameCamera.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SheetEffect.h"

#include <string>
#include <stdexcept>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::RasterizerState;
using VraEngine::Graphics::VertexLayout;

} // namespace

SceneDecals::SceneDecals() = default;

SceneDecals::~SceneDecals() = default;

SceneDecals::BasicEffect& SceneDecals::DecalEffect(GraphicsDevice& device)
{
    if (!decalEffect_) {
        decalEffect_ = std::make_unique<BasicEffect>(device);
        decalEffect_->setVertexColorEnabledProperty(false);
        decalEffect_->setTextureEnabledProperty(true);
    }
    return *decalEffect_;
}

void SceneDecals::Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    if (frame.sidedDecalsOn) {
        BasicEffect& effect = DecalEffectFor(device, frame);
        device.setBlendStateProperty(BlendState::AlphaBlend);
        device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
        DrawDecals(device, effect, frame.sidedDecals);
        device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
        device.setBlendStateProperty(BlendState::Opaque);
    }
    DrawSheetDecalMesh(device, frame, assets);
    if (frame.decals.empty() && frame.overlayDecals.empty())
        return;
    BasicEffect& effect = DecalEffectFor(device, frame);
    device.setBlendStateProperty(BlendState::AlphaBlend);
    device.setRasterizerStateProperty(RasterizerState::CullNone);
    DrawDecals(device, effect, frame.decals);
    DrawDecals(device, effect, frame.overlayDecals);
    device.setRasterizerStateProperty(RasterizerState::CullCounterClockwise);
    device.setBlendStateProperty(BlendState::Opaque);
}

// The decal effect with the frame's fog and camera.
SceneDecals::BasicEffect& SceneDecals::DecalEffectFor(GraphicsDevice& device, const SceneFrame& frame)
{
    BasicEffect& effect = DecalEffect(device);
    effect.setFogEnabledProperty(frame.effectsOn);
    if (frame.effectsOn) {
        effect.setFogColorProperty(frame.fogColour);
        effect.setFogStartProperty(frame.fogStart);
        effect.setFogEndProperty(frame.fogEnd);
    }
    GiveFrameCamera(effect, frame);
    return effect;
}

void SceneDecals::DrawDecals(GraphicsDevice& device, BasicEffect& effect, const std::vector<SceneDecal>& decals)
{
    const VertexLayout& layout = VertexLayout::PositionTexture();
    for (const SceneDecal& decal : decals) {
        VraEngine::Graphics::MeshBuilder builder(layout.Attributes());
        for (const SceneQuad& quad : decal.quads)
            AddSceneQuad(builder, quad);
        UploadSceneMesh(device, decalMesh_, builder.Mesh(), layout);
        effect.setTextureProperty(decal.texture);
        decalMesh_.Draw(device, effect);
    }
}

void SceneDecals::DrawSheetDecalMesh(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    BasicEffect* sheet = SheetEffect(0, assets);
    if (!frame.sheetDecalMeshOn || sheet == nullptr || frame.sheetDecalMesh.indices.empty())
        return;
    try {
        UploadSceneMesh(device, sheetDecalMesh_, frame.sheetDecalMesh, VertexLayout::PositionTexture());
    } catch (const std::logic_error& error) {
        // The scene assembly built this mesh; a malformed one costs its draw, not the frame.
        sheetMeshNotice_.Write(std::string("sheet decals not drawn (") + error.what() + ").");
        return;
    }
    sheetMeshNotice_.Rearm();
    GiveFrameCamera(*sheet, frame);
    sheetDecalMesh_.Draw(device, *sheet);
}

} // namespace OmbrixDravlin::Game
