#pragma once

// The sprite batch's built-in effect, laid out from its assembly: parameters
// Texture, TextureSampler and MatrixTransform, technique SpriteBatch with one
// pass (vs_2_0 + ps_2_0). The renderer embeds these bytes as a generated array.

#include <vector>

namespace VRA::Tools {

std::vector<unsigned char> SpriteEffectBytes();

}  // namespace VRA::Tools
