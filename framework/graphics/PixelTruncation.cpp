#include "framework/graphics/PixelTruncation.h"

#include <cmath>
#include <limits>

namespace VRA::Internal::Graphics {

std::int32_t TruncateToPixel(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double limit = 2147483648.0;
    const double wide = value;
    if (wide >= limit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (wide <= -limit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(wide);
}

}  // namespace VRA::Internal::Graphics
