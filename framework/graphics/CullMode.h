#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class CullMode : std::int32_t {
    None = 0,
    CullClockwiseFace = 1,
    CullCounterClockwiseFace = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
