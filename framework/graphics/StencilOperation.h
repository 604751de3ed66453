#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// What a stencil test outcome does to the stencil value.
enum class StencilOperation : std::int32_t {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    Increment = 3,
    Decrement = 4,
    IncrementSaturation = 5,
    DecrementSaturation = 6,
    Invert = 7,
};

}  // namespace Microsoft::Xna::Framework::Graphics
