#pragma once

#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {

class EffectParameter;

// One directional light of a lit effect. A light bound to its effect's three
// parameters keeps them as the lighting program must see them: a disabled
// light's colours read zero there.
class DirectionalLight {
public:
    // A free light: its setters only store.
    DirectionalLight() = default;
    // Any parameter may be null. With a clone source its state is copied and
    // no parameter is written (the parameters were copied with the effect).
    DirectionalLight(EffectParameter* directionParameter, EffectParameter* diffuseColorParameter,
                     EffectParameter* specularColorParameter, const DirectionalLight* cloneSource);

    Vector3 getDiffuseColorProperty() const { return diffuseColor_; }
    void setDiffuseColorProperty(const Vector3& value);
    // The direction in which the light travels, not normalised.
    Vector3 getDirectionProperty() const { return direction_; }
    void setDirectionProperty(const Vector3& value);
    Vector3 getSpecularColorProperty() const { return specularColor_; }
    void setSpecularColorProperty(const Vector3& value);
    bool getEnabledProperty() const { return enabled_; }
    void setEnabledProperty(bool value);

private:
    EffectParameter* diffuseColorParameter_ = nullptr;
    EffectParameter* directionParameter_ = nullptr;
    EffectParameter* specularColorParameter_ = nullptr;
    Vector3 diffuseColor_{1, 1, 1};
    Vector3 direction_{0, -1, 0};
    Vector3 specularColor_{};
    bool enabled_ = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
