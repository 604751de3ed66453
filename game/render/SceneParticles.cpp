#include "game/render/SceneParticles.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ShaderEffect.h"
#include "game/render/FrameCamera.h"
#include "game/render/GlowLevels.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SceneShaders.h"
#include "game/render/SheetEffect.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;

void SceneParticles::Draw(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes)
{
    using Microsoft::Xna::Framework::Graphics::DepthStencilState;
    if (frame.particleBatches.empty())
        return;
    if (particleMeshes_.size() < frame.particleBatches.size())
        particleMeshes_.resize(frame.particleBatches.size());
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    const bool glowLevels = shaders.UltraActive() && shaders.UltraParticleProgram() != nullptr;
    const VraEngine::Graphics::VertexLayout& layout = VraEngine::Graphics::VertexLayout::PositionColorTexture();
    for (std::size_t i = 0; i < frame.particleBatches.size(); ++i) {
        const SceneBillboardBatch& batch = frame.particleBatches[i];
        BasicEffect* effect = SheetEffect(batch.sheet, assets);
        if (effect == nullptr || batch.quads.empty())
            continue;
        if (glowLevels) {
            DrawGlowLevels(device, batch, *effect, shaders, frameMeshes);
            continue;
        }
        VraEngine::Graphics::MeshBuilder builder(layout.Attributes());
        for (const SceneQuad& quad : batch.quads) {
            builder.color = quad.color;
            AddSceneQuad(builder, quad, quad.rotation);
        }
        UploadSceneMesh(device, particleMeshes_[i], builder.Mesh(), layout);
        GiveFrameCamera(*effect, frame);
        const bool vertexColours = effect->getVertexColorEnabledProperty();
        effect->setVertexColorEnabledProperty(true);
        particleMeshes_[i].Draw(device, *effect);
        effect->setVertexColorEnabledProperty(vertexColours);
    }
    device.setDepthStencilStateProperty(DepthStencilState::Default);
}

// Each level is lit by the mean indirect light of its quads.
void SceneParticles::DrawGlowLevels(GraphicsDevice& device, const SceneBillboardBatch& batch, BasicEffect& effect,
    SceneShaders& shaders, std::vector<VraEngine::Graphics::GpuMesh>& frameMeshes)
{
    using Microsoft::Xna::Framework::Vector3;
    const VraEngine::Graphics::VertexLayout& layout = VraEngine::Graphics::VertexLayout::PositionColorTexture();
    for (const float glow : GlowLevels(batch.quads)) {
        VraEngine::Graphics::MeshBuilder builder(layout.Attributes());
        Vector3 lightSum;
        int count = 0;
        for (const SceneQuad& quad : batch.quads) {
            if (quad.glow != glow)
                continue;
            builder.color = quad.color;
            AddSceneQuad(builder, quad, quad.rotation);
            lightSum += quad.light;
            ++count;
        }
        frameMeshes.push_back(UploadSceneMesh(device, builder.Mesh(), layout));
        const Vector3 light = lightSum / static_cast<float>(std::max(count, 1));
        if (auto* program = shaders.UltraParticleWith(effect.getTextureProperty(), glow, light, false, 1.0f))
            frameMeshes.back().Draw(device, *program);
    }
}

} // namespace OmbrixDravlin::Game
