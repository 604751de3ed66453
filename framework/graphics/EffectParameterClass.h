#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class EffectParameterClass : std::int32_t {
    Scalar = 0,
    Vector = 1,
    Matrix = 2,
    // Its compiled value is an object-table index, not a number.
    Object = 3,
    Struct = 4,
};

}  // namespace Microsoft::Xna::Framework::Graphics
