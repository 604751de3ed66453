#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

enum class VehicleMode : std::uint8_t {
    None = 0,
    Helicopter = 1,
    Jeep = 2,
    Tank = 3,
    Skateboard = 4,
    Overcraft = 5,
};

}  // namespace OmbrixDravlin::Game
