#pragma once

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectFog.h"
#include "framework/graphics/IEffectLights.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/StockLightRig.h"
#include "framework/graphics/StockMatrixFogState.h"
#include "framework/graphics/StockTextureSlot.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;
class TextureCube;

// A shiny surface: a diffuse texture with a cube map of its surroundings
// blended in, optionally stronger at grazing angles. Always lit by up to
// three diffuse-only directional lights.
class EnvironmentMapEffect : public Effect, public IEffectMatrices, public IEffectLights, public IEffectFog {
public:
    explicit EnvironmentMapEffect(GraphicsDevice& device);
    EnvironmentMapEffect(const EnvironmentMapEffect& source);
    EnvironmentMapEffect& operator=(const EnvironmentMapEffect&) = delete;
    ~EnvironmentMapEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    bool IsStockEffectEXT() const override { return true; }
    std::uint8_t GetStockEffectKindInternal() const override { return 4; }
    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    Matrix getWorldProperty() const override { return state_.World(); }
    void setWorldProperty(const Matrix& value) override;
    Matrix getViewProperty() const override { return state_.View(); }
    void setViewProperty(const Matrix& value) override;
    Matrix getProjectionProperty() const override { return state_.Projection(); }
    void setProjectionProperty(const Matrix& value) override;

    Vector3 getAmbientLightColorProperty() const override { return ambientLightColor_; }
    void setAmbientLightColorProperty(const Vector3& value) override;
    bool getLightingEnabledProperty() const override { return true; }
    // Lighting cannot be switched off: false throws NotSupportedException.
    void setLightingEnabledProperty(bool value) override;
    DirectionalLight* getDirectionalLight0Property() override { return lights_.Light0(); }
    DirectionalLight* getDirectionalLight1Property() override { return lights_.Light1(); }
    DirectionalLight* getDirectionalLight2Property() override { return lights_.Light2(); }
    void EnableDefaultLighting() override;

    Vector3 getFogColorProperty() const override;
    void setFogColorProperty(const Vector3& value) override;
    bool getFogEnabledProperty() const override { return state_.FogEnabled(); }
    void setFogEnabledProperty(bool value) override;
    float getFogStartProperty() const override { return state_.FogStart(); }
    void setFogStartProperty(float value) override;
    float getFogEndProperty() const override { return state_.FogEnd(); }
    void setFogEndProperty(float value) override;

    Vector3 getDiffuseColorProperty() const { return diffuseColor_; }
    void setDiffuseColorProperty(const Vector3& value);
    Vector3 getEmissiveColorProperty() const { return emissiveColor_; }
    void setEmissiveColorProperty(const Vector3& value);
    float getAlphaProperty() const { return alpha_; }
    void setAlphaProperty(float value);
    Texture2D* getTextureProperty() const;
    void setTextureProperty(Texture2D* value);
    TextureCube* getEnvironmentMapProperty() const;
    void setEnvironmentMapProperty(TextureCube* value);
    float getEnvironmentMapAmountProperty() const;
    void setEnvironmentMapAmountProperty(float value);
    Vector3 getEnvironmentMapSpecularProperty() const;
    void setEnvironmentMapSpecularProperty(const Vector3& value);
    float getFresnelFactorProperty() const;
    void setFresnelFactorProperty(float value);
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture);
    void SetOwnedEnvironmentMap(std::shared_ptr<TextureCube> environmentMap);

protected:
    void OnApply() override;

private:
    void addStockParameters();
    void cacheEffectParameters(const EnvironmentMapEffect* source);
    void applyShaderIndex();

    VRA::Internal::Graphics::StockLightRig lights_;
    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture_;
    VRA::Internal::Graphics::StockTextureSlot<TextureCube> environmentMap_;
    EffectParameter* environmentMapAmountParam_ = nullptr;
    EffectParameter* environmentMapSpecularParam_ = nullptr;
    EffectParameter* fresnelFactorParam_ = nullptr;
    EffectParameter* diffuseColorParam_ = nullptr;
    EffectParameter* emissiveColorParam_ = nullptr;
    EffectParameter* eyePositionParam_ = nullptr;
    EffectParameter* fogColorParam_ = nullptr;
    EffectParameter* fogVectorParam_ = nullptr;
    EffectParameter* worldParam_ = nullptr;
    EffectParameter* worldInverseTransposeParam_ = nullptr;
    EffectParameter* worldViewProjParam_ = nullptr;
    EffectParameter* shaderIndexParam_ = nullptr;
    bool oneLight_ = false;
    bool fresnelEnabled_ = true;
    bool environmentMapSpecularEnabled_ = false;
    Vector3 diffuseColor_{1, 1, 1};
    Vector3 emissiveColor_{};
    Vector3 ambientLightColor_{};
    float alpha_ = 1;
    VRA::Internal::Graphics::StockMatrixFogState state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
