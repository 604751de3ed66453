#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class VertexElementFormat : std::int32_t {
    Single = 0,
    Vector2 = 1,
    Vector3 = 2,
    Vector4 = 3,
    Color = 4,
    Byte4 = 5,
    Short2 = 6,
    Short4 = 7,
    NormalizedShort2 = 8,
    NormalizedShort4 = 9,
    HalfVector2 = 10,
    HalfVector4 = 11,
};

// Bytes of one element of the format; 0 outside the enumeration.
int VertexElementFormatSize(VertexElementFormat format);

}  // namespace Microsoft::Xna::Framework::Graphics
