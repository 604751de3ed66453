#include "framework/graphics/GlPresentationSurfaceState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VRA::Internal::Renderers {

namespace {

// Nearest integer, halves away from zero, saturated to int.
int Nearest(double value)
{
    const double rounded = std::round(value);
    if (!(rounded > static_cast<double>(std::numeric_limits<int>::min()))) {
        return std::isnan(rounded) ? 0 : std::numeric_limits<int>::min();
    }
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

}  // namespace

void GlPresentationSurfaceState::SetSurface(const IGraphicsRenderer::RendererSurfaceInfo& info)
{
    windowId_ = info.windowId;
    pixelWidth_ = info.pixelWidth;
    pixelHeight_ = info.pixelHeight;
    scale_ = info.displayScale > 0.0f ? info.displayScale : 1.0f;
}

void GlPresentationSurfaceState::SetVirtualResolution(int width, int height)
{
    virtualWidth_ = width;
    virtualHeight_ = height;
}

void GlPresentationSurfaceState::SetPresentationMode(int mode)
{
    mode_ = mode;
}

void GlPresentationSurfaceState::GetLogicalSize(int& width, int& height) const
{
    const int logicalWidth = Nearest(static_cast<double>(pixelWidth_) / scale_);
    const int logicalHeight = Nearest(static_cast<double>(pixelHeight_) / scale_);
    if (mode_ == ModeWindow || virtualHeight_ <= 0) {
        width = logicalWidth;
        height = logicalHeight;
        return;
    }
    height = virtualHeight_;
    if (mode_ == ModeFixedHeight && logicalHeight > 0) {
        const double followed = std::trunc(
            static_cast<double>(logicalWidth) * virtualHeight_ / logicalHeight + 0.5);
        width = Nearest(followed);
    } else if (virtualWidth_ > 0) {
        width = virtualWidth_;
    } else {
        width = logicalWidth;
    }
}

void GlPresentationSurfaceState::GetDefaultViewportRect(int& x, int& y, int& width, int& height) const
{
    x = 0;
    y = 0;
    width = std::max(pixelWidth_, 0);
    height = std::max(pixelHeight_, 0);
    const bool scalesWholeSurface = mode_ == ModeStretch || mode_ == ModeWindow || mode_ == ModeFixedHeight;
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0 || scalesWholeSurface || virtualWidth_ <= 0 || virtualHeight_ <= 0) {
        return;
    }
    const double scaleX = static_cast<double>(pixelWidth_) / virtualWidth_;
    const double scaleY = static_cast<double>(pixelHeight_) / virtualHeight_;
    const double scale = mode_ == ModeFill ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const double scaledWidth = virtualWidth_ * scale;
    const double scaledHeight = virtualHeight_ * scale;
    width = Nearest(scaledWidth);
    height = Nearest(scaledHeight);
    x = Nearest((pixelWidth_ - scaledWidth) * 0.5);
    y = Nearest((pixelHeight_ - scaledHeight) * 0.5);
}

}  // namespace VRA::Internal::Renderers
