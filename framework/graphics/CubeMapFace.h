#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class CubeMapFace : std::int32_t {
    PositiveX = 0,
    NegativeX = 1,
    PositiveY = 2,
    NegativeY = 3,
    PositiveZ = 4,
    NegativeZ = 5,
};

}  // namespace Microsoft::Xna::Framework::Graphics
