#include "game/render/SceneBillboards.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/math/Color.h"
#include "framework/math/MathHelper.h"
#include "game/render/FrameCamera.h"
#include "game/render/GlowLevels.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SceneShaders.h"
#include "game/render/SheetEffect.h"

#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::MathHelper;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::VertexLayout;

MeshBuilder QuadsBuilt(const std::vector<SceneQuad>& quads)
{
    MeshBuilder builder(VertexLayout::PositionTexture().Attributes());
    for (const SceneQuad& quad : quads)
        AddSceneQuad(builder, quad);
    return builder;
}

Vector3 MeanLight(const std::vector<SceneQuad>& quads)
{
    Vector3 sum;
    for (const SceneQuad& quad : quads)
        sum += quad.light;
    return sum / static_cast<float>(quads.size());
}

// Through the sprite program when the scene programs are usable, else through
// the sheet's stock effect with the frame's camera, where an alpha other than
// 1 holds for this draw only.
void DrawSprites(GraphicsDevice& device, const GpuMesh& mesh, BasicEffect& effect, const SceneFrame& frame,
    SceneShaders& shaders, bool shadersUsable, float alpha, const Vector3& light)
{
    if (shadersUsable) {
        if (ShaderEffect* sprite = shaders.SpriteWith(effect.getTextureProperty(), alpha, 1.0f, light)) {
            mesh.Draw(device, *sprite);
            return;
        }
    }
    GiveFrameCamera(effect, frame);
    if (alpha == 1.0f) {
        mesh.Draw(device, effect);
        return;
    }
    effect.setAlphaProperty(alpha);
    mesh.Draw(device, effect);
    effect.setAlphaProperty(1.0f);
}

// The vertex colour carries the quad's indirect light, halved to fit a byte.
Color HalvedLight(const Vector3& light)
{
    return Color(Vector4(MathHelper::Clamp(0.5f * light.X, 0.0f, 1.0f), MathHelper::Clamp(0.5f * light.Y, 0.0f, 1.0f),
        MathHelper::Clamp(0.5f * light.Z, 0.0f, 1.0f), 1.0f));
}

MeshBuilder GlowLevelBuilt(const std::vector<SceneQuad>& quads, float glow)
{
    MeshBuilder builder(VertexLayout::PositionColorTexture().Attributes());
    for (const SceneQuad& quad : quads) {
        if (quad.glow != glow)
            continue;
        builder.color = HalvedLight(quad.light);
        AddSceneQuad(builder, quad);
    }
    return builder;
}

} // namespace

void SceneBillboards::Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, bool modelShaders, std::vector<GpuMesh>& frameMeshes)
{
    const bool shadersUsable = modelShaders && shaders.ShadowMapsValid();
    // Without the particle program the batches keep the sprite path rather than vanish.
    const bool glowLevels = shadersUsable && shaders.UltraActive() && shaders.UltraParticleProgram() != nullptr;
    if (billboardMeshes_.size() < frame.billboardBatches.size())
        billboardMeshes_.resize(frame.billboardBatches.size());
    for (std::size_t i = 0; i < frame.billboardBatches.size(); ++i) {
        const SceneBillboardBatch& batch = frame.billboardBatches[i];
        BasicEffect* effect = SheetEffect(batch.sheet, assets);
        if (effect == nullptr || batch.quads.empty())
            continue;
        if (glowLevels) {
            DrawGlowLevels(device, batch, *effect, shaders, frameMeshes);
            continue;
        }
        UploadSceneMesh(device, billboardMeshes_[i], QuadsBuilt(batch.quads).Mesh(), VertexLayout::PositionTexture());
        DrawSprites(device, billboardMeshes_[i], *effect, frame, shaders, shadersUsable, batch.alpha, Vector3(1.0f));
    }
    DrawLoose(device, frame, assets, shaders, shadersUsable);
}

void SceneBillboards::DrawGlowLevels(GraphicsDevice& device, const SceneBillboardBatch& batch, BasicEffect& effect,
    SceneShaders& shaders, std::vector<GpuMesh>& frameMeshes)
{
    for (const float glow : GlowLevels(batch.quads)) {
        GpuMesh mesh =
            UploadSceneMesh(device, GlowLevelBuilt(batch.quads, glow).Mesh(), VertexLayout::PositionColorTexture());
        ShaderEffect* program =
            shaders.UltraParticleWith(effect.getTextureProperty(), glow, Vector3(1.0f), true, batch.alpha);
        if (program == nullptr)
            continue;
        frameMeshes.push_back(std::move(mesh));
        frameMeshes.back().Draw(device, *program);
    }
}

void SceneBillboards::DrawLoose(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, bool shadersUsable)
{
    BasicEffect* effect = SheetEffect(1, assets);
    if (effect == nullptr || frame.looseBillboards.empty())
        return;
    UploadSceneMesh(
        device, looseBillboardMesh_, QuadsBuilt(frame.looseBillboards).Mesh(), VertexLayout::PositionTexture());
    DrawSprites(device, looseBillboardMesh_, *effect, frame, shaders, shadersUsable, 1.0f,
        MeanLight(frame.looseBillboards));
}

} // namespace OmbrixDravlin::Game
