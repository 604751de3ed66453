#pragma once

#include "framework/graphics/Effect.h"

namespace Microsoft::Xna::Framework::Graphics {

// A sprite effect that recolours through a matrix. Only renderers that say
// they support it may draw a sprite batch with it.
class ColorMatrixEffect : public Effect {
public:
    using Effect::Effect;
};

}  // namespace Microsoft::Xna::Framework::Graphics
