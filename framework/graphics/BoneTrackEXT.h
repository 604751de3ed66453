#pragma once

#include "framework/graphics/BoneKeyframeEXT.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The keyframes of one bone, in time order.
struct BoneTrackEXT {
    int BoneIndex = 0;
    std::vector<BoneKeyframeEXT> Keyframes;
};

}  // namespace Microsoft::Xna::Framework::Graphics
