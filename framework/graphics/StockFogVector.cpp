#include "framework/graphics/StockFogVector.h"

namespace VRA::Internal::Graphics {

Microsoft::Xna::Framework::Vector4 StockFogVector(bool enabled, float fogStart, float fogEnd,
                                                  const Microsoft::Xna::Framework::Matrix& worldView) noexcept
{
    if (!enabled) {
        return {0, 0, 0, 0};
    }
    if (fogStart == fogEnd) {
        return {0, 0, 0, 1};
    }
    const float k = 1.0f / (fogStart - fogEnd);
    return {worldView.M13 * k, worldView.M23 * k, worldView.M33 * k, (worldView.M43 + fogStart) * k};
}

}  // namespace VRA::Internal::Graphics
