#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Which sprite sheet a billboard, marker or particle is drawn from, 0 to 5.
using SceneSheet = std::uint8_t;

} // namespace OmbrixDravlin::Game
