#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input::Touch {

enum class GestureType : std::int32_t {
    None = 0,
    Tap = 1,
    DoubleTap = 2,
    Hold = 4,
    HorizontalDrag = 8,
    VerticalDrag = 16,
    FreeDrag = 32,
    Pinch = 64,
    Flick = 128,
    DragComplete = 256,
    PinchComplete = 512,
};

constexpr GestureType operator|(GestureType a, GestureType b)
{
    return static_cast<GestureType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr GestureType operator&(GestureType a, GestureType b)
{
    return static_cast<GestureType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Microsoft::Xna::Framework::Input::Touch
