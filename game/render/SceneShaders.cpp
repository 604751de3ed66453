#include "game/render/SceneShaders.h"

#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/RenderTargetUsage.h"
#include "framework/graphics/SamplerState.h"
#include "framework/graphics/ShaderEffect.h"
#include "framework/graphics/SkinnedEffect.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/Texture2D.h"
#include "framework/math/Color.h"
#include "game/render/CompileShaderEffect.h"
#include "game/render/ProceduralMaterial.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneProgramTexts.h"
#include "game/render/ShaderUniforms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::ShaderEffect;

constexpr int MaxPointLights = 8;
constexpr float NearCascadeExtent = 44.0f;
constexpr float FarCascadeExtent = 160.0f;
// How far ahead of the target, along the horizontal view, the far cascade is centred.
constexpr float FarCascadeLead = 48.0f;
constexpr float SunDistance = 120.0f;

// A zero direction points the light straight down rather than nowhere.
Vector3 LightDirection(const Microsoft::Xna::Framework::Graphics::DirectionalLight& light)
{
    const Vector3 direction = light.getDirectionProperty();
    const float length = direction.Length();
    return length == 0.0f ? Vector3(0.0f, -1.0f, 0.0f) : direction / length;
}

// Unset keeps the normal picture; a set value must match a view name exactly.
float DebugViewFromEnvironment(float current)
{
    const char* value = std::getenv("OMBRIX_EFFECTS_DEBUG");
    if (value == nullptr)
        return current;
    const std::string name(value);
    if (name == "shadow")
        return 1.0f;
    if (name == "occlusion")
        return 2.0f;
    if (name == "gi")
        return 3.0f;
    if (name == "sprites")
        return 4.0f;
    return 0.0f;
}

// Ultra's surface of one model part: its own values, or the model's default.
void SetPartSurface(ShaderEffect& program, const OmbrixDravlin::Game::ProceduralMaterial* material,
    const Vector3& modelSurface)
{
    if (material == nullptr || !material->hasSurface) {
        program.SetUniformVec4("uSurface", modelSurface.X, modelSurface.Y, modelSurface.Z, 0.0f);
        program.SetUniformVec3("uGlow", 0.0f, 0.0f, 0.0f);
        return;
    }
    const auto& [specularLevel, smoothness, metalness] = material->surface;
    program.SetUniformVec4("uSurface", std::min(1.0f - 0.85f * std::clamp(smoothness, 0.0f, 1.0f), 0.95f),
        std::clamp(1.2f * metalness, 0.0f, 1.0f), std::clamp(2.0f * specularLevel, 0.0f, 2.0f), 0.0f);
    SetUniform(program, "uGlow", material->glow * 2.5f);
}

} // namespace

SceneShaders::SceneShaders() = default;

SceneShaders::~SceneShaders() = default;

bool SceneShaders::Prepare(GraphicsDevice& device)
{
    if (prepared_)
        return ready_;
    prepared_ = true;
    CompilePrograms(device);
    for (const ShaderEffect* program : {shadowSolid_.get(), shadowCutout_.get(), shadowModel_.get(), terrain_.get(),
             relief_.get(), cutout_.get(), model_.get(), sprite_.get()}) {
        if (program == nullptr)
            return false;
    }
    ready_ = true;
    for (ShaderEffect* program : {terrain_.get(), relief_.get(), cutout_.get(), model_.get(), sprite_.get()}) {
        program->SetUniformInt("uTexture", 0);
        program->SetUniformInt("uShadowMap", 1);
        program->SetUniformInt("uShadowMapFar", 2);
    }
    shadowMapSize_ = 1024;
    debugView_ = DebugViewFromEnvironment(debugView_);
    MakeShadowMaps(device);
    return true;
}

void SceneShaders::CompilePrograms(GraphicsDevice& device)
{
    shadowSolid_ = CompileShaderEffect(device, "the shadow map (solid)", ShadowSolidProgram());
    shadowCutout_ = CompileShaderEffect(device, "the shadow map (cutouts)", ShadowCutoutProgram());
    shadowModel_ = CompileShaderEffect(device, "the shadow map (models)", ShadowModelProgram());
    terrain_ = CompileShaderEffect(device, "the terrain shader", TerrainProgram());
    relief_ = CompileShaderEffect(device, "the relief shader", ReliefProgram());
    cutout_ = CompileShaderEffect(device, "the cutout shader", CutoutProgram());
    model_ = CompileShaderEffect(device, "the model shader", ModelProgram());
    sprite_ = CompileShaderEffect(device, "the sprite shader", SpriteProgram());
}

