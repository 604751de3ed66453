#pragma once

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectBonesEXT.h"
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
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;

// A lit, textured mesh deformed by a palette of up to MaxBones bone matrices,
// each vertex weighted by 1, 2 or 4 of them. Lighting is always on.
class SkinnedEffect : public Effect,
                      public IEffectMatrices,
                      public IEffectLights,
                      public IEffectFog,
                      public VRA::Internal::Graphics::StockShadowReceiver,
                      public IEffectBonesEXT {
public:
    static constexpr int MaxBones = 72;

    explicit SkinnedEffect(GraphicsDevice& device);
    // Copies everything but the shadow-receiver state and the punctual light.
    SkinnedEffect(const SkinnedEffect& source);
    SkinnedEffect& operator=(const SkinnedEffect&) = delete;
    ~SkinnedEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    bool IsStockEffectEXT() const override { return true; }
    std::uint8_t GetStockEffectKindInternal() const override { return 5; }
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
    Vector3 getSpecularColorProperty() const;
    void setSpecularColorProperty(const Vector3& value);
    float getSpecularPowerProperty() const;
    void setSpecularPowerProperty(float value);
    float getAlphaProperty() const { return alpha_; }
    void setAlphaProperty(float value);
    Texture2D* getTextureProperty() const;
    void setTextureProperty(Texture2D* value);
    bool getPreferPerPixelLightingProperty() const { return preferPerPixelLighting_; }
    void setPreferPerPixelLightingProperty(bool value);
    int getWeightsPerVertexProperty() const { return weightsPerVertex_; }
    // Accepts 1, 2 or 4.
    void setWeightsPerVertexProperty(int value);
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture);

    // Bones past the given ones keep their matrices; each bone keeps only
    // its first three columns.
    void SetBoneTransforms(const std::vector<Matrix>& boneTransforms) override;
    // The first `count` bones (1..MaxBones), each with a fourth column of (0, 0, 0, 1).
    std::vector<Matrix> GetBoneTransforms(int count) const override;

protected:
    void OnApply() override;

private:
    void addStockParameters();
    void cacheEffectParameters(const SkinnedEffect* source);
    void applyLitValues();
    void fillColorsAndLights(VRA::Internal::Renderers::GpuDrawParams& params) const;

    VRA::Internal::Graphics::StockLightRig lights_;
    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture_;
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
    EffectParameter* bonesParam_ = nullptr;
    EffectParameter* shaderIndexParam_ = nullptr;
    bool preferPerPixelLighting_ = false;
    bool oneLight_ = false;
    Vector3 diffuseColor_{1, 1, 1};
    Vector3 emissiveColor_{};
    Vector3 ambientLightColor_{};
    float alpha_ = 1;
    Vector3 specularColor_{1, 1, 1};
    float specularPower_ = 16;
    int weightsPerVertex_ = 4;
    VRA::Internal::Graphics::StockMatrixFogState state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
