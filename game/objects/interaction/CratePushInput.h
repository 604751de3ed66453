#pragma once

#include <functional>

namespace OmbrixDravlin::Game {

// What the hero does about crates in one tick.
struct CratePushInput {
    float heroX = 0.0f;
    float heroY = 0.0f;
    float heroZ = 0.0f;
    float dirX = 0.0f;
    float dirZ = 0.0f;
    bool standing = false;
    bool pushHeld = false;
    bool walking = false;
    bool pullHeld = false;
    bool pulling = false;
    bool doubleSpeed = false;
    // Whether the hero may stand at a point; empty accepts every point.
    std::function<bool(float&, float&, float&)> heroFits;
};

} // namespace OmbrixDravlin::Game
