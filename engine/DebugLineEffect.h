#pragma once

#include "framework/graphics/Effect.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/math/Matrix.h"

namespace VraEngine::Graphics {

// Unlit, untextured and unfogged drawing of vertex colours with the usual
// three matrices: all that debug lines need.
class DebugLineEffect : public Microsoft::Xna::Framework::Graphics::Effect,
                        public Microsoft::Xna::Framework::Graphics::IEffectMatrices {
public:
    using Matrix = Microsoft::Xna::Framework::Matrix;

    explicit DebugLineEffect(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device);

    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override;

    Matrix getWorldProperty() const override { return world_; }
    void setWorldProperty(const Matrix& value) override { world_ = value; }
    Matrix getViewProperty() const override { return view_; }
    void setViewProperty(const Matrix& value) override { view_ = value; }
    Matrix getProjectionProperty() const override { return projection_; }
    void setProjectionProperty(const Matrix& value) override { projection_ = value; }

private:
    Matrix world_ = Matrix::getIdentityProperty();
    Matrix view_ = Matrix::getIdentityProperty();
    Matrix projection_ = Matrix::getIdentityProperty();
};

}  // namespace VraEngine::Graphics
