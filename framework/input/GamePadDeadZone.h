#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input {

enum class GamePadDeadZone : std::int32_t {
    None = 0,
    IndependentAxes = 1,
    Circular = 2,
};

}  // namespace Microsoft::Xna::Framework::Input
