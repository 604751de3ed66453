#pragma once

#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {

// An effect with linear distance fog.
class IEffectFog {
public:
    virtual ~IEffectFog() = default;

    virtual Vector3 getFogColorProperty() const = 0;
    virtual void setFogColorProperty(const Vector3& value) = 0;
    virtual bool getFogEnabledProperty() const = 0;
    virtual void setFogEnabledProperty(bool value) = 0;
    virtual float getFogEndProperty() const = 0;
    virtual void setFogEndProperty(float value) = 0;
    virtual float getFogStartProperty() const = 0;
    virtual void setFogStartProperty(float value) = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
