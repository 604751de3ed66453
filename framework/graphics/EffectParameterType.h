#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class EffectParameterType : std::int32_t {
    Void = 0,
    Bool = 1,
    Int32 = 2,
    Single = 3,
    String = 4,
    Texture = 5,
    Texture1D = 6,
    Texture2D = 7,
    Texture3D = 8,
    TextureCube = 9,
};

}  // namespace Microsoft::Xna::Framework::Graphics
