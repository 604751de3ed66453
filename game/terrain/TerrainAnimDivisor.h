#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Ticks per animation frame of the block type; 3 for a type that is not
// animated. Never 0.
int AnimDivisor(std::uint16_t type);

} // namespace OmbrixDravlin::Game
