#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class IndexElementSize : std::int32_t {
    SixteenBits = 0,
    ThirtyTwoBits = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
