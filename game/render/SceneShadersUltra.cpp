// The Ultra tier of SceneShaders: its programs, their per-frame set-up, the
// operations that load one draw, and the geometry pass's programs.

#include "game/render/SceneShaders.h"

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureAddressMode.h"
#include "framework/graphics/TextureFilter.h"
#include "framework/math/Color.h"
#include "game/render/CompileShaderEffect.h"
#include "game/render/SceneFrame.h"
#include "game/render/ShaderUniforms.h"
#include "game/render/SkyRepeats.h"
#include "game/render/UltraProgramTexts.h"
#include "game/render/UltraSceneAssets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::SamplerState;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;
using Microsoft::Xna::Framework::Graphics::Texture2D;

// The sun's light and the sky's factor on its irradiance.
constexpr float UltraSunStrength = 0.7516f;
constexpr float UltraSkyFactor = 1.0f;

// 1 / size, or 1 for a size that could not be divided by.
float TexelOf(int size)
{
    return size <= 1 ? 1.0f : 1.0f / static_cast<float>(size);
}

float Flag(bool on)
{
    return on ? 1.0f : 0.0f;
}

void BindOrWhite(ShaderEffect& program, int unit, Texture2D* texture, Texture2D& white)
{
    program.SetTexture(unit, texture != nullptr ? *texture : white);
}

void SetSky(ShaderEffect& program, const UltraSceneAssets& assets)
{
    SetUniform(program, "uSunDir", OmbrixDravlin::Game::SceneShaders::SunDirection());
    program.SetUniformVec2("uSunLight", UltraSunStrength, UltraSkyFactor);
    constexpr int Coefficients = static_cast<int>(std::tuple_size_v<decltype(assets.skyIrradiance)>);
    float sh[3 * Coefficients];
    for (int i = 0; i < Coefficients; ++i) {
        const Vector3& c = assets.skyIrradiance[static_cast<std::size_t>(i)];
        sh[3 * i] = c.X;
        sh[3 * i + 1] = c.Y;
        sh[3 * i + 2] = c.Z;
    }
    program.SetUniformVec3Array("uSh", sh, Coefficients);
}

} // namespace

bool SceneShaders::PrepareUltra(GraphicsDevice& device)
{
    if (!ready_)
        return false;
    if (ultraPrepared_)
        return ultraReady_;
    ultraPrepared_ = true;
    CompileUltraPrograms(device);
    ultraReady_ = true;
    for (const ShaderEffect* program : {ultraTerrain_.get(), ultraRelief_.get(), ultraModel_.get(),
             geometrySolid_.get(), geometryCutout_.get(), geometryModel_.get(), geometryTerrain_.get(),
             geometryRelief_.get()}) {
        ultraReady_ = ultraReady_ && program != nullptr;
    }
    // The billboard programs are optional: without them those draws keep their standard paths.
    ultraSprite_ = CompileShaderEffect(device, "Ultra's sprite shader", Game::UltraSpriteProgram());
    ultraParticle_ = CompileShaderEffect(device, "Ultra's particle shader", Game::UltraParticleProgram());
    if (!ultraReady_)
        return false;
    for (ShaderEffect* program :
        {ultraTerrain_.get(), ultraRelief_.get(), ultraModel_.get(), ultraSprite_.get(), ultraParticle_.get()}) {
        if (program == nullptr)
            continue;
        program->SetUniformInt("uTexture", 0);
        program->SetUniformInt("uShadowMap", 1);
        program->SetUniformInt("uShadowMapFar", 2);
        program->SetUniformInt("uEnv", SkyUnit);
        program->SetUniformInt("uSurfaceMap", SurfaceMapUnit);
        program->SetUniformInt("uNormalMap", NormalMapUnit);
        program->SetUniformInt("uScreenOcclusion", ScreenOcclusionUnit);
        program->SetUniformInt("uReliefGi", ReliefGiUnit);
    }
    try {
        whitePixel_ = std::make_unique<Texture2D>(device, 1, 1);
        const Microsoft::Xna::Framework::Color white = Microsoft::Xna::Framework::Color::White;
        whitePixel_->SetData(&white, 1);
    } catch (const std::exception& error) {
        // Every missing map needs the stand-in, so Ultra stays off without it.
        std::printf("OmbrixDravlinVRA: 3D effects: no stand-in texture for Ultra (%s).\n", error.what());
        std::fflush(stdout);
        whitePixel_.reset();
        ultraReady_ = false;
        return false;
    }
    using Microsoft::Xna::Framework::Graphics::TextureAddressMode;
    // Around the horizon the sky picture repeats; up and down it must not.
    surfaceSampler_ = SamplerState("SceneShaders.surfaceSampler",
        Microsoft::Xna::Framework::Graphics::TextureFilter::Linear, TextureAddressMode::Wrap, TextureAddressMode::Clamp,
        TextureAddressMode::Clamp);
    return true;
}

