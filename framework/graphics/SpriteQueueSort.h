#pragma once

#include "framework/graphics/SpriteInfo.h"
#include "framework/graphics/SpriteSortMode.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// Orders a sprite queue for its sort mode. Texture and the two depth modes
// share one quicksort, so sprites with equal keys always end in the same
// order (which is not always call order). Deferred keeps call order;
// Immediate and unknown modes are refused.
void SortSpriteQueue(std::vector<SpriteInfo>& queue, SpriteSortMode mode);

}  // namespace Microsoft::Xna::Framework::Graphics
