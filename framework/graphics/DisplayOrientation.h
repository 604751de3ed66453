#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework {

// A set of display orientations; Default means none in particular.
enum class DisplayOrientation : std::int32_t {
    Default = 0,
    LandscapeLeft = 1,
    LandscapeRight = 2,
    Portrait = 4,
};

constexpr DisplayOrientation operator|(DisplayOrientation a, DisplayOrientation b)
{
    return static_cast<DisplayOrientation>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DisplayOrientation operator&(DisplayOrientation a, DisplayOrientation b)
{
    return static_cast<DisplayOrientation>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// True when the two sets have an orientation in common.
constexpr bool SharesOrientation(DisplayOrientation a, DisplayOrientation b)
{
    return (a & b) != DisplayOrientation::Default;
}

}  // namespace Microsoft::Xna::Framework
