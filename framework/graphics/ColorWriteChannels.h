#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

// The colour channels a draw may write; a bit set.
enum class ColorWriteChannels : std::int32_t {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 4,
    Alpha = 8,
    All = 15,
};

constexpr ColorWriteChannels operator|(ColorWriteChannels a, ColorWriteChannels b)
{
    return static_cast<ColorWriteChannels>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr ColorWriteChannels operator&(ColorWriteChannels a, ColorWriteChannels b)
{
    return static_cast<ColorWriteChannels>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Microsoft::Xna::Framework::Graphics
