#include "framework/graphics/DualTextureEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/Texture2D.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

DualTextureEffect::DualTextureEffect(GraphicsDevice& device)
    : Effect(device, "DualTextureEffect")
{
    addStockParameters();
    cacheEffectParameters();
}

DualTextureEffect::DualTextureEffect(const DualTextureEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectFog(),
      texture_(source.texture_),
      texture2_(source.texture2_),
      vertexColorEnabled_(source.vertexColorEnabled_),
      diffuseColor_(source.diffuseColor_),
      alpha_(source.alpha_),
      state_(source.state_.CopyForClone())
{
    cacheEffectParameters();
}

DualTextureEffect::~DualTextureEffect() = default;

const std::string& DualTextureEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DualTextureEffect";
    return name;
}

std::unique_ptr<Effect> DualTextureEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<DualTextureEffect>(*this);
}

void DualTextureEffect::addStockParameters()
{
    using C = EffectParameterClass;
    using T = EffectParameterType;
    EffectParameterCollection& target = getParametersProperty();
    AddStockParameterInternal(target, "Texture", 0, 0, C::Object, T::Texture2D);
    AddStockParameterInternal(target, "Texture2", 0, 0, C::Object, T::Texture2D);
    AddStockParameterInternal(target, "DiffuseColor", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogColor", 1, 3, C::Vector, T::Single);
    AddStockParameterInternal(target, "FogVector", 1, 4, C::Vector, T::Single);
    AddStockParameterInternal(target, "WorldViewProj", 4, 4, C::Matrix, T::Single);
    AddStockParameterInternal(target, "ShaderIndex", 1, 1, C::Scalar, T::Int32);
}

void DualTextureEffect::cacheEffectParameters()
{
    EffectParameterCollection& parameters = getParametersProperty();
    texture_.Attach(parameters["Texture"]);
    texture2_.Attach(parameters["Texture2"]);
    diffuseColorParam_ = parameters["DiffuseColor"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    shaderIndexParam_ = parameters["ShaderIndex"];
}

// ---- Properties

void DualTextureEffect::setWorldProperty(const Matrix& value)
{
    state_.SetWorld(value);
}

void DualTextureEffect::setViewProperty(const Matrix& value)
{
    state_.SetView(value);
}

void DualTextureEffect::setProjectionProperty(const Matrix& value)
{
    state_.SetProjection(value);
}

Vector3 DualTextureEffect::getFogColorProperty() const
{
    return fogColorParam_ != nullptr ? fogColorParam_->GetValueVector3() : Vector3();
}

void DualTextureEffect::setFogColorProperty(const Vector3& value)
{
    if (fogColorParam_ != nullptr) {
        fogColorParam_->SetValue(value);
    }
}

void DualTextureEffect::setFogEnabledProperty(bool value)
{
    state_.SetFogEnabled(value);
}

void DualTextureEffect::setFogStartProperty(float value)
{
    state_.SetFogStart(value);
}

void DualTextureEffect::setFogEndProperty(float value)
{
    state_.SetFogEnd(value);
}

void DualTextureEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void DualTextureEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    state_.Mark(Dirty::MaterialColor);
}

void DualTextureEffect::setVertexColorEnabledProperty(bool value)
{
    if (vertexColorEnabled_ != value) {
        vertexColorEnabled_ = value;
        state_.Mark(Dirty::ShaderIndex);
    }
}

Texture2D* DualTextureEffect::getTextureProperty() const
{
    return texture_.Get();
}

void DualTextureEffect::setTextureProperty(Texture2D* value)
{
    texture_.Set(value);
}

Texture2D* DualTextureEffect::getTexture2Property() const
{
    return texture2_.Get();
}

void DualTextureEffect::setTexture2Property(Texture2D* value)
{
    texture2_.Set(value);
}

void DualTextureEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    texture_.SetOwned(std::move(texture));
}

void DualTextureEffect::SetOwnedTexture2(std::shared_ptr<Texture2D> texture)
{
    texture2_.SetOwned(std::move(texture));
}

// ---- Apply

void DualTextureEffect::OnApply()
{
    BindStockTextureInternal(0, getTextureProperty());
    BindStockTextureInternal(1, getTexture2Property());
    state_.ApplyWorldViewProjAndFog(worldViewProjParam_, fogVectorParam_);
    if (state_.IsDirty(Dirty::MaterialColor)) {
        if (diffuseColorParam_ != nullptr) {
            diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_, alpha_));
        }
        state_.Clear(Dirty::MaterialColor);
    }
    if (state_.IsDirty(Dirty::ShaderIndex)) {
        if (shaderIndexParam_ != nullptr) {
            shaderIndexParam_->SetValue((state_.FogEnabled() ? 0 : 1) + (vertexColorEnabled_ ? 2 : 0));
        }
        state_.Clear(Dirty::ShaderIndex);
    }
}

// ---- Draw record

void DualTextureEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    if (FillLatchedStockDrawParamsInternal(params)) {
        return;
    }
    params.secondTextureCoordinates = true;
    params.textureEnabled = true;
    params.lightingEnabled = false;
    params.vertexColorEnabled = vertexColorEnabled_;
    params.texture0 = Record::Texture2DRenderer(SampledStockTextureInternal(0, getTextureProperty()));
    params.texture1 = Record::Texture2DRenderer(SampledStockTextureInternal(1, getTexture2Property()));
    Record::FillDiffuse(params, diffuseColor_, alpha_);
    state_.World().ToColumnMajor(params.world);
    state_.FillFog(params, getFogColorProperty());
}

}  // namespace Microsoft::Xna::Framework::Graphics
