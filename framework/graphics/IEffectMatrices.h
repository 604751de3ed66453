#pragma once

#include "framework/math/Matrix.h"

namespace Microsoft::Xna::Framework::Graphics {

// An effect whose World, View and Projection the device uses for its draws.
class IEffectMatrices {
public:
    virtual ~IEffectMatrices() = default;

    virtual Matrix getWorldProperty() const = 0;
    virtual void setWorldProperty(const Matrix& value) = 0;
    virtual Matrix getViewProperty() const = 0;
    virtual void setViewProperty(const Matrix& value) = 0;
    virtual Matrix getProjectionProperty() const = 0;
    virtual void setProjectionProperty(const Matrix& value) = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
