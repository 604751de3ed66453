#include "framework/graphics/SkinnedEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDefaultLighting.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/Texture2D.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

SkinnedEffect::SkinnedEffect(GraphicsDevice& device) : Effect(device, "SkinnedEffect")
{
    addStockParameters();
    cacheEffectParameters(nullptr);
    lights_.Light0()->setEnabledProperty(true);
    setSpecularColorProperty(specularColor_);
    setSpecularPowerProperty(specularPower_);
    SetBoneTransforms(std::vector<Matrix>(MaxBones, Matrix::getIdentityProperty()));
}

SkinnedEffect::SkinnedEffect(const SkinnedEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectLights(),
      IEffectFog(),
      StockShadowReceiver(),
      texture_(source.texture_),
      preferPerPixelLighting_(source.preferPerPixelLighting_),
      diffuseColor_(source.diffuseColor_),
      emissiveColor_(source.emissiveColor_),
      ambientLightColor_(source.ambientLightColor_),
      alpha_(source.alpha_),
      specularColor_(source.specularColor_),
      specularPower_(source.specularPower_),
      weightsPerVertex_(source.weightsPerVertex_),
      state_(source.state_.CopyForClone())
{
    cacheEffectParameters(&source);
}

SkinnedEffect::~SkinnedEffect() = default;

const std::string& SkinnedEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.SkinnedEffect";
    return name;
}

std::unique_ptr<Effect> SkinnedEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<SkinnedEffect>(*this);
}

void SkinnedEffect::addStockParameters()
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
    AddStockMatrixArrayInternal("Bones", 4, 3, MaxBones);
    AddStockParameterInternal(target, "WorldViewProj", 4, 4, C::Matrix, T::Single);
    AddStockParameterInternal(target, "ShaderIndex", 1, 1, C::Scalar, T::Int32);
}

void SkinnedEffect::cacheEffectParameters(const SkinnedEffect* source)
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
    bonesParam_ = parameters["Bones"];
    shaderIndexParam_ = parameters["ShaderIndex"];
    lights_.Bind(parameters, true, source != nullptr ? &source->lights_ : nullptr);
}

// ---- Properties

void SkinnedEffect::setWorldProperty(const Matrix& value)
{
    state_.SetWorld(value);
}

void SkinnedEffect::setViewProperty(const Matrix& value)
{
    state_.SetView(value);
}

void SkinnedEffect::setProjectionProperty(const Matrix& value)
{
    state_.SetProjection(value);
}

void SkinnedEffect::setAmbientLightColorProperty(const Vector3& value)
{
    ambientLightColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void SkinnedEffect::setLightingEnabledProperty(bool value)
{
    if (!value) {
        throw System::NotSupportedException("SkinnedEffect does not support setting LightingEnabled to false.");
    }
}

void SkinnedEffect::EnableDefaultLighting()
{
    lights_.EnableDefaults();
    setAmbientLightColorProperty(VRA::Internal::Graphics::StockDefaultAmbientLightColor());
}

Vector3 SkinnedEffect::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : Vector3();
}

void SkinnedEffect::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
}

void SkinnedEffect::setFogEnabledProperty(bool value)
{
    state_.SetFogEnabled(value);
}

void SkinnedEffect::setFogStartProperty(float value)
{
    state_.SetFogStart(value);
}

void SkinnedEffect::setFogEndProperty(float value)
{
    state_.SetFogEnd(value);
}

void SkinnedEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void SkinnedEffect::setEmissiveColorProperty(const Vector3& value)
{
    emissiveColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

Vector3 SkinnedEffect::getSpecularColorProperty() const
{
    return specularColorParam_ != nullptr ? specularColorParam_->GetValueVector3() : specularColor_;
}

void SkinnedEffect::setSpecularColorProperty(const Vector3& value)
{
    specularColor_ = value;
    if (specularColorParam_ != nullptr) {
        specularColorParam_->SetValue(value);
    }
}

float SkinnedEffect::getSpecularPowerProperty() const
{
    return specularPowerParam_ != nullptr ? specularPowerParam_->GetValueSingle() : specularPower_;
}

void SkinnedEffect::setSpecularPowerProperty(float value)
{
    specularPower_ = value;
    if (specularPowerParam_ != nullptr) {
        specularPowerParam_->SetValue(value);
    }
}

void SkinnedEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    state_.Mark(Dirty::MaterialColor);
}

