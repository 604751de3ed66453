#include "game/render/SceneParticles.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/GraphicsDevice.h"
#include "game/render/FrameCamera.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SheetEffect.h"

namespace OmbrixDravlin::Game {

void SceneParticles::Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
    const WorldRenderAssets& assets)
{
    using Microsoft::Xna::Framework::Graphics::BasicEffect;
    using Microsoft::Xna::Framework::Graphics::DepthStencilState;
    if (frame.particleBatches.empty())
        return;
    if (particleMeshes_.size() < frame.particleBatches.size())
        particleMeshes_.resize(frame.particleBatches.size());
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    const VraEngine::Graphics::VertexLayout& layout = VraEngine::Graphics::VertexLayout::PositionColorTexture();
    for (std::size_t i = 0; i < frame.particleBatches.size(); ++i) {
        const SceneBillboardBatch& batch = frame.particleBatches[i];
        BasicEffect* effect = SheetEffect(batch.sheet, assets);
        if (effect == nullptr || batch.quads.empty())
            continue;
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

} // namespace OmbrixDravlin::Game
