#pragma once

#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {

class DirectionalLight;

// An effect lit by an ambient colour and three directional lights.
class IEffectLights {
public:
    virtual ~IEffectLights() = default;

    virtual Vector3 getAmbientLightColorProperty() const = 0;
    virtual void setAmbientLightColorProperty(const Vector3& value) = 0;
    virtual DirectionalLight* getDirectionalLight0Property() = 0;
    virtual DirectionalLight* getDirectionalLight1Property() = 0;
    virtual DirectionalLight* getDirectionalLight2Property() = 0;
    virtual bool getLightingEnabledProperty() const = 0;
    virtual void setLightingEnabledProperty(bool value) = 0;
    virtual void EnableDefaultLighting() = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
