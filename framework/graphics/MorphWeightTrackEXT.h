#pragma once

#include "framework/graphics/MorphWeightKeyframeEXT.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// Keyframed morph weights in increasing time.
struct MorphWeightTrackEXT {
    std::vector<MorphWeightKeyframeEXT> keys;
    bool stepInterpolation = false;
    bool cubicSpline = false;
};

}  // namespace Microsoft::Xna::Framework::Graphics
