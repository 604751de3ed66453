#pragma once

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

// Two textures multiplied together, the second read with the vertex's second
// texture coordinates, optionally times vertex colour; fogged, never lit.
class DualTextureEffect : public Effect, public IEffectMatrices, public IEffectFog {
public:
    explicit DualTextureEffect(GraphicsDevice& device);
    DualTextureEffect(const DualTextureEffect& source);
    DualTextureEffect& operator=(const DualTextureEffect&) = delete;
    ~DualTextureEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
    bool IsStockEffectEXT() const override { return true; }
    std::uint8_t GetStockEffectKindInternal() const override { return 3; }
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
    Texture2D* getTextureProperty() const;
    void setTextureProperty(Texture2D* value);
    Texture2D* getTexture2Property() const;
    void setTexture2Property(Texture2D* value);
    void SetOwnedTexture(std::shared_ptr<Texture2D> texture);
    void SetOwnedTexture2(std::shared_ptr<Texture2D> texture);

protected:
    void OnApply() override;

private:
    void addStockParameters();
    void cacheEffectParameters();

    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture_;
    VRA::Internal::Graphics::StockTextureSlot<Texture2D> texture2_;
    EffectParameter* diffuseColorParam_ = nullptr;
    EffectParameter* fogColorParam_ = nullptr;
    EffectParameter* fogVectorParam_ = nullptr;
    EffectParameter* worldViewProjParam_ = nullptr;
    EffectParameter* shaderIndexParam_ = nullptr;
    bool vertexColorEnabled_ = false;
    Vector3 diffuseColor_{1, 1, 1};
    float alpha_ = 1;
    VRA::Internal::Graphics::StockMatrixFogState state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
