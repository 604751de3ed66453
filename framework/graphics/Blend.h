#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// A blend factor; the numbers are what reaches the renderer.
enum class Blend : std::int32_t {
    One = 0,
    Zero = 1,
    SourceColor = 2,
    InverseSourceColor = 3,
    SourceAlpha = 4,
    InverseSourceAlpha = 5,
    DestinationColor = 6,
    InverseDestinationColor = 7,
    DestinationAlpha = 8,
    InverseDestinationAlpha = 9,
    BlendFactor = 10,
    InverseBlendFactor = 11,
    SourceAlphaSaturation = 12,
};

}  // namespace Microsoft::Xna::Framework::Graphics
