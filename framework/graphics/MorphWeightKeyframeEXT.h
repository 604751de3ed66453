#pragma once

#include "runtime/TimeSpan.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// One weight per morph target; tangents only matter to cubic splines.
struct MorphWeightKeyframeEXT {
    System::TimeSpan time;
    std::vector<float> weights;
    std::vector<float> inTangent;
    std::vector<float> outTangent;
};

}  // namespace Microsoft::Xna::Framework::Graphics
