#include "framework/graphics/BasicEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDefaultLighting.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/Texture2D.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

BasicEffect::BasicEffect(GraphicsDevice& device) : Effect(device, "BasicEffect")
{
    addStockParameters();
    cacheEffectParameters(nullptr);
    lights_.Light0()->setEnabledProperty(true);
    setSpecularColorProperty(Vector3(1, 1, 1));
    setSpecularPowerProperty(16);
    setFogColorProperty(Vector3());
    setTextureProperty(nullptr);
}

BasicEffect::BasicEffect(const BasicEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectFog(),
      IEffectLights(),
      StockShadowReceiver(),
      vertexColorEnabled_(source.vertexColorEnabled_),
      diffuseColor_(source.diffuseColor_),
      emissiveColor_(source.emissiveColor_),
      specularColor_(source.specularColor_),
      specularPower_(source.specularPower_),
      ambientLightColor_(source.ambientLightColor_),
      alpha_(source.alpha_),
      lightingEnabled_(source.lightingEnabled_),
      preferPerPixelLighting_(source.preferPerPixelLighting_),
      textureEnabled_(source.textureEnabled_),
      texture_(source.texture_),
      fogColor_(source.fogColor_),
      state_(source.state_.CopyForClone())
{
    cacheEffectParameters(&source);
}

BasicEffect::~BasicEffect() = default;

const std::string& BasicEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.BasicEffect";
    return name;
}

std::unique_ptr<Effect> BasicEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<BasicEffect>(*this);
}

void BasicEffect::addStockParameters()
{
    using C = EffectParameterClass;
    using T = EffectParameterType;
    EffectParameterCollection& target = getParametersProperty();
    AddStockParameterInternal(target, "Texture", 0, 0, C::Object, T::Texture2D);
    AddStockParameterInternal(target, "DiffuseColor", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "EmissiveColor", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "SpecularColor", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "SpecularPower", 1, 1, C::Scalar, T::Single);
    for (const char* light : {"DirLight0", "DirLight1", "DirLight2"}) {
        for (const char* field : {"Direction", "DiffuseColor", "SpecularColor"}) {
            AddStockParameterInternal(target, std::string(light) + field, 1, 3, C::Vector, T::Single);
        }
    }
    AddStockParameterInternal(target, "EyePosition", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogColor", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogVector", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "World", 4, 4, C::Matrix, T::Single);
    AddStockParameterInternal(target, "WorldInverseTranspose", 3, 3, C::Matrix, T::Single);
    AddStockParameterInternal(target, "WorldViewProj", 4, 4, C::Matrix, T::Single);
    AddStockParameterInternal(target, "ShaderIndex", 1, 1, C::Scalar, T::Int32);
}