Texture2D* SkinnedEffect::getTextureProperty() const
{
    return texture_.Get();
}

void SkinnedEffect::setTextureProperty(Texture2D* value)
{
    texture_.Set(value);
}

void SkinnedEffect::setPreferPerPixelLightingProperty(bool value)
{
    if (preferPerPixelLighting_ != value) {
        preferPerPixelLighting_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void SkinnedEffect::setWeightsPerVertexProperty(int value)
{
    if (value != 1 && value != 2 && value != 4) {
        throw System::ArgumentOutOfRangeException("value");
    }
    weightsPerVertex_ = value;
    state_.Mark(Dirty::ShaderIndex);
}

void SkinnedEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    texture_.SetOwned(std::move(texture));
}

void SkinnedEffect::SetBoneTransforms(const std::vector<Matrix>& boneTransforms)
{
    if (boneTransforms.empty()) {
        throw System::ArgumentNullException("boneTransforms");
    }
    if (boneTransforms.size() > static_cast<std::size_t>(MaxBones)) {
        throw System::ArgumentException();
    }
    if (bonesParam_ != nullptr) {
        bonesParam_->SetValue(boneTransforms);
    }
}

std::vector<Matrix> SkinnedEffect::GetBoneTransforms(int count) const
{
    if (count < 1 || count > MaxBones) {
        throw System::ArgumentOutOfRangeException("count");
    }
    std::vector<Matrix> bones = bonesParam_ != nullptr
                                    ? bonesParam_->GetValueMatrixArray(count)
                                    : std::vector<Matrix>(static_cast<std::size_t>(count), Matrix::getIdentityProperty());
    for (Matrix& bone : bones) {
        bone.M44 = 1;
    }
    return bones;
}

// ---- Apply

void SkinnedEffect::OnApply()
{
    BindStockTextureInternal(0, getTextureProperty());
    state_.ApplyWorldViewProjAndFog(worldViewProjParam_, fogVectorParam_);
    applyLitValues();
    const bool oneLight = lights_.OnlyFirstMayShine();
    if (oneLight != oneLight_) {
        oneLight_ = oneLight;
        state_.Mark(Dirty::ShaderIndex);
    }
    if (state_.IsDirty(Dirty::ShaderIndex)) {
        const int weights = weightsPerVertex_ == 2 ? 2 : weightsPerVertex_ == 4 ? 4 : 0;
        const int lighting = preferPerPixelLighting_ ? 12 : oneLight_ ? 6 : 0;
        if (shaderIndexParam_ != nullptr) {
            shaderIndexParam_->SetValue((state_.FogEnabled() ? 0 : 1) + weights + lighting);
        }
        state_.Clear(Dirty::ShaderIndex);
    }
}

void SkinnedEffect::applyLitValues()
{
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
}

// ---- Draw record

void SkinnedEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (FillLatchedStockDrawParamsInternal(params)) {
        return;
    }
    shadows_.Fill(params);
    params.skinningEnabled = true;
    params.textureEnabled = true;
    params.lightingEnabled = true;
    params.vertexColorEnabled = false;
    params.preferPerPixelLighting = preferPerPixelLighting_;
    if (auto* texture = Record::Texture2DRenderer(SampledStockTextureInternal(0, getTextureProperty()))) {
        params.texture0 = texture;
    }
    fillColorsAndLights(params);
    Record::CopyVector3(params.eyePosition, Record::EyePosition(state_.View()));
    state_.World().ToColumnMajor(params.world);
    const std::vector<Matrix> bones = GetBoneTransforms(MaxBones);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].ToColumnMajor(params.bones[i]);
    }
    params.boneCount = static_cast<std::int32_t>(bones.size());
    params.weightsPerVertex = weightsPerVertex_;
    state_.FillFog(params, getFogColorProperty());
}

void SkinnedEffect::fillColorsAndLights(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    Record::FillDiffuse(params, diffuseColor_, alpha_);
    Record::CopyVector3(params.emissiveColor,
                        Record::LitEmissive(emissiveColor_, ambientLightColor_, diffuseColor_, alpha_));
    lights_.Fill(params, true);
    Record::CopyVector3(params.specularColor, getSpecularColorProperty());
    params.specularPower = getSpecularPowerProperty();
}

}  // namespace Microsoft::Xna::Framework::Graphics
