#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Where a swept body ended and which axes stopped it.
struct MoveResult {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint8_t grounded = 0;
    std::uint8_t blockedX = 0;
    std::uint8_t blockedY = 0;
    std::uint8_t blockedZ = 0;
};

}  // namespace OmbrixDravlin::Game
