#pragma once

#include "framework/graphics/SpriteInfo.h"

#include <cstddef>
#include <span>

namespace Microsoft::Xna::Framework::Graphics {

// The most sprites one indexed draw takes: 4 vertices each stay within 16-bit indices.
inline constexpr std::size_t MaxSpritesPerRun = 2048;

// How many sprites from the front of `sprites` share the first one's texture
// (renderer object, device and texture identity), at most MaxSpritesPerRun.
std::size_t SpriteRunLength(std::span<const SpriteInfo> sprites);

}  // namespace Microsoft::Xna::Framework::Graphics
