#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// How the segment that starts at a key is evaluated.
enum class CurveContinuity : std::int32_t {
    Smooth = 0,
    Step = 1,
};

}  // namespace Microsoft::Xna::Framework
