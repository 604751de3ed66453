#pragma once

#include "framework/graphics/BoneTrackEXT.h"
#include "framework/graphics/ClipTargetSpaceEXT.h"
#include "runtime/TimeSpan.h"

#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

struct AnimationClipEXT {
    System::TimeSpan Duration;
    std::vector<BoneTrackEXT> Tracks;
    ClipTargetSpaceEXT TargetSpace = ClipTargetSpaceEXT::JointPalette;
};

}  // namespace Microsoft::Xna::Framework::Graphics
