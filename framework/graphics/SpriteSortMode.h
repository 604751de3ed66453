#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class SpriteSortMode : std::int32_t {
    Deferred = 0,
    Immediate = 1,
    Texture = 2,
    BackToFront = 3,
    FrontToBack = 4,
};

}  // namespace Microsoft::Xna::Framework::Graphics
