#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/AlphaTestEffect.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/BlendState.h"
#include "framework/graphics/DepthStencilState.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::AlphaTestEffect;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::BlendState;
using Microsoft::Xna::Framework::Graphics::DepthStencilState;
using Microsoft::Xna::Framework::Graphics::Effect;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;

void DrawParts(GraphicsDevice& device, Effect& effect, const GpuMeshParts* parts)
{
    if (parts == nullptr) {
        return;
    }
    for (const VraEngine::Graphics::GpuMesh& mesh : *parts) {
        mesh.Draw(device, effect, nullptr);
    }
}

void DrawParts(GraphicsDevice& device, Effect& effect, const std::unique_ptr<GpuMeshParts>& parts)
{
    DrawParts(device, effect, parts.get());
}

Effect& OrBasic(Effect* chosen, BasicEffect& basic)
{
    return chosen != nullptr ? *chosen : basic;
}

bool ShowsRelief(const ReliefChunk& chunk)
{
    return chunk.near && chunk.meshes != nullptr;
}

void LoadFrom(AlphaTestEffect& cutout, const BasicEffect& basic)
{
    cutout.setWorldProperty(basic.getWorldProperty());
    cutout.setViewProperty(basic.getViewProperty());
    cutout.setProjectionProperty(basic.getProjectionProperty());
    cutout.setTextureProperty(basic.getTextureProperty());
    cutout.setFogEnabledProperty(basic.getFogEnabledProperty());
    if (basic.getFogEnabledProperty()) {
        cutout.setFogColorProperty(basic.getFogColorProperty());
        cutout.setFogStartProperty(basic.getFogStartProperty());
        cutout.setFogEndProperty(basic.getFogEndProperty());
    }
}

} // namespace

void TerrainRenderer::DrawOpaque(GraphicsDevice& device, BasicEffect& basic, const TerrainShading* shading) const
{
    // The terrain program reads the baked colour stream, so it needs one.
    Effect& terrainFx = shading != nullptr && shading->terrain != nullptr && bakeLight_ ? *shading->terrain : basic;
    Effect& reliefFx = OrBasic(shading != nullptr ? shading->relief : nullptr, basic);
    Effect& lavaFx = OrBasic(shading != nullptr ? shading->lava : nullptr, basic);

    DrawParts(device, lavaFx, LavaMesh());
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, terrainFx, slot.opaque);
    }
    const bool hasHook = shading != nullptr && shading->reliefGi;
    for (const ReliefChunk& relief : relief_.Chunks()) {
        if (!ShowsRelief(relief)) {
            DrawParts(device, terrainFx, relief.flatOpaque);
        } else if (relief.meshes->lit != nullptr) {
            if (hasHook) {
                shading->reliefGi(relief.giTexture.get(), relief.boxMin);
            }
            DrawParts(device, reliefFx, relief.meshes->lit);
        }
    }
    if (hasHook) {
        shading->reliefGi(nullptr, Vector3());
    }
    DrawCutouts(device, basic, shading);
}

void TerrainRenderer::DrawCutouts(GraphicsDevice& device, BasicEffect& basic, const TerrainShading* shading) const
{
    if (!cutoutEffect_) {
        return;
    }
    Effect* cutFx = shading != nullptr ? shading->cutout : nullptr;
    if (cutFx == nullptr) {
        LoadFrom(*cutoutEffect_, basic);
        cutFx = cutoutEffect_.get();
    }
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, *cutFx, slot.cutout);
    }
    for (const ReliefChunk& relief : relief_.Chunks()) {
        DrawParts(device, *cutFx, ShowsRelief(relief) ? relief.meshes->baked : relief.flatCutout);
    }
}

bool TerrainRenderer::HasTransparentWork() const
{
    return animatedMesh_ || waterMesh_ || BlitzMesh() != nullptr || WindMesh() != nullptr
        || std::any_of(chunks_.begin(), chunks_.end(),
                       [](const ChunkSlot& slot) { return slot.transparent != nullptr; });
}

void TerrainRenderer::DrawTransparent(GraphicsDevice& device, BasicEffect& basic, const TerrainShading* shading) const
{
    if (!HasTransparentWork()) {
        return;
    }
    Effect& waterFx = OrBasic(shading != nullptr ? shading->water : nullptr, basic);
    device.setBlendStateProperty(BlendState::NonPremultiplied);
    device.setDepthStencilStateProperty(DepthStencilState::DepthRead);
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, basic, slot.transparent);
    }
    DrawParts(device, basic, animatedMesh_);
    DrawParts(device, basic, BlitzMesh());
    DrawParts(device, basic, WindMesh());
    DrawParts(device, waterFx, waterMesh_);
    device.setDepthStencilStateProperty(DepthStencilState::Default);
    device.setBlendStateProperty(BlendState::Opaque);
}

void TerrainRenderer::Draw(GraphicsDevice& device, BasicEffect& basic) const
{
    DrawOpaque(device, basic, nullptr);
    DrawTransparent(device, basic, nullptr);
}

void TerrainRenderer::DrawGrass(GraphicsDevice& device, Effect& effect) const
{
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, effect, slot.grass);
    }
    for (const ReliefChunk& relief : relief_.Chunks()) {
        if (!ShowsRelief(relief)) {
            DrawParts(device, effect, relief.flatGrass);
        }
    }
}

void TerrainRenderer::DrawWater(GraphicsDevice& device, Effect& effect) const
{
    DrawParts(device, effect, waterMesh_);
}

void TerrainRenderer::DrawShadowCasters(GraphicsDevice& device, Effect& solid, Effect& cutout) const
{
    DrawGeometryPass(device, solid, solid, cutout);
}

// The shadow casters are this pass with one solid program for everything opaque.
void TerrainRenderer::DrawGeometryPass(GraphicsDevice& device, Effect& withColour, Effect& plain,
                                       Effect& cutout) const
{
    Effect& chunkFx = bakeLight_ ? withColour : plain;
    DrawParts(device, plain, LavaMesh());
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, chunkFx, slot.opaque);
    }
    for (const ReliefChunk& relief : relief_.Chunks()) {
        if (ShowsRelief(relief)) {
            DrawParts(device, plain, relief.meshes->lit);
            DrawParts(device, cutout, relief.meshes->baked);
        } else {
            DrawParts(device, chunkFx, relief.flatOpaque);
            DrawParts(device, cutout, relief.flatCutout);
        }
    }
    for (const ChunkSlot& slot : chunks_) {
        DrawParts(device, cutout, slot.cutout);
    }
}

} // namespace OmbrixDravlin::Game
