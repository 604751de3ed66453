#pragma once

#include <cstdint>

namespace VRA::Internal::Input {

enum class GestureState : std::int32_t {
    Idle = 0,
    // A finger is down and can still become a tap, hold or drag.
    Pressed = 1,
    // A finger is down but can no longer make a tap.
    Held = 2,
    // A tap has ended; a quick second press makes a double tap.
    TapPending = 3,
    FreeDragging = 4,
    HorizontalDragging = 5,
    VerticalDragging = 6,
    Pinching = 7,
};

}  // namespace VRA::Internal::Input
