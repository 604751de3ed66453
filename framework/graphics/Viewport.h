#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Rectangle.h"
#include "framework/math/Vector3.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// The pixel rectangle draws land in, its depth range, and projection between
// world and screen space. Nothing is validated: a zero size or depth range
// yields infinities or NaN from Project and Unproject.
class Viewport {
public:
    Viewport() = default;
    Viewport(int x, int y, int width, int height) : height_(height), maxDepth_(1.0f), width_(width), y_(y), x_(x) {}
    explicit Viewport(const Rectangle& bounds) : Viewport(bounds.X, bounds.Y, bounds.Width, bounds.Height) {}

    const int& getXProperty() const { return x_; }
    void setXProperty(const int& value) { x_ = value; }
    void setXProperty(int&& value) { x_ = value; }
    const int& getYProperty() const { return y_; }
    void setYProperty(const int& value) { y_ = value; }
    void setYProperty(int&& value) { y_ = value; }
    const int& getWidthProperty() const { return width_; }
    void setWidthProperty(const int& value) { width_ = value; }
    void setWidthProperty(int&& value) { width_ = value; }
    const int& getHeightProperty() const { return height_; }
    void setHeightProperty(const int& value) { height_ = value; }
    void setHeightProperty(int&& value) { height_ = value; }
    const float& getMinDepthProperty() const { return minDepth_; }
    void setMinDepthProperty(const float& value) { minDepth_ = value; }
    void setMinDepthProperty(float&& value) { minDepth_ = value; }
    const float& getMaxDepthProperty() const { return maxDepth_; }
    void setMaxDepthProperty(const float& value) { maxDepth_ = value; }
    void setMaxDepthProperty(float&& value) { maxDepth_ = value; }

    // Zero when either side is zero.
    float getAspectRatioProperty() const;
    Rectangle getBoundsProperty() const { return Rectangle(x_, y_, width_, height_); }
    // Keeps the depth range.
    void setBoundsProperty(const Rectangle& bounds);
    Rectangle getTitleSafeAreaProperty() const { return getBoundsProperty(); }

    Vector3 Project(Vector3 source, const Matrix& projection, const Matrix& view, const Matrix& world) const;
    Vector3 Unproject(Vector3 source, const Matrix& projection, const Matrix& view, const Matrix& world) const;

    std::string ToString() const;

private:
    int height_ = 0;
    float maxDepth_ = 0.0f;
    float minDepth_ = 0.0f;
    int width_ = 0;
    int y_ = 0;
    int x_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
