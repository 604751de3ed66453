#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// Which side of a plane something lies on; Front is where the normal points.
enum class PlaneIntersectionType : std::int32_t {
    Front = 0,
    Back = 1,
    Intersecting = 2,
};

}  // namespace Microsoft::Xna::Framework
