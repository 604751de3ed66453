#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class TextureFilter : std::int32_t {
    Linear = 0,
    Point = 1,
    Anisotropic = 2,
    LinearMipPoint = 3,
    PointMipLinear = 4,
    MinLinearMagPointMipLinear = 5,
    MinLinearMagPointMipPoint = 6,
    MinPointMagLinearMipLinear = 7,
    MinPointMagLinearMipPoint = 8,
};

}  // namespace Microsoft::Xna::Framework::Graphics
