#include "framework/graphics/DirectionalLight.h"

#include "framework/graphics/EffectParameter.h"

namespace Microsoft::Xna::Framework::Graphics {

DirectionalLight::DirectionalLight(EffectParameter* directionParameter, EffectParameter* diffuseColorParameter,
                                   EffectParameter* specularColorParameter, const DirectionalLight* cloneSource)
    : diffuseColorParameter_(diffuseColorParameter),
      directionParameter_(directionParameter),
      specularColorParameter_(specularColorParameter)
{
    if (cloneSource != nullptr) {
        enabled_ = cloneSource->enabled_;
        direction_ = cloneSource->direction_;
        diffuseColor_ = cloneSource->diffuseColor_;
        specularColor_ = cloneSource->specularColor_;
        return;
    }
    setDirectionProperty(direction_);
}

void DirectionalLight::setDiffuseColorProperty(const Vector3& value)
{
    diffuseColor_ = value;
    if (enabled_ && diffuseColorParameter_ != nullptr) {
        diffuseColorParameter_->SetValue(value);
    }
}

void DirectionalLight::setDirectionProperty(const Vector3& value)
{
    direction_ = value;
    if (directionParameter_ != nullptr) {
        directionParameter_->SetValue(value);
    }
}

void DirectionalLight::setSpecularColorProperty(const Vector3& value)
{
    specularColor_ = value;
    if (enabled_ && specularColorParameter_ != nullptr) {
        specularColorParameter_->SetValue(value);
    }
}

void DirectionalLight::setEnabledProperty(bool value)
{
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    if (diffuseColorParameter_ != nullptr) {
        diffuseColorParameter_->SetValue(value ? diffuseColor_ : Vector3());
    }
    if (specularColorParameter_ != nullptr) {
        specularColorParameter_->SetValue(value ? specularColor_ : Vector3());
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
