#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

enum class GraphicsDeviceStatus : std::int32_t {
    Normal = 0,
    Lost = 1,
    NotReset = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
