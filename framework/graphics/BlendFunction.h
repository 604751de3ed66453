#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// How the source and destination terms of a blend combine.
enum class BlendFunction : std::int32_t {
    Add = 0,
    Subtract = 1,
    ReverseSubtract = 2,
    Min = 3,
    Max = 4,
};

}  // namespace Microsoft::Xna::Framework::Graphics
