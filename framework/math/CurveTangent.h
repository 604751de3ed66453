#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// How a key's tangent is derived from its neighbours.
enum class CurveTangent : std::int32_t {
    Flat = 0,
    Linear = 1,
    Smooth = 2,
};

}  // namespace Microsoft::Xna::Framework