// Without maps the programs still draw, unshadowed.
void SceneShaders::MakeShadowMaps(GraphicsDevice& device)
{
    using namespace Microsoft::Xna::Framework::Graphics;
    try {
        for (std::unique_ptr<RenderTarget2D>& map : shadowMaps_) {
            map = std::make_unique<RenderTarget2D>(device, shadowMapSize_, shadowMapSize_, false, SurfaceFormat::Color,
                DepthFormat::Depth24, 0, RenderTargetUsage::DiscardContents);
        }
    } catch (const std::exception& error) {
        std::printf("OmbrixDravlinVRA: 3D effects: no shadow map (%s).\n", error.what());
        std::fflush(stdout);
        for (std::unique_ptr<RenderTarget2D>& map : shadowMaps_)
            map.reset();
    }
}

Microsoft::Xna::Framework::Vector3 SceneShaders::SunDirection()
{
    return Vector3::Normalize(Vector3(-0.45f, -1.0f, 0.3f));
}

void SceneShaders::BeginShadowPass(GraphicsDevice& device, const SceneFrame& frame, int cascade)
{
    if (cascade == 0)
        shadowMapsValid_ = false;
    if (!ready_ || (cascade != 0 && cascade != 1) || !shadowMaps_[cascade]) {
        inShadowPass_ = false;
        return;
    }
    const Vector3 sun = SunDirection();
    Vector3 centre = frame.cameraTarget;
    float extent = NearCascadeExtent;
    if (cascade == 1) {
        const Vector3 ahead(frame.cameraTarget.X - frame.cameraPosition.X, 0.0f,
            frame.cameraTarget.Z - frame.cameraPosition.Z);
        const float length = ahead.Length();
        if (length > 0.001f)
            centre += ahead * (FarCascadeLead / length);
        extent = FarCascadeExtent;
    }
    Matrix view = Matrix::CreateLookAt(centre - sun * SunDistance, centre, Vector3(0.0f, 1.0f, 0.0f));
    // Put the world origin on a whole texel so that the map's grid stays fixed in the
    // world while the camera moves. (The centre itself always lies on the light's axis.)
    const float unit = extent / static_cast<float>(shadowMapSize_);
    const Vector3 p = Vector3::Transform(Vector3(), view);
    view = view
        * Matrix::CreateTranslation(std::floor(p.X / unit) * unit - p.X, std::floor(p.Y / unit) * unit - p.Y, 0.0f);
    const Matrix projection = Matrix::CreateOrthographic(extent, extent, 1.0f, 260.0f);
    lightViewProj_[cascade] = view * projection;
    cascadeExtent_[cascade] = extent;
    if (cascade == 0)
        savedViewport_ = device.getViewportProperty();
    device.SetRenderTarget(shadowMaps_[cascade].get());
    // White unpacks to the farthest depth.
    device.Clear(Microsoft::Xna::Framework::Color::White);
    for (ShaderEffect* program : {shadowSolid_.get(), shadowCutout_.get(), shadowModel_.get()}) {
        program->setWorldProperty(Matrix::getIdentityProperty());
        program->setViewProperty(view);
        program->setProjectionProperty(projection);
    }
    inShadowPass_ = true;
    if (cascade == 1)
        farCascadeDrawn_ = true;
    // Until a far pass has been drawn its map holds nothing to sample.
    shadowMapsValid_ = farCascadeDrawn_;
}

// A refused pass bound nothing and saved no viewport, so there is nothing to put back.
void SceneShaders::EndShadowPass(GraphicsDevice& device)
{
    if (!inShadowPass_)
        return;
    device.SetRenderTarget(nullptr);
    device.setViewportProperty(savedViewport_);
    inShadowPass_ = false;
}

void SceneShaders::ClearShadows()
{
    shadowMapsValid_ = false;
    farCascadeDrawn_ = false;
}

SceneShaders::ShaderEffect* SceneShaders::SkinnedCaster(const std::vector<Matrix>& bones, const Matrix& world)
{
    if (!inShadowPass_ || bones.empty() || bones.size() > MaxBones)
        return nullptr;
    shadowModel_->setWorldProperty(world);
    SetBones(*shadowModel_, bones);
    return shadowModel_.get();
}

