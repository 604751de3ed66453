#include "framework/graphics/DualTextureEffect.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/graphics/StockFogVector.h"
#include "framework/graphics/Texture2D.h"

namespace Microsoft::Xna::Framework::Graphics {

namespace Dirty = VRA::Internal::Graphics::StockEffectDirtyFlags;
namespace Record = VRA::Internal::Graphics::StockDrawRecord;

DualTextureEffect::DualTextureEffect(GraphicsDevice& device)
    : Effect(device, "DualTextureEffect"), dirtyFlags_(Dirty::All)
{
    addStockParameters();
    cacheEffectParameters();
}

DualTextureEffect::DualTextureEffect(const DualTextureEffect& source)
    : Effect(source),
      IEffectMatrices(),
      IEffectFog(),
      ownedTexture_(source.ownedTexture_),
      ownedTexture2_(source.ownedTexture2_),
      fogEnabled_(source.fogEnabled_),
      vertexColorEnabled_(source.vertexColorEnabled_),
      world_(source.world_),
      view_(source.view_),
      projection_(source.projection_),
      diffuseColor_(source.diffuseColor_),
      alpha_(source.alpha_),
      fogStart_(source.fogStart_),
      fogEnd_(source.fogEnd_),
      dirtyFlags_(Dirty::All)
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
    textureParam_ = parameters["Texture"];
    texture2Param_ = parameters["Texture2"];
    diffuseColorParam_ = parameters["DiffuseColor"];
    fogColorParam_ = parameters["FogColor"];
    fogVectorParam_ = parameters["FogVector"];
    worldViewProjParam_ = parameters["WorldViewProj"];
    shaderIndexParam_ = parameters["ShaderIndex"];
}

// ---- Properties

void DualTextureEffect::setWorldProperty(const Matrix& value)
{
    world_ = value;
    dirtyFlags_ |= Dirty::WorldViewProj | Dirty::Fog;
}

void DualTextureEffect::setViewProperty(const Matrix& value)
{
    view_ = value;
    dirtyFlags_ |= Dirty::WorldViewProj | Dirty::Fog;
}

void DualTextureEffect::setProjectionProperty(const Matrix& value)
{
    projection_ = value;
    dirtyFlags_ |= Dirty::WorldViewProj;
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
    if (fogEnabled_ != value) {
        fogEnabled_ = value;
        dirtyFlags_ |= Dirty::FogEnable | Dirty::ShaderIndex;
    }
}

void DualTextureEffect::setFogStartProperty(float value)
{
    fogStart_ = value;
    dirtyFlags_ |= Dirty::Fog;
}

void DualTextureEffect::setFogEndProperty(float value)
{
    fogEnd_ = value;
    dirtyFlags_ |= Dirty::Fog;
}

void DualTextureEffect::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    dirtyFlags_ |= Dirty::MaterialColor;
}

void DualTextureEffect::setAlphaProperty(float value)
{
    alpha_ = value;
    dirtyFlags_ |= Dirty::MaterialColor;
}

void DualTextureEffect::setVertexColorEnabledProperty(bool value)
{
    if (vertexColorEnabled_ != value) {
        vertexColorEnabled_ = value;
        dirtyFlags_ |= Dirty::ShaderIndex;
    }
}

Texture2D* DualTextureEffect::getTextureProperty() const
{
    return textureParam_ != nullptr ? textureParam_->GetValueTexture2D() : nullptr;
}

void DualTextureEffect::setTextureProperty(Texture2D* value)
{
    if (textureParam_ != nullptr) {
        textureParam_->SetValue(value);
    }
}

Texture2D* DualTextureEffect::getTexture2Property() const
{
    return texture2Param_ != nullptr ? texture2Param_->GetValueTexture2D() : nullptr;
}

void DualTextureEffect::setTexture2Property(Texture2D* value)
{
    if (texture2Param_ != nullptr) {
        texture2Param_->SetValue(value);
    }
}

void DualTextureEffect::SetOwnedTexture(std::shared_ptr<Texture2D> texture)
{
    // The parameter may refuse the texture; keep the old owner then.
    setTextureProperty(texture.get());
    ownedTexture_ = std::move(texture);
}

void DualTextureEffect::SetOwnedTexture2(std::shared_ptr<Texture2D> texture)
{
    setTexture2Property(texture.get());
    ownedTexture2_ = std::move(texture);
}

// ---- Apply

void DualTextureEffect::OnApply()
{
    BindStockTextureInternal(0, getTextureProperty());
    BindStockTextureInternal(1, getTexture2Property());
    if ((dirtyFlags_ & Dirty::WorldViewProj) != 0) {
        worldView_ = world_ * view_;
        if (worldViewProjParam_ != nullptr) {
            worldViewProjParam_->SetValue(worldView_ * projection_);
        }
        dirtyFlags_ &= ~Dirty::WorldViewProj;
    }
    if (fogEnabled_ && (dirtyFlags_ & (Dirty::Fog | Dirty::FogEnable)) != 0) {
        if (fogVectorParam_ != nullptr) {
            fogVectorParam_->SetValue(VRA::Internal::Graphics::StockFogVector(true, fogStart_, fogEnd_, worldView_));
        }
        dirtyFlags_ &= ~(Dirty::Fog | Dirty::FogEnable);
    } else if (!fogEnabled_ && (dirtyFlags_ & Dirty::FogEnable) != 0) {
        if (fogVectorParam_ != nullptr) {
            fogVectorParam_->SetValue(Vector4());
        }
        dirtyFlags_ &= ~Dirty::FogEnable;
    }
    if ((dirtyFlags_ & Dirty::MaterialColor) != 0) {
        if (diffuseColorParam_ != nullptr) {
            diffuseColorParam_->SetValue(Record::PremultipliedDiffuse(diffuseColor_, alpha_));
        }
        dirtyFlags_ &= ~Dirty::MaterialColor;
    }
    if ((dirtyFlags_ & Dirty::ShaderIndex) != 0) {
        if (shaderIndexParam_ != nullptr) {
            shaderIndexParam_->SetValue((fogEnabled_ ? 0 : 1) + (vertexColorEnabled_ ? 2 : 0));
        }
        dirtyFlags_ &= ~Dirty::ShaderIndex;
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
    world_.ToColumnMajor(params.world);
    Record::FillFog(params, fogEnabled_, getFogColorProperty(), fogStart_, fogEnd_, world_ * view_);
}

}  // namespace Microsoft::Xna::Framework::Graphics
