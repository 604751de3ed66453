#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

enum class DeathCause : std::uint8_t {
    Clear1 = 0,
    Charred = 1,
    Clear3 = 2,
    Clear4 = 3,
    Glue = 4,
    Drown = 5,
};

}  // namespace OmbrixDravlin::Game
