#pragma once

#include "framework/graphics/PunctualLightEXT.h"
#include "framework/graphics/ShadowCascadeStateEXT.h"
#include "framework/math/Matrix.h"

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;

// An effect that receives shadows from a shadow map and one punctual light.
class IShadowReceiverEXT {
public:
    virtual ~IShadowReceiverEXT() = default;

    virtual void setShadowMapEXT(Texture2D* value) = 0;
    virtual Texture2D* getShadowMapEXT() const = 0;
    virtual void setLightViewProjectionEXT(const Matrix& value) = 0;
    virtual Matrix getLightViewProjectionEXT() const = 0;
    virtual void setShadowsEnabledEXT(bool value) = 0;
    virtual bool isShadowsEnabledEXT() const = 0;
    virtual void setShadowDepthBiasEXT(float value) = 0;
    virtual float getShadowDepthBiasEXT() const = 0;
    virtual void setShadowFilterRadiusEXT(int value) = 0;
    virtual int getShadowFilterRadiusEXT() const = 0;
    virtual void setShadowCascadesEXT(const ShadowCascadeStateEXT& state) = 0;
    virtual const ShadowCascadeStateEXT& getShadowCascadesEXT() const = 0;
    virtual void setPunctualLightEXT(const PunctualLightEXT& light) = 0;
    virtual const PunctualLightEXT& getPunctualLightEXT() const = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
