#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class TextureAddressMode : std::int32_t {
    Wrap = 0,
    Clamp = 1,
    Mirror = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
