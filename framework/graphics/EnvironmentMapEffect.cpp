#include "framework/graphics/EnvironmentMapEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDefaultLighting.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "runtime/NotSupportedException.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

namespace {

// NaN counts as a colour, as a comparison with 0 says.
bool anyNonZero(const Vector3& value)
{
    return !(value.X == 0) || !(value.Y == 0) || !(value.Z == 0);
}

}  // namespace

EnvironmentMapEffect::EnvironmentMapEffect(GraphicsDevice& device)
    : Effect(device, "EnvironmentMapEffect")
{
    addStockParameters();
    cacheEffectParameters(nullptr);
    lights_.Light0()->setEnabledProperty(true);
    setEnvironmentMapAmountProperty(1);
    setEnvironmentMapSpecularProperty(Vector3());
    setFresnelFactorProperty(1);
}

EnvironmentMapEffect::EnvironmentMapEffect(const EnvironmentMapEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectLights(),
      IEffectFog(),
      texture_(source.texture_),
      environmentMap_(source.environmentMap_),
      fresnelEnabled_(source.fresnelEnabled_),
      environmentMapSpecularEnabled_(source.environmentMapSpecularEnabled_),
      diffuseColor_(source.diffuseColor_),
      emissiveColor_(source.emissiveColor_),
      ambientLightColor_(source.ambientLightColor_),
      alpha_(source.alpha_),
      state_(source.state_.CopyForClone())
{
    cacheEffectParameters(&source);
}

EnvironmentMapEffect::~EnvironmentMapEffect() = default;

const std::string& EnvironmentMapEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.EnvironmentMapEffect";
    return name;
}

std::unique_ptr<Effect> EnvironmentMapEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<EnvironmentMapEffect>(*this);
}

