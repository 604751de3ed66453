#pragma once

#include "framework/math/Rectangle.h"

namespace Microsoft::Xna::Framework::Graphics {

// Minimal stand-in for the viewport value: the fields the device reads and writes.
class Viewport {
public:
    Viewport() = default;
    Viewport(int x, int y, int width, int height) : height_(height), maxDepth_(1.0f), width_(width), y_(y), x_(x) {}

    int getXProperty() const { return x_; }
    int getYProperty() const { return y_; }
    int getWidthProperty() const { return width_; }
    int getHeightProperty() const { return height_; }
    float getMinDepthProperty() const { return minDepth_; }
    float getMaxDepthProperty() const { return maxDepth_; }
    void setXProperty(int value) { x_ = value; }
    void setYProperty(int value) { y_ = value; }
    void setWidthProperty(int value) { width_ = value; }
    void setHeightProperty(int value) { height_ = value; }
    void setMinDepthProperty(float value) { minDepth_ = value; }
    void setMaxDepthProperty(float value) { maxDepth_ = value; }
    Rectangle getBoundsProperty() const { return Rectangle(x_, y_, width_, height_); }

private:
    int height_ = 0;
    float maxDepth_ = 0.0f;
    float minDepth_ = 0.0f;
    int width_ = 0;
    int y_ = 0;
    int x_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
