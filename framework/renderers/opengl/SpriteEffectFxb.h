#pragma once

#include <array>
#include <cstddef>

namespace VRA::Internal::Renderers::Legacy3d::StockEffectBlobs {

// The sprite batch's built-in Direct3D 9 effect: parameters Texture,
// TextureSampler and MatrixTransform, technique SpriteBatch.
inline constexpr std::size_t kSpriteEffectFxbSize = 1104;
extern const std::array<unsigned char, kSpriteEffectFxbSize> kSpriteEffectFxb;

}  // namespace VRA::Internal::Renderers::Legacy3d::StockEffectBlobs
