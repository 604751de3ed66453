#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// A sound request that a network match passes on to the other players.
struct SoundNote {
    static constexpr std::uint8_t kPlay = 0;
    static constexpr std::uint8_t kStop = 1;

    std::uint8_t channel = 0;
    std::uint8_t kind = kPlay;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const SoundNote&) const = default;
};

} // namespace OmbrixDravlin::Game