void SceneShaders::CompileUltraPrograms(GraphicsDevice& device)
{
    ultraTerrain_ = CompileShaderEffect(device, "Ultra's terrain shader", UltraTerrainProgram());
    ultraRelief_ = CompileShaderEffect(device, "Ultra's relief shader", UltraReliefProgram());
    ultraModel_ = CompileShaderEffect(device, "Ultra's model shader", UltraModelProgram());
    geometrySolid_ = CompileShaderEffect(device, "Ultra's geometry pass (solid)", GeometrySolidProgram());
    geometryCutout_ = CompileShaderEffect(device, "Ultra's geometry pass (cutouts)", GeometryCutoutProgram());
    geometryModel_ = CompileShaderEffect(device, "Ultra's geometry pass (models)", GeometryModelProgram());
    geometryTerrain_ = CompileShaderEffect(device, "Ultra's geometry pass (terrain)", GeometryTerrainProgram());
    geometryRelief_ = CompileShaderEffect(device, "Ultra's geometry pass (reliefs)", GeometryReliefProgram());
    geometryWater_ = CompileShaderEffect(device, "Ultra's geometry pass (water)", GeometryWaterProgram());
}

// The Ultra step of SetFrame: what the standard programs got, then SetUltra.
void SceneShaders::SetUltraFrame(GraphicsDevice& device, const BasicEffect& basic, const UltraSceneAssets& assets)
{
    for (ShaderEffect* program : {ultraTerrain_.get(), ultraRelief_.get()}) {
        SetCommon(*program);
        program->setWorldProperty(basic.getWorldProperty());
        if (Texture2D* atlas = basic.getTextureProperty())
            program->SetTexture(0, *atlas);
        program->SetUniformFloat("uDebug", debugView_);
    }
    SetCommon(*ultraModel_);
    for (ShaderEffect* program : {ultraSprite_.get(), ultraParticle_.get()}) {
        if (program == nullptr)
            continue;
        SetCommon(*program);
        program->setWorldProperty(Matrix::getIdentityProperty());
        SetUniform(*program, "uLightDir", SunDirection());
        program->SetUniformFloat("uDebug", debugView_);
    }
    SetUltra(device, assets);
}

void SceneShaders::SetUltra(GraphicsDevice& device, const UltraSceneAssets& assets)
{
    if (!ultraReady_ || frame_ == nullptr)
        return;
    const SceneFrame& frame = *frame_;
    const float repeats = SkyRepeats(frame.fieldOfView, frame.aspectRatio);
    const float lastLevel = static_cast<float>(std::max(assets.skyLevelCount - 1, 0));
    const auto& viewport = device.getViewportProperty();
    screenOcclusionOn_ = assets.screenOcclusion != nullptr;
    Texture2D& white = *whitePixel_;
    for (ShaderEffect* program : {ultraTerrain_.get(), ultraRelief_.get(), ultraModel_.get()}) {
        SetSky(*program, assets);
        SetUniform(*program, "uEyePos", frame.cameraPosition);
        program->SetUniformVec4("uEnvInfo", repeats, lastLevel, 0.0f, 0.0f);
        program->SetUniformVec4("uMaps", Flag(assets.terrainNormalMap != nullptr),
            Flag(assets.terrainSurfaceMap != nullptr), Flag(screenOcclusionOn_), 0.0f);
        program->SetUniformVec2(
            "uScreenTexel", TexelOf(viewport.getWidthProperty()), TexelOf(viewport.getHeightProperty()));
        BindOrWhite(*program, SkyUnit, assets.skyPicture, white);
        BindOrWhite(*program, SurfaceMapUnit, assets.terrainSurfaceMap, white);
        BindOrWhite(*program, NormalMapUnit, assets.terrainNormalMap, white);
        BindOrWhite(*program, ScreenOcclusionUnit, assets.screenOcclusion, white);
    }
    if (assets.terrainColourSheet != nullptr) {
        ultraTerrain_->SetTexture(0, *assets.terrainColourSheet);
        ultraRelief_->SetTexture(0, *assets.terrainColourSheet);
    }
    for (ShaderEffect* program : {ultraSprite_.get(), ultraParticle_.get()}) {
        if (program == nullptr)
            continue;
        SetSky(*program, assets);
        program->SetUniformVec4("uMaps", 0.0f, 0.0f, 0.0f, 0.0f);
    }
    auto& samplers = device.getSamplerStatesProperty();
    samplers(SkyUnit, surfaceSampler_);
    samplers(SurfaceMapUnit, SamplerState::LinearWrap);
    samplers(NormalMapUnit, SamplerState::LinearWrap);
    samplers(ScreenOcclusionUnit, SamplerState::PointClamp);
    samplers(ReliefGiUnit, SamplerState::PointClamp);
}

