#pragma once

#include "framework/graphics/IShadowReceiverEXT.h"
#include "framework/graphics/StockShadowReceiverState.h"

namespace VRA::Internal::Graphics {

// The shadow-receiver operations of a lit effect over its stored state.
// None of them marks anything dirty: the state reaches draws directly.
class StockShadowReceiver : public Microsoft::Xna::Framework::Graphics::IShadowReceiverEXT {
public:
    void setShadowMapEXT(Microsoft::Xna::Framework::Graphics::Texture2D* value) override
    {
        shadows_.shadowMap = value;
    }
    Microsoft::Xna::Framework::Graphics::Texture2D* getShadowMapEXT() const override { return shadows_.shadowMap; }
    void setLightViewProjectionEXT(const Microsoft::Xna::Framework::Matrix& value) override
    {
        shadows_.lightViewProjection = value;
    }
    Microsoft::Xna::Framework::Matrix getLightViewProjectionEXT() const override
    {
        return shadows_.lightViewProjection;
    }
    void setShadowsEnabledEXT(bool value) override { shadows_.shadowsEnabled = value; }
    bool isShadowsEnabledEXT() const override { return shadows_.shadowsEnabled; }
    void setShadowDepthBiasEXT(float value) override { shadows_.shadowDepthBias = value; }
    float getShadowDepthBiasEXT() const override { return shadows_.shadowDepthBias; }
    void setShadowFilterRadiusEXT(int value) override { shadows_.shadowFilterRadius = value; }
    int getShadowFilterRadiusEXT() const override { return shadows_.shadowFilterRadius; }
    // Refuses a cascade count outside 0..kMaxCascades.
    void setShadowCascadesEXT(const Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT& state) override
    {
        shadows_.SetCascades(state);
    }
    const Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT& getShadowCascadesEXT() const override
    {
        return shadows_.cascades;
    }
    void setPunctualLightEXT(const Microsoft::Xna::Framework::Graphics::PunctualLightEXT& light) override
    {
        shadows_.punctualLight = light;
    }
    const Microsoft::Xna::Framework::Graphics::PunctualLightEXT& getPunctualLightEXT() const override
    {
        return shadows_.punctualLight;
    }

protected:
    StockShadowReceiverState shadows_;
};

}  // namespace VRA::Internal::Graphics
