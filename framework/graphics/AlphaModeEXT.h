#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// How a physically based material treats its alpha. Blending is left to the
// caller's blend state.
enum class AlphaModeEXT : std::int32_t {
    Opaque = 0,
    Mask = 1,
    Blend = 2,
};

}  // namespace Microsoft::Xna::Framework::Graphics
