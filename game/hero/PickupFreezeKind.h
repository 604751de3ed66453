#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

enum class PickupFreezeKind : std::uint8_t {
    Lollipop = 0,
    Drink = 1,
    Charge = 2,
};

}  // namespace OmbrixDravlin::Game
