#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// What a curve does before its first key or after its last key.
enum class CurveLoopType : std::int32_t {
    Constant = 0,
    Cycle = 1,
    CycleOffset = 2,
    Oscillate = 3,
    Linear = 4,
};

}  // namespace Microsoft::Xna::Framework
