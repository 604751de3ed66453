#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// What the game tells the chase camera each tick.
struct ChaseCameraInput {
    float heroYaw = 0.0f;
    std::uint8_t sideViewWanted = 0;
    std::uint8_t forceSideOne = 0;
    std::uint8_t sideOneOpen = 0;
    std::uint8_t sideTwoOpen = 0;
};

}  // namespace OmbrixDravlin::Game
