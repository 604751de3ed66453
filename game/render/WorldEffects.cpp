#include "game/render/WorldEffects.h"

namespace OmbrixDravlin::Game {

WorldEffects::WorldEffects() = default;

WorldEffects::~WorldEffects() = default;

void WorldEffects::RenderShadowMap(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, std::vector<Matrix>& bones)
{
    shadowMap_.Render(device, frame, assets, shaders, bones);
}

void WorldEffects::DrawShadows(GraphicsDevice& device, const SceneFrame& frame, const SceneShaders& shaders)
{
    blobs_.Draw(device, frame, shaders);
}

void WorldEffects::DrawCubes(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, bool modelShaders)
{
    cubes_.Draw(device, frame, assets, shaders, modelShaders);
}

void WorldEffects::DrawDecals(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    decals_.Draw(device, frame, assets);
}

void WorldEffects::DrawBillboards(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets,
    SceneShaders& shaders, bool modelShaders)
{
    frameMeshes_.clear();
    billboards_.Draw(device, frame, assets, shaders, modelShaders, frameMeshes_);
}

void WorldEffects::DrawParticles(
    GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets, SceneShaders& shaders)
{
    particles_.Draw(device, frame, assets, shaders, frameMeshes_);
}

void WorldEffects::DrawAids(GraphicsDevice& device, const SceneFrame& frame, const WorldRenderAssets& assets)
{
    aids_.Draw(device, frame, assets);
}

} // namespace OmbrixDravlin::Game
