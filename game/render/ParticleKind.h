#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Named after how the particles move, not after what emits them.
enum class ParticleKind : std::uint8_t {
    Rising = 0,
    Fountain = 1,
    Sparkle = 2,
    Puff = 3,
    Bubble = 4,
    Drift = 5,
    Flash = 6,
};

} // namespace OmbrixDravlin::Game
