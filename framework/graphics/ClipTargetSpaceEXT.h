#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// What the bone indices of a clip's tracks count.
enum class ClipTargetSpaceEXT : std::int32_t {
    JointPalette = 0,
    ModelBones = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
