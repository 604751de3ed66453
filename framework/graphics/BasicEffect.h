#pragma once

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectFog.h"
#include "framework/graphics/IEffectLights.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/StockLightRig.h"
#include "framework/graphics/StockMatrixFogState.h"
#include "framework/graphics/StockShadowReceiver.h"
#include "framework/graphics/StockTextureSlot.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;

// The fixed-function material: matrices, colours, three directional lights,
// fog, one texture, vertex colours, shadow receiving and a punctual light. It
// carries no shader code; each draw describes it to the renderer's built-in
// programs as it was at the last Apply.
class BasicEffect : public Effect,
                    public IEffectMatrices,
                    public IEffectFog,
                    public IEffectLights,
                    public VRA::Internal::Graphics::StockShadowReceiver {
public:
    explicit BasicEffect(GraphicsDevice& device);
    // Copies everything but the shadow-receiver state and the punctual light.
    BasicEffect(const BasicEffect& source);
    BasicEffect& operator=(const BasicEffect&) = delete;
    ~BasicEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    bool IsStockEffectEXT() const override { return true; }
    std::uint8_t GetStockEffectKindInternal() const override { return 1; }
    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    Matrix getWorldProperty() const override { return state_.World(); }
    void setWorldProperty(const Matrix& value) override;
    Matrix getViewProperty() const override { return state_.View(); }
    void setViewProperty(const Matrix& value) override;
    Matrix getProjectionProperty() const override { return state_.Projection(); }
    void setProjectionProperty(const Matrix& value) override;

    Vector3 getAmbientLightColorProperty() const override { return ambientLightColor_; }
    void setAmbientLightColorProperty(const Vector3& value) override;
    bool getLightingEnabledProperty() const override { return lightingEnabled_; }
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
    Vector3 getSpecularColorProperty() const;
    void setSpecularColorProperty(const Vector3& value);
    float getSpecularPowerProperty() const;
    void setSpecularPowerProperty(float value);
    float getAlphaProperty() const { return alpha_; }
    void setAlphaProperty(float value);
    Texture2D* getTextureProperty() const;
    void setTextureProperty(Texture2D* value);
    bool getTextureEnabledProperty() const { return textureEnabled_; }
    void setTextureEnabledProperty(bool value);
    bool getVertexColorEnabledProperty() const { return vertexColorEnabled_; }
    void setVertexColorEnabledProperty(bool value);
    bool getPreferPerPixelLightingProperty() const { return preferPerPixelLighting_; }
    void setPreferPerPixelLightingProperty(bool value);
    // Keeps a texture a content reader loaded alive as long as this effect.
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture);

protected:
    void OnApply() override;

private:
    void addStockParameters();
    void cacheEffectParameters(const BasicEffect* source);
    void applyMaterialColors();
    void applyLitValues();
    void applyShaderIndex(int lightingIndex);
    void fillColorsAndLights(VRA::Internal::Renderers::GpuDrawParams& params) const;

    bool vertexColorEnabled_ = false;
    VRA::Internal::Graphics::StockLightRig lights_;

    EffectParameter* diffuseColorParam_ = nullptr;
    EffectParameter* emissiveColorParam_ = nullptr;
    EffectParameter* specularColorParam_ = nullptr;
    EffectParameter* specularPowerParam_ = nullptr;
    EffectParameter* eyePositionParam_ = nullptr;
    EffectParameter* fogColorParam_ = nullptr;
    EffectParameter* fogVectorParam_ = nullptr;
    EffectParameter* worldParam_ = nullptr;
    EffectParameter* worldInverseTransposeParam_ = nullptr;
    EffectParameter* worldViewProjParam_ = nullptr;
    EffectParameter* shaderIndexParam_ = nullptr;


    Vector3 diffuseColor_{1, 1, 1};
    Vector3 emissiveColor_{};
    Vector3 specularColor_{1, 1, 1};
    float specularPower_ = 16;
    Vector3 ambientLightColor_{};
    float alpha_ = 1;
    bool lightingEnabled_ = false;
    bool preferPerPixelLighting_ = false;
    bool textureEnabled_ = false;
    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture_;
    Vector3 fogColor_{};
    VRA::Internal::Graphics::StockMatrixFogState state_;
    bool oneLight_ = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
