#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class PresentInterval : std::int32_t {
    Default = 0,
    One = 1,
    Two = 2,
    Immediate = 3,
};

}  // namespace Microsoft::Xna::Framework::Graphics