void SceneShaders::SetReliefGi(Texture2D* texture, const Vector3& corner)
{
    if (!ultraActive_)
        return;
    if (texture == nullptr) {
        ultraRelief_->SetUniformVec4("uReliefGiBox", 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    ultraRelief_->SetTexture(ReliefGiUnit, *texture);
    ultraRelief_->SetUniformVec4("uReliefGiBox", corner.X, corner.Y, corner.Z, 1.0f);
}

SceneShaders::ShaderEffect* SceneShaders::UltraParticleWith(
    Texture2D* texture, float glow, const Vector3& indirectLight, bool colourIsIndirect, float alpha)
{
    ShaderEffect* program = UltraSprite(ultraParticle_.get(), texture, glow);
    if (program == nullptr)
        return nullptr;
    program->SetUniformFloat("uAlpha", alpha);
    SetUniform(*program, "uGi", indirectLight);
    program->SetUniformFloat("uColorIsGi", Flag(colourIsIndirect));
    return program;
}

SceneShaders::ShaderEffect* SceneShaders::UltraSprite(ShaderEffect* program, Texture2D* texture, float glow)
{
    if (!ultraActive_ || program == nullptr)
        return nullptr;
    if (texture != nullptr)
        program->SetTexture(0, *texture);
    BindShadowMaps(*program);
    program->SetUniformFloat("uGlow", glow);
    return program;
}

bool SceneShaders::BeginGeometry(GraphicsDevice& device, const SceneFrame& frame)
{
    if (!Prepare(device) || !PrepareUltra(device))
        return false;
    for (ShaderEffect* program : {geometrySolid_.get(), geometryCutout_.get(), geometryModel_.get(),
             geometryTerrain_.get(), geometryRelief_.get(), geometryWater_.get()}) {
        if (program == nullptr)
            continue;
        program->setWorldProperty(Matrix::getIdentityProperty());
        program->setViewProperty(frame.view);
        program->setProjectionProperty(frame.projection);
    }
    for (ShaderEffect* program : {geometrySolid_.get(), geometryCutout_.get(), geometryModel_.get(),
             geometryTerrain_.get(), geometryRelief_.get()})
        program->SetUniformFloat("uReflect", 0.0f);
    if (geometryWater_)
        geometryWater_->SetUniformFloat("uTime", frame.animationTime);
    geometryCutout_->SetUniformInt("uTexture", 0);
    geometryTerrain_->SetUniformInt("uSurfaceMap", SurfaceMapUnit);
    geometryRelief_->SetUniformInt("uSurfaceMap", SurfaceMapUnit);
    return true;
}

SceneShaders::ShaderEffect* SceneShaders::SkinnedGeometry(const std::vector<Matrix>& bones, const Matrix& world)
{
    if (!ultraReady_ || bones.empty() || bones.size() > MaxBones)
        return nullptr;
    geometryModel_->setWorldProperty(world);
    SetBones(*geometryModel_, bones);
    return geometryModel_.get();
}

} // namespace OmbrixDravlin::Game