void BasicEffect::cacheEffectParameters(const BasicEffect* source)
{
    EffectParameterCollection& parameters = getParametersProperty();
    texture_.Attach(parameters["Texture"]);
    diffuseColorParam_ = parameters["DiffuseColor"];
    emissiveColorParam_ = parameters["EmissiveColor"];
    specularColorParam_ = parameters["SpecularColor"];
    specularPowerParam_ = parameters["SpecularPower"];
    eyePositionParam_ = parameters["EyePosition"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldParam_ = parameters["World"];
    worldInverseTransposeParam_ = parameters["WorldInverseTranspose"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    shaderIndexParam_ = parameters["ShaderIndex"];
    lights_.Bind(parameters, true, source != nullptr ? &source->lights_ : nullptr);
}

// ---- Properties

void BasicEffect::setWorldProperty(const Matrix& value)
{
    state_.SetWorld(value);
}

void BasicEffect::setViewProperty(const Matrix& value)
{
    state_.SetView(value);
}

void BasicEffect::setProjectionProperty(const Matrix& value)
{
    state_.SetProjection(value);
}

void BasicEffect::setAmbientLightColorProperty(const Vector3& value)
{
    ambientLightColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void BasicEffect::setLightingEnabledProperty(bool value)
{
    if (lightingEnabled_ != value) {
        lightingEnabled_ = value;
        state_.Mark(Dirty::MaterialColor | Dirty::ShaderIndex);
    }
}

void BasicEffect::EnableDefaultLighting()
{
    setLightingEnabledProperty(true);
    lights_.EnableDefaults();
    setAmbientLightColorProperty(VRA::Internal::Graphics::StockDefaultAmbientLightColor());
}

Vector3 BasicEffect::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : fogColor_;
}

void BasicEffect::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
    fogColor_ = value;
}

void BasicEffect::setFogEnabledProperty(bool value)
{
    state_.SetFogEnabled(value);
}

void BasicEffect::setFogStartProperty(float value)
{
    state_.SetFogStart(value);
}

void BasicEffect::setFogEndProperty(float value)
{
    state_.SetFogEnd(value);
}

void BasicEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void BasicEffect::setEmissiveColorProperty(const Vector3& value)
{
    emissiveColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

Vector3 BasicEffect::getSpecularColorProperty() const
{
    return specularColorParam_ != nullptr ? specularColorParam_->GetValueVector3() : specularColor_;
}

void BasicEffect::setSpecularColorProperty(const Vector3& value)
{
    if (specularColorParam_ != nullptr) {
        specularColorParam_->SetValue(value);
    }
    specularColor_ = value;
}

float BasicEffect::getSpecularPowerProperty() const
{
    return specularPowerParam_ != nullptr ? specularPowerParam_->GetValueSingle() : specularPower_;
}

void BasicEffect::setSpecularPowerProperty(float value)
{
    if (specularPowerParam_ != nullptr) {
        specularPowerParam_->SetValue(value);
    }
    specularPower_ = value;
}

void BasicEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    state_.Mark(Dirty::MaterialColor);
}

Texture2D* BasicEffect::getTextureProperty() const
{
    return texture_.Get();
}

void BasicEffect::setTextureProperty(Texture2D* value)
{
    texture_.Set(value);
}

void BasicEffect::setTextureEnabledProperty(bool value)
{
    if (textureEnabled_ != value) {
        textureEnabled_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void BasicEffect::setVertexColorEnabledProperty(bool value)
{
    if (vertexColorEnabled_ != value) {
        vertexColorEnabled_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void BasicEffect::setPreferPerPixelLightingProperty(bool value)
{
    if (preferPerPixelLighting_ != value) {
        preferPerPixelLighting_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void BasicEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    texture_.SetOwned(std::move(texture));
}

// ---- Apply

void BasicEffect::OnApply()
{
    if (textureEnabled_) {
        BindStockTextureInternal(0, getTextureProperty());
    }
    state_.ApplyWorldViewProjAndFog(worldViewProjParam_, fogVectorParam_);
    if (state_.IsDirty(Dirty::MaterialColor)) {
        applyMaterialColors();
        state_.Clear(Dirty::MaterialColor);
    }
    if (lightingEnabled_) {
        applyLitValues();
    } else if (state_.IsDirty(Dirty::ShaderIndex)) {
        applyShaderIndex(0);
    }
}

void BasicEffect::applyMaterialColors()
{
    if (lightingEnabled_) {
        diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_, alpha_));
        emissiveColorParam_->SetValue(Record::LitEmissive(emissiveColor_, ambientLightColor_, diffuseColor_, alpha_));
        return;
    }
    diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_ + emissiveColor_, alpha_));
}

void BasicEffect::applyLitValues()
{
    if (state_.IsDirty(Dirty::World)) {
        worldParam_->SetValue(state_.World());
        worldInverseTransposeParam_->SetValue(Matrix::Transpose(Matrix::Invert(state_.World())));
        state_.Clear(Dirty::World);
    }
    if (state_.IsDirty(Dirty::EyePosition)) {
        eyePositionParam_->SetValue(Record::EyePosition(state_.View()));
        state_.Clear(Dirty::EyePosition);
    }
    const bool oneLight = lights_.OnlyFirstMayShine();
    if (oneLight != oneLight_) {
        oneLight_ = oneLight;
        state_.Mark(Dirty::ShaderIndex);
    }
    if (state_.IsDirty(Dirty::ShaderIndex)) {
        applyShaderIndex(preferPerPixelLighting_ ? 24 : oneLight_ ? 16 : 8);
    }
}

void BasicEffect::applyShaderIndex(int lightingIndex)
{
    const int index =
        (state_.FogEnabled() ? 0 : 1) + (vertexColorEnabled_ ? 2 : 0) + (textureEnabled_ ? 4 : 0) + lightingIndex;
    shaderIndexParam_->SetValue(index);
    state_.Clear(Dirty::ShaderIndex);
}

// ---- Draw record

void BasicEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (FillLatchedStockDrawParamsInternal(params)) {
        return;
    }
    shadows_.Fill(params);
    params.textureEnabled = textureEnabled_;
    params.vertexColorEnabled = vertexColorEnabled_;
    params.lightingEnabled = lightingEnabled_;
    params.preferPerPixelLighting = preferPerPixelLighting_;
    if (textureEnabled_) {
        params.texture0 = Record::Texture2DRenderer(SampledStockTextureInternal(0, getTextureProperty()));
    }
    fillColorsAndLights(params);
    state_.World().ToColumnMajor(params.world);
    state_.FillFog(params, getFogColorProperty());
}

void BasicEffect::fillColorsAndLights(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    const float a = alpha_;
    Record::FillDiffuse(params, lightingEnabled_ ? diffuseColor_ : diffuseColor_ + emissiveColor_, a);
    Record::CopyVector3(params.ambientColor, ambientLightColor_);
    lights_.Fill(params, true);
    if (!lightingEnabled_) {
        return;
    }
    Record::CopyVector3(params.emissiveColor, Vector3(emissiveColor_.X * a, emissiveColor_.Y * a, emissiveColor_.Z * a));
    Record::CopyVector3(params.specularColor, getSpecularColorProperty());
    params.specularPower = getSpecularPowerProperty();
    Record::CopyVector3(params.eyePosition, Record::EyePosition(state_.View()));
}

}  // namespace Microsoft::Xna::Framework::Graphics