void EnvironmentMapEffect::addStockParameters()
{
    using C = EffectParameterClass;
    using T = EffectParameterType;
    EffectParameterCollection& target = getParametersProperty();
    AddStockParameterInternal(target, "Texture", 0, 0, C::Object, T::Texture2D);
    AddStockParameterInternal(target, "EnvironmentMap", 0, 0, C::Object, T::TextureCube);
    AddStockParameterInternal(target, "EnvironmentMapSpecular", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "FresnelFactor", 1, 1, C::Scalar, T::Single);
    AddStockParameterInternal(target, "EnvironmentMapAmount", 1, 1, C::Scalar, T::Single);
    AddStockParameterInternal(target, "DiffuseColor", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "EmissiveColor", 1, 3, C::Vector, T::Single);
    for (const char* light : {"DirLight0", "DirLight1", "DirLight2"}) {
        for (const char* field : {"Direction", "DiffuseColor"}) {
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

void EnvironmentMapEffect::cacheEffectParameters(const EnvironmentMapEffect* source)
{
    EffectParameterCollection& parameters = getParametersProperty();
    texture_.Attach(parameters["Texture"]);
    environmentMap_.Attach(parameters["EnvironmentMap"]);
    environmentMapAmountParam_ = parameters["EnvironmentMapAmount"];
    environmentMapSpecularParam_ = parameters["EnvironmentMapSpecular"];
    fresnelFactorParam_ = parameters["FresnelFactor"];
    diffuseColorParam_ = parameters["DiffuseColor"];
    emissiveColorParam_ = parameters["EmissiveColor"];
    eyePositionParam_ = parameters["EyePosition"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldParam_ = parameters["World"];
    worldInverseTransposeParam_ = parameters["WorldInverseTranspose"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    shaderIndexParam_ = parameters["ShaderIndex"];
    lights_.Bind(parameters, false, source != nullptr ? &source->lights_ : nullptr);
}

// ---- Properties

void EnvironmentMapEffect::setWorldProperty(const Matrix& value)
{
    state_.SetWorld(value);
}

void EnvironmentMapEffect::setViewProperty(const Matrix& value)
{
    state_.SetView(value);
}

void EnvironmentMapEffect::setProjectionProperty(const Matrix& value)
{
    state_.SetProjection(value);
}

void EnvironmentMapEffect::setAmbientLightColorProperty(const Vector3& value)
{
    ambientLightColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void EnvironmentMapEffect::setLightingEnabledProperty(bool value)
{
    if (!value) {
        throw System::NotSupportedException("EnvironmentMapEffect does not support setting LightingEnabled to false.");
    }
}

void EnvironmentMapEffect::EnableDefaultLighting()
{
    lights_.EnableDefaults();
    setAmbientLightColorProperty(VRA::Internal::Graphics::StockDefaultAmbientLightColor());
}

Vector3 EnvironmentMapEffect::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : Vector3();
}

void EnvironmentMapEffect::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
}

void EnvironmentMapEffect::setFogEnabledProperty(bool value)
{
    state_.SetFogEnabled(value);
}

void EnvironmentMapEffect::setFogStartProperty(float value)
{
    state_.SetFogStart(value);
}

void EnvironmentMapEffect::setFogEndProperty(float value)
{
    state_.SetFogEnd(value);
}

void EnvironmentMapEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void EnvironmentMapEffect::setEmissiveColorProperty(const Vector3& value)
{
    emissiveColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void EnvironmentMapEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    state_.Mark(Dirty::MaterialColor);
}

Texture2D* EnvironmentMapEffect::getTextureProperty() const
{
    return texture_.Get();
}

void EnvironmentMapEffect::setTextureProperty(Texture2D* value)
{
    texture_.Set(value);
}

TextureCube* EnvironmentMapEffect::getEnvironmentMapProperty() const
{
    return environmentMap_.Get();
}

void EnvironmentMapEffect::setEnvironmentMapProperty(TextureCube* value)
{
    environmentMap_.Set(value);
}

float EnvironmentMapEffect::getEnvironmentMapAmountProperty() const
{
    return environmentMapAmountParam_->GetValueSingle();
}

void EnvironmentMapEffect::setEnvironmentMapAmountProperty(float value)
{
    environmentMapAmountParam_->SetValue(value);
}

Vector3 EnvironmentMapEffect::getEnvironmentMapSpecularProperty() const
{
    return environmentMapSpecularParam_->GetValueVector3();
}

void EnvironmentMapEffect::setEnvironmentMapSpecularProperty(const Vector3& value)
{
    environmentMapSpecularParam_->SetValue(value);
    const bool enabled = anyNonZero(value);
    if (enabled != environmentMapSpecularEnabled_) {
        environmentMapSpecularEnabled_ = enabled;
        state_.Mark(Dirty::ShaderIndex);
    }
}

float EnvironmentMapEffect::getFresnelFactorProperty() const
{
    return fresnelFactorParam_->GetValueSingle();
}

void EnvironmentMapEffect::setFresnelFactorProperty(float value)
{
    fresnelFactorParam_->SetValue(value);
    const bool enabled = !(value == 0);
    if (enabled != fresnelEnabled_) {
        fresnelEnabled_ = enabled;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void EnvironmentMapEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    texture_.SetOwned(std::move(texture));
}

void EnvironmentMapEffect::SetOwnedEnvironmentMap(std::shared_ptr<TextureCube> environmentMap)
{
    environmentMap_.SetOwned(std::move(environmentMap));
}

// ---- Apply

void EnvironmentMapEffect::OnApply()
{
    BindStockTextureInternal(0, getTextureProperty());
    BindStockTextureInternal(1, getEnvironmentMapProperty());
    state_.ApplyWorldViewProjAndFog(worldViewProjParam_, fogVectorParam_);
    if (state_.IsDirty(Dirty::World)) {
        if (worldParam_ != nullptr) {
            worldParam_->SetValue(state_.World());
        }
        if (worldInverseTransposeParam_ != nullptr) {
            worldInverseTransposeParam_->SetValue(Matrix::Transpose(Matrix::Invert(state_.World())));
        }
        state_.Clear(Dirty::World);
    }
    if (state_.IsDirty(Dirty::EyePosition)) {
        if (eyePositionParam_ != nullptr) {
            eyePositionParam_->SetValue(Record::EyePosition(state_.View()));
        }
        state_.Clear(Dirty::EyePosition);
    }
    if (state_.IsDirty(Dirty::MaterialColor)) {
        if (diffuseColorParam_ != nullptr) {
            diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_, alpha_));
        }
        if (emissiveColorParam_ != nullptr) {
            emissiveColorParam_->SetValue(
                Record::LitEmissive(emissiveColor_, ambientLightColor_, diffuseColor_, alpha_));
        }
        state_.Clear(Dirty::MaterialColor);
    }
    const bool oneLight = lights_.OnlyFirstMayShine();
    if (oneLight != oneLight_) {
        oneLight_ = oneLight;
        state_.Mark(Dirty::ShaderIndex);
    }
    applyShaderIndex();
}

void EnvironmentMapEffect::applyShaderIndex()
{
    if (!state_.IsDirty(Dirty::ShaderIndex)) {
        return;
    }
    if (shaderIndexParam_ != nullptr) {
        shaderIndexParam_->SetValue((state_.FogEnabled() ? 0 : 1) + (fresnelEnabled_ ? 2 : 0) +
                                    (environmentMapSpecularEnabled_ ? 4 : 0) + (oneLight_ ? 8 : 0));
    }
    state_.Clear(Dirty::ShaderIndex);
}

// ---- Draw record

void EnvironmentMapEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (FillLatchedStockDrawParamsInternal(params)) {
        return;
    }
    params.environmentMapEnabled = true;
    params.lightingEnabled = true;
    params.textureEnabled = true;
    params.vertexColorEnabled = false;
    if (auto* texture = Record::Texture2DRenderer(SampledStockTextureInternal(0, getTextureProperty()))) {
        params.texture0 = texture;
    }
    if (auto* cube = Record::CubeRenderer(SampledStockTextureInternal(1, getEnvironmentMapProperty()))) {
        params.environmentMap = cube;
    }
    Record::CopyVector3(params.envMapSpecular, getEnvironmentMapSpecularProperty());
    params.envMapAmount = getEnvironmentMapAmountProperty();
    params.envMapSpecularEnabled = environmentMapSpecularEnabled_;
    params.fresnelEnabled = fresnelEnabled_;
    params.fresnelFactor = getFresnelFactorProperty();

    Record::FillDiffuse(params, diffuseColor_, alpha_);
    Record::CopyVector3(params.emissiveColor,
                        Record::LitEmissive(emissiveColor_, ambientLightColor_, diffuseColor_, alpha_));
    lights_.Fill(params, false);
    Record::CopyVector3(params.eyePosition, Record::EyePosition(state_.View()));
    state_.World().ToColumnMajor(params.world);
    state_.FillFog(params, getFogColorProperty());
}

}  // namespace Microsoft::Xna::Framework::Graphics
