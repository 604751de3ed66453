#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// Flags: both flips may be combined.
enum class SpriteEffects : std::int32_t {
    None = 0,
    FlipHorizontally = 1,
    FlipVertically = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