void SceneShaders::SetBones(ShaderEffect& effect, const std::vector<Matrix>& bones)
{
    // Kept per thread and only ever grown, so a skinned draw allocates nothing after the first.
    thread_local std::vector<float> scratch;
    scratch.resize(16 * bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones[i].ToColumnMajor(scratch.data() + 16 * i);
    effect.SetUniformMat4Array("uBones", scratch.data(), static_cast<int>(bones.size()));
}

void SceneShaders::SetFrame(
    GraphicsDevice& device, const SceneFrame& frame, const BasicEffect& basic, const UltraSceneAssets* ultraAssets)
{
    frame_ = &frame;
    ultraActive_ = false;
    if (!ready_)
        return;
    if (ultraAssets != nullptr && frame.ultraOn)
        ultraActive_ = PrepareUltra(device);
    // Packed depth must not be filtered.
    auto& samplers = device.getSamplerStatesProperty();
    samplers(1, Microsoft::Xna::Framework::Graphics::SamplerState::PointClamp);
    samplers(2, Microsoft::Xna::Framework::Graphics::SamplerState::PointClamp);
    const Vector3 sun = SunDirection();
    for (ShaderEffect* program : {terrain_.get(), relief_.get(), cutout_.get()}) {
        SetCommon(*program);
        program->setWorldProperty(basic.getWorldProperty());
        if (Texture2D* atlas = basic.getTextureProperty())
            program->SetTexture(0, *atlas);
        SetUniform(*program, "uLightDir", sun);
        program->SetUniformVec2("uLight", 0.63f, 0.42f); // ambient, diffuse
        program->SetUniformFloat("uDebug", debugView_);
    }
    SetCommon(*sprite_);
    sprite_->setWorldProperty(Matrix::getIdentityProperty());
    SetUniform(*sprite_, "uLightDir", sun);
    SetCommon(*model_);
    SetUniform(*model_, "uEye", frame.cameraPosition);
    if (ultraActive_)
        SetUltraFrame(device, basic, *ultraAssets);
}

void SceneShaders::SetCommon(ShaderEffect& program)
{
    if (frame_ == nullptr)
        return;
    const SceneFrame& frame = *frame_;
    program.setViewProperty(frame.view);
    program.setProjectionProperty(frame.projection);
    SetUniform(program, "uLightViewProj", lightViewProj_[0]);
    SetUniform(program, "uLightViewProjFar", lightViewProj_[1]);
    const float texel = 1.0f / static_cast<float>(shadowMapSize_);
    // The far map takes the larger bias; 0.55 is the share of sunlight a full shadow removes.
    program.SetUniformVec4("uShadow", shadowMapsValid_ ? 1.0f : 0.0f, texel, 0.00008f, 0.55f);
    program.SetUniformVec2("uShadowFar", texel, 0.0003f);
    program.SetUniformFloat("uCascades", frame.cascadeTint && shadowMapsValid_ ? 1.0f : 0.0f);
    BindShadowMaps(program);
    SetUniform(program, "uFogColor", frame.fogColour);
    program.SetUniformVec3("uFog", frame.fogStart, frame.fogEnd, frame.effectsOn ? 1.0f : 0.0f);

    float positions[3 * MaxPointLights] = {};
    float colours[3 * MaxPointLights] = {};
    float radii[MaxPointLights] = {};
    const int count = static_cast<int>(std::min<std::size_t>(frame.pointLights.size(), MaxPointLights));
    for (int i = 0; i < count; ++i) {
        const ScenePointLight& light = frame.pointLights[static_cast<std::size_t>(i)];
        std::memcpy(positions + 3 * i, &light.position.X, 3 * sizeof(float));
        std::memcpy(colours + 3 * i, &light.colour.X, 3 * sizeof(float));
        radii[i] = std::max(light.radius, 0.01f);
    }
    program.SetUniformVec3Array("uPointPos", positions, MaxPointLights);
    program.SetUniformVec3Array("uPointColor", colours, MaxPointLights);
    program.SetUniformFloatArray("uPointRadius", radii, MaxPointLights);
    program.SetUniformInt("uPointCount", count);
}

void SceneShaders::BindShadowMaps(ShaderEffect& program)
{
    if (shadowMapsValid_ && shadowMaps_[0] && shadowMaps_[1]) {
        program.SetTexture(1, *shadowMaps_[0]);
        program.SetTexture(2, *shadowMaps_[1]);
    }
}

SceneShaders::ShaderEffect& SceneShaders::TierModel() const
{
    return ultraActive_ ? *ultraModel_ : *model_;
}

bool SceneShaders::PrepareModel(SkinnedEffect& effect, const std::vector<Matrix>& bones, const Matrix& world,
    float alpha, bool useTint, const Vector3& tint)
{
    if (!ready_ || bones.empty() || bones.size() > MaxBones)
        return false;
    ShaderEffect& program = TierModel();
    program.setWorldProperty(world);
    SetBones(program, bones);
    SetUniform(program, "uAmbient", effect.getAmbientLightColorProperty());

    const auto& key = *effect.getDirectionalLight0Property();
    SetUniform(program, "uKeyDir", LightDirection(key));
    SetUniform(program, "uKeyColor", key.getEnabledProperty() ? key.getDiffuseColorProperty() : Vector3());
    SetUniform(program, "uKeySpecular", key.getEnabledProperty() ? key.getSpecularColorProperty() : Vector3());
    const auto& fill = *effect.getDirectionalLight1Property();
    SetUniform(program, "uFillDir", LightDirection(fill));
    SetUniform(program, "uFillColor", fill.getEnabledProperty() ? fill.getDiffuseColorProperty() : Vector3());

    SetUniform(program, "uDiffuse", useTint ? tint : effect.getDiffuseColorProperty());
    SetUniform(program, "uSpecular", useTint ? Vector3() : effect.getSpecularColorProperty());
    SetUniform(program, "uEmissive", effect.getEmissiveColorProperty());
    const float specularPower = std::max(effect.getSpecularPowerProperty(), 1.0f);
    program.SetUniformVec2("uMaterial", specularPower, alpha);
    if (ultraActive_) {
        // The roughness whose highlight is about as wide as the specular exponent's.
        modelSurface_ = Vector3(std::clamp(std::sqrt(2.0f / (specularPower + 2.0f)), 0.12f, 0.95f), 0.0f, 1.0f);
    }
    return true;
}

void SceneShaders::SetPartMaterial(const ProceduralMaterial* material)
{
    if (!ready_)
        return;
    ShaderEffect& program = TierModel();
    if (ultraActive_)
        SetPartSurface(program, material, modelSurface_);
    if (material == nullptr || (!material->hasColour && material->bumpKind == 0)) {
        program.SetUniformVec4("uMatInfo", 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    const int layerCount = material->hasColour ? std::max(material->layerCount, 0) : 0;
    program.SetUniformVec4("uMatInfo", static_cast<float>(layerCount), static_cast<float>(material->bumpKind),
        material->bump[0], material->bump[2]);
    SetUniform(program, "uMatColour0", material->colour);
    // A one-layer material repeats its layer in the second slot.
    const int lastLayer = std::max(material->layerCount - 1, 0);
    const ProceduralMaterial::Layer& first = material->layers[0];
    const ProceduralMaterial::Layer& second = material->layers[lastLayer >= 1 ? 1 : 0];
    SetUniform(program, "uMatColour1", first.colour);
    SetUniform(program, "uMatColour2", second.colour);
    for (const auto& [name, layer] : {std::pair{"uMatLayer0", &first}, std::pair{"uMatLayer1", &second}}) {
        program.SetUniformVec4(
            name, static_cast<float>(layer->kind), layer->scale, layer->period, layer->turbulence);
    }
    program.SetUniformVec4("uMatAxes", static_cast<float>(first.axis), first.blend, static_cast<float>(second.axis),
        second.blend);
}

SceneShaders::ShaderEffect* SceneShaders::SpriteWith(
    Texture2D* texture, float alpha, float glow, const Vector3& indirectLight)
{
    if (!ready_)
        return nullptr;
    if (ShaderEffect* ultra = UltraSprite(ultraSprite_.get(), texture, glow)) {
        ultra->SetUniformFloat("uAlpha", alpha);
        SetUniform(*ultra, "uGi", indirectLight);
        ultra->SetUniformFloat("uColorIsGi", 0.0f);
        return ultra;
    }
    if (texture != nullptr)
        sprite_->SetTexture(0, *texture);
    sprite_->SetUniformFloat("uAlpha", alpha);
    return sprite_.get();
}

SceneShaders::ShaderEffect* SceneShaders::LitWith(Texture2D* texture, const Matrix& world)
{
    if (!ready_)
        return nullptr;
    ShaderEffect& program = ultraActive_ ? *ultraRelief_ : *relief_;
    // Grass and cube vertices carry no colour; the terrain maps do not fit their textures.
    if (ultraActive_)
        program.SetUniformVec4("uMaps", 0.0f, 0.0f, screenOcclusionOn_ ? 1.0f : 0.0f, 0.0f);
    program.setWorldProperty(world);
    if (texture != nullptr)
        program.SetTexture(0, *texture);
    return &program;
}

} // namespace OmbrixDravlin::Game
