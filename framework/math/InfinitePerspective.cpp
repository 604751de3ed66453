#include "framework/math/InfinitePerspective.h"

#include "runtime/ArgumentException.h"

#include <cmath>

namespace Microsoft::Xna::Framework::Graphics {

Matrix CreateInfinitePerspectiveFieldOfViewEXT(float fieldOfView, float aspectRatio, float nearPlaneDistance)
{
    // Single-precision pi itself is accepted; the bound lies a hair above it.
    if (!(fieldOfView > 0.0f) || !(fieldOfView < 3.141593f)) {
        throw System::ArgumentException("fieldOfView <= 0 or >= PI");
    }
    if (!(nearPlaneDistance > 0.0f)) {
        throw System::ArgumentException("nearPlaneDistance <= 0");
    }
    const float y = 1.0f / std::tan(fieldOfView * 0.5f);
    Matrix result{};
    result.M11 = y / aspectRatio;
    result.M22 = y;
    result.M33 = -1.0f;
    result.M34 = -1.0f;
    result.M43 = -nearPlaneDistance;
    return result;
}

}  // namespace Microsoft::Xna::Framework::Graphics
