#include "game/render/SurfaceShaders.h"

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/Texture2D.h"
#include "game/render/CompileShaderEffect.h"
#include "game/render/SceneFrame.h"
#include "game/render/ShaderUniforms.h"
#include "game/render/SkyRepeats.h"
#include "game/render/SurfaceProgramTexts.h"
#include "game/render/UltraSceneAssets.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {

namespace {

constexpr int SkyPictureUnit = 3;

void BindAtlas(Microsoft::Xna::Framework::Graphics::ShaderEffect& shader,
    const Microsoft::Xna::Framework::Graphics::BasicEffect& effect)
{
    if (Microsoft::Xna::Framework::Graphics::Texture2D* atlas = effect.getTextureProperty())
        shader.SetTexture(0, *atlas);
}

} // namespace

SurfaceShaders::SurfaceShaders() = default;

SurfaceShaders::~SurfaceShaders() = default;

bool SurfaceShaders::Prepare(GraphicsDevice& device)
{
    if (!prepared_) {
        prepared_ = true;
        water_ = CompileShaderEffect(device, "the water shader", WaterProgram());
        lava_ = CompileShaderEffect(device, "the lava shader", LavaProgram());
    }
    return water_ != nullptr || lava_ != nullptr;
}

void SurfaceShaders::Update(
    GraphicsDevice& device, const BasicEffect& effect, const SceneFrame& frame, const UltraSceneAssets* ultra)
{
    ultraActive_ = false;
    if (ultra != nullptr && frame.ultraOn && ultra->skyPicture != nullptr) {
        if (!ultraPrepared_) {
            ultraPrepared_ = true;
            ultraWater_ = CompileShaderEffect(device, "Ultra's water shader", UltraWaterProgram());
            ultraLava_ = CompileShaderEffect(device, "Ultra's lava shader", UltraLavaProgram());
        }
        if (ultraWater_ && ultraLava_) {
            UpdateUltra(effect, frame, *ultra);
            return;
        }
    }
    for (ShaderEffect* shader : {water_.get(), lava_.get()}) {
        if (shader != nullptr)
            SetCommon(*shader, effect, frame);
    }
}

void SurfaceShaders::UpdateUltra(const BasicEffect& effect, const SceneFrame& frame, const UltraSceneAssets& ultra)
{
    ultraActive_ = true;
    const float repeats = SkyRepeats(frame.fieldOfView, frame.aspectRatio);
    const float lastLevel = static_cast<float>(std::max(0, ultra.skyLevelCount - 1));
    for (ShaderEffect* shader : {ultraWater_.get(), ultraLava_.get()}) {
        SetCommon(*shader, effect, frame);
        shader->SetUniformInt("uEnv", SkyPictureUnit);
        shader->SetTexture(SkyPictureUnit, *ultra.skyPicture);
        shader->SetUniformVec4("uEnvInfo", repeats, lastLevel, 0.0f, 0.0f);
    }
}

void SurfaceShaders::SetCommon(ShaderEffect& shader, const BasicEffect& effect, const SceneFrame& frame)
{
    shader.setWorldProperty(effect.getWorldProperty());
    shader.setViewProperty(effect.getViewProperty());
    shader.setProjectionProperty(effect.getProjectionProperty());
    BindAtlas(shader, effect);
    // A fixed sun, the direction its light travels.
    shader.SetUniformVec3("uLightDir", 0.2638797f, -0.8795990f, -0.3958195f);
    shader.SetUniformVec2("uLight", 0.63f, 0.42f); // ambient, diffuse
    SetUniform(shader, "uCamera", frame.cameraPosition);
    SetUniform(shader, "uFogColor", frame.fogColour);
    shader.SetUniformVec3("uFog", frame.fogStart, frame.fogEnd, frame.effectsOn ? 1.0f : 0.0f);
    shader.SetUniformFloat("uTime", frame.animationTime);
    SetUniform(shader, "uWater1", frame.waterBody1);
    SetUniform(shader, "uWater2", frame.waterBody2);
}

void SurfaceShaders::BindTextures(const BasicEffect& effect, const UltraSceneAssets* ultra)
{
    for (ShaderEffect* shader : {Water(), Lava()}) {
        if (shader == nullptr)
            continue;
        BindAtlas(*shader, effect);
        if (ultraActive_ && ultra != nullptr && ultra->skyPicture != nullptr)
            shader->SetTexture(SkyPictureUnit, *ultra->skyPicture);
    }
}

SurfaceShaders::ShaderEffect* SurfaceShaders::Water() const
{
    return ultraActive_ ? ultraWater_.get() : water_.get();
}

SurfaceShaders::ShaderEffect* SurfaceShaders::Lava() const
{
    return ultraActive_ ? ultraLava_.get() : lava_.get();
}

} // namespace OmbrixDravlin::Game
