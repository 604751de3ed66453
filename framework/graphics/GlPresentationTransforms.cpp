#include "framework/graphics/GlPresentationTransforms.h"

namespace VRA::Internal::Renderers {

bool GlPresentationTransforms::TryMapping(Mapping& mapping) const
{
    if (surface_.getPixelWidthProperty() <= 0 || surface_.getPixelHeightProperty() <= 0) {
        return false;
    }
    int logicalWidth = 0;
    int logicalHeight = 0;
    surface_.GetLogicalSize(logicalWidth, logicalHeight);
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    surface_.GetDefaultViewportRect(x, y, width, height);
    if (logicalWidth <= 0 || logicalHeight <= 0 || width <= 0 || height <= 0) {
        return false;
    }
    const double scale = surface_.getScaleProperty();
    mapping = Mapping{static_cast<double>(logicalWidth), static_cast<double>(logicalHeight), x / scale, y / scale,
        width / scale, height / scale};
    return true;
}

bool GlPresentationTransforms::LogicalToWindow(float x, float y, float& outX, float& outY) const
{
    Mapping m{};
    if (!TryMapping(m)) {
        return false;
    }
    outX = static_cast<float>(m.width * x / m.logicalWidth + m.left);
    outY = static_cast<float>(m.height * y / m.logicalHeight + m.top);
    return true;
}

bool GlPresentationTransforms::WindowToLogical(float x, float y, float& outX, float& outY) const
{
    Mapping m{};
    if (!TryMapping(m)) {
        return false;
    }
    outX = static_cast<float>((x - m.left) * m.logicalWidth / m.width);
    outY = static_cast<float>((y - m.top) * m.logicalHeight / m.height);
    return x >= m.left && x < m.left + m.width && y >= m.top && y < m.top + m.height;
}

}  // namespace VRA::Internal::Renderers
