#pragma once

#include "framework/math/Quaternion.h"
#include "framework/math/Vector3.h"
#include "runtime/TimeSpan.h"

namespace Microsoft::Xna::Framework::Graphics {

struct BoneKeyframeEXT {
    System::TimeSpan Time;
    Vector3 Translation = Vector3(0.0f);
    Quaternion Rotation = Quaternion(0.0f, 0.0f, 0.0f, 1.0f);
    Vector3 Scale = Vector3(1.0f);
};

}  // namespace Microsoft::Xna::Framework::Graphics
