#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class DepthFormat : std::int32_t {
    None = 0,
    Depth16 = 1,
    Depth24 = 2,
    Depth24Stencil8 = 3,
};

}  // namespace Microsoft::Xna::Framework::Graphics
