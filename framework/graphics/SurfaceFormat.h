#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class SurfaceFormat : std::int32_t {
    Color = 0,
    Bgr565 = 1,
    Bgra5551 = 2,
    Bgra4444 = 3,
    Dxt1 = 4,
    Dxt3 = 5,
    Dxt5 = 6,
    NormalizedByte2 = 7,
    NormalizedByte4 = 8,
    Rgba1010102 = 9,
    Rg32 = 10,
    Rgba64 = 11,
    Alpha8 = 12,
    Single = 13,
    Vector2 = 14,
    Vector4 = 15,
    HalfSingle = 16,
    HalfVector2 = 17,
    HalfVector4 = 18,
    HdrBlendable = 19,
    ColorBgraEXT = 20,
    ColorSrgbEXT = 21,
    Dxt5SrgbEXT = 22,
    Bc7EXT = 23,
    Bc7SrgbEXT = 24,
    ByteEXT = 25,
    UShortEXT = 26,
};

}  // namespace Microsoft::Xna::Framework::Graphics
