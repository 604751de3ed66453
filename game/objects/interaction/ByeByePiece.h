#pragma once

#include "game/objects/MobileObjSpec.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// A destroyed thing tossed off the screen: a copy of the object (zero for
// the helicopter and fan pieces), drawn where the piece now is.
struct ByeByePiece {
    MobileObjSpec object;
    std::int32_t block = -1; // the block value a fan piece shows
    std::uint8_t isHelicopter = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float drift = 0.0f; // 1/64 block per step along x
    float turn = 0.0f;  // degrees
    float spin = 0.0f;  // degrees per step
    float pace = 1.0f;  // step scale
    float flightTime = 0.0f;
};

} // namespace OmbrixDravlin::Game
