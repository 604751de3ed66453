#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input {

enum class ButtonState : std::int32_t {
    Released = 0,
    Pressed = 1,
};

}  // namespace Microsoft::Xna::Framework::Input
