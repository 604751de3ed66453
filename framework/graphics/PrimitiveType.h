#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class PrimitiveType : std::int32_t {
    TriangleList = 0,
    TriangleStrip = 1,
    LineList = 2,
    LineStrip = 3,
    PointListEXT = 4,
};

}  // namespace Microsoft::Xna::Framework::Graphics
