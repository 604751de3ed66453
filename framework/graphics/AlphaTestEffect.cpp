#include "framework/graphics/AlphaTestEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/Texture2D.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

AlphaTestEffect::AlphaTestEffect(GraphicsDevice& device) : Effect(device, "AlphaTestEffect")
{
    addStockParameters();
    cacheEffectParameters();
}

AlphaTestEffect::AlphaTestEffect(const AlphaTestEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectFog(),
      texture_(source.texture_),
      vertexColorEnabled_(source.vertexColorEnabled_),
      diffuseColor_(source.diffuseColor_),
      alpha_(source.alpha_),
      alphaFunction_(source.alphaFunction_),
      referenceAlpha_(source.referenceAlpha_),
      state_(source.state_.CopyForClone())
{
    cacheEffectParameters();
}

AlphaTestEffect::~AlphaTestEffect() = default;

const std::string& AlphaTestEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.AlphaTestEffect";
    return name;
}

std::unique_ptr<Effect> AlphaTestEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<AlphaTestEffect>(*this);
}

void AlphaTestEffect::addStockParameters()
{
    using C = EffectParameterClass;
    using T = EffectParameterType;
    EffectParameterCollection& target = getParametersProperty();
    AddStockParameterInternal(target, "Texture", 0, 0, C::Object, T::Texture2D);
    AddStockParameterInternal(target, "DiffuseColor", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "AlphaTest", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogColor", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogVector", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "WorldViewProj", 4, 4, C::Matrix, T::Single);
    AddStockParameterInternal(target, "ShaderIndex", 1, 1, C::Scalar, T::Int32);
}

void AlphaTestEffect::cacheEffectParameters()
{
    EffectParameterCollection& parameters = getParametersProperty();
    texture_.Attach(parameters["Texture"]);
    diffuseColorParam_ = parameters["DiffuseColor"];
    alphaTestParam_ = parameters["AlphaTest"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    shaderIndexParam_ = parameters["ShaderIndex"];
}

Vector4 AlphaTestEffect::AlphaTestVector(CompareFunction function, int referenceAlpha)
{
    const float r = static_cast<float>(referenceAlpha) / 255.0f;
    // Half a step of the 8-bit alpha scale.
    const float t = 0.0019607844f;
    switch (function) {
    case CompareFunction::Always:
        return {0, 0, 1, 1};
    case CompareFunction::Never:
        return {0, 0, -1, -1};
    case CompareFunction::Less:
        return {r - t, 0, 1, -1};
    case CompareFunction::LessEqual:
        return {r + t, 0, 1, -1};
    case CompareFunction::Equal:
        return {r, t, 1, -1};
    case CompareFunction::GreaterEqual:
        return {r - t, 0, -1, 1};
    case CompareFunction::Greater:
        return {r + t, 0, -1, 1};
    case CompareFunction::NotEqual:
        return {r, t, -1, 1};
    }
    return {0, 0, 1, 1};
}

// ---- Properties

void AlphaTestEffect::setWorldProperty(const Matrix& value)
{
    state_.SetWorld(value);
}

void AlphaTestEffect::setViewProperty(const Matrix& value)
{
    state_.SetView(value);
}

void AlphaTestEffect::setProjectionProperty(const Matrix& value)
{
    state_.SetProjection(value);
}

Vector3 AlphaTestEffect::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : Vector3();
}

void AlphaTestEffect::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
}

void AlphaTestEffect::setFogEnabledProperty(bool value)
{
    state_.SetFogEnabled(value);
}

void AlphaTestEffect::setFogStartProperty(float value)
{
    state_.SetFogStart(value);
}

void AlphaTestEffect::setFogEndProperty(float value)
{
    state_.SetFogEnd(value);
}

void AlphaTestEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void AlphaTestEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void AlphaTestEffect::setVertexColorEnabledProperty(bool value)
{
    if (vertexColorEnabled_ != value) {
        vertexColorEnabled_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

void AlphaTestEffect::setAlphaFunctionProperty(CompareFunction value)
{
    alphaFunction_ = value;
    state_.Mark(Dirty::AlphaTest);
}

void AlphaTestEffect::setReferenceAlphaProperty(int value)
{
    referenceAlpha_ = value;
    state_.Mark(Dirty::AlphaTest);
}

Texture2D* AlphaTestEffect::getTextureProperty() const
{
    return texture_.Get();
}

void AlphaTestEffect::setTextureProperty(Texture2D* value)
{
    texture_.Set(value);
}

void AlphaTestEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    texture_.SetOwned(std::move(texture));
}

// ---- Apply

void AlphaTestEffect::OnApply()
{
    BindStockTextureInternal(0, getTextureProperty());
    state_.ApplyWorldViewProjAndFog(worldViewProjParam_, fogVectorParam_);
    if (state_.IsDirty(Dirty::MaterialColor)) {
        if (diffuseColorParam_ != nullptr) {
            diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_, alpha_));
        }
        state_.Clear(Dirty::MaterialColor);
    }
    if (state_.IsDirty(Dirty::AlphaTest)) {
        if (alphaTestParam_ != nullptr) {
            alphaTestParam_->SetValue(AlphaTestVector(alphaFunction_, referenceAlpha_));
        }
        state_.Clear(Dirty::AlphaTest);
        const bool equality =
            alphaFunction_ == CompareFunction::Equal || alphaFunction_ == CompareFunction::NotEqual;
        if (equality != equalityTest_) {
            equalityTest_ = equality;
            state_.Mark(Dirty::ShaderIndex);
        }
    }
    if (state_.IsDirty(Dirty::ShaderIndex)) {
        if (shaderIndexParam_ != nullptr) {
            shaderIndexParam_->SetValue((state_.FogEnabled() ? 0 : 1) + (vertexColorEnabled_ ? 2 : 0) +
                                        (equalityTest_ ? 4 : 0));
        }
        state_.Clear(Dirty::ShaderIndex);
    }
}

// ---- Draw record

void AlphaTestEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (FillLatchedStockDrawParamsInternal(params)) {
        return;
    }
    params.alphaTestEnabled = true;
    params.textureEnabled = true;
    params.lightingEnabled = false;
    params.vertexColorEnabled = vertexColorEnabled_;
    params.texture0 = Record::Texture2DRenderer(SampledStockTextureInternal(0, getTextureProperty()));
    Record::FillDiffuse(params, diffuseColor_, alpha_);
    state_.FillFog(params, getFogColorProperty());
    state_.World().ToColumnMajor(params.world);
    const Vector4 test = AlphaTestVector(alphaFunction_, referenceAlpha_);
    params.alphaTest[0] = test.X;
    params.alphaTest[1] = test.Y;
    params.alphaTest[2] = test.Z;
    params.alphaTest[3] = test.W;
}

}  // namespace Microsoft::Xna::Framework::Graphics
