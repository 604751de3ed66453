#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Draws that depend only on the emitting key, the tick and the draw's place,
// so a source emits the same particles at the same tick whatever the frame rate.
class ParticleRandom {
public:
    ParticleRandom(std::int32_t key, std::int32_t tick);

    // The draw-th draw of the given particle, in [0, 1).
    float Draw(int particle, int draw) const;

    static std::uint64_t Mix(std::uint64_t value);

private:
    std::uint64_t seed;
};

} // namespace OmbrixDravlin::Game
