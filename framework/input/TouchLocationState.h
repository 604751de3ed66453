#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input::Touch {

enum class TouchLocationState : std::int32_t {
    Invalid = 0,
    Released = 1,
    Pressed = 2,
    Moved = 3,
};

}  // namespace Microsoft::Xna::Framework::Input::Touch
