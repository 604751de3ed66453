#pragma once

#include "framework/graphics/CompareFunction.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectFog.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/StockMatrixFogState.h"
#include "framework/graphics/StockTextureSlot.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

#include <cstdint>
#include <memory>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;

// One texture, optionally times vertex colour, whose pixels are kept or
// discarded by comparing their alpha with a reference value.
class AlphaTestEffect : public Effect, public IEffectMatrices, public IEffectFog {
public:
    explicit AlphaTestEffect(GraphicsDevice& device);
    AlphaTestEffect(const AlphaTestEffect& source);
    AlphaTestEffect& operator=(const AlphaTestEffect&) = delete;
    ~AlphaTestEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    bool IsStockEffectEXT() const override { return true; }
    std::uint8_t GetStockEffectKindInternal() const override { return 2; }
    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    Matrix getWorldProperty() const override { return state_.World(); }
    void setWorldProperty(const Matrix& value) override;
    Matrix getViewProperty() const override { return state_.View(); }
    void setViewProperty(const Matrix& value) override;
    Matrix getProjectionProperty() const override { return state_.Projection(); }
    void setProjectionProperty(const Matrix& value) override;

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
    float getAlphaProperty() const { return alpha_; }
    void setAlphaProperty(float value);
    bool getVertexColorEnabledProperty() const { return vertexColorEnabled_; }
    void setVertexColorEnabledProperty(bool value);
    CompareFunction getAlphaFunctionProperty() const { return alphaFunction_; }
    void setAlphaFunctionProperty(CompareFunction value);
    // On the 0-255 scale; not clamped.
    int getReferenceAlphaProperty() const { return referenceAlpha_; }
    void setReferenceAlphaProperty(int value);
    Texture2D* getTextureProperty() const;
    void setTextureProperty(Texture2D* value);
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture);

    // (reference, tolerance, result when the test holds, result when it does not);
    // a negative result discards the pixel. Unknown functions always pass.
    static Vector4 AlphaTestVector(CompareFunction function, int referenceAlpha);

protected:
    void OnApply() override;

private:
    void addStockParameters();
    void cacheEffectParameters();

    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture_;
    EffectParameter* diffuseColorParam_ = nullptr;
    EffectParameter* alphaTestParam_ = nullptr;
    EffectParameter* fogColorParam_ = nullptr;
    EffectParameter* fogVectorParam_ = nullptr;
    EffectParameter* worldViewProjParam_ = nullptr;
    EffectParameter* shaderIndexParam_ = nullptr;
    bool vertexColorEnabled_ = false;
    Vector3 diffuseColor_{1, 1, 1};
    float alpha_ = 1;
    CompareFunction alphaFunction_ = CompareFunction::Greater;
    int referenceAlpha_ = 0;
    bool equalityTest_ = false;
    VRA::Internal::Graphics::StockMatrixFogState state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
