#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class GraphicsProfile : std::int32_t {
    Reach = 0,
    HiDef = 1,
};

}  // namespace Microsoft::Xna::Framework::Graphics
