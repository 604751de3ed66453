#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class FillMode : std::int32_t {
    Solid = 0,
    WireFrame = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
