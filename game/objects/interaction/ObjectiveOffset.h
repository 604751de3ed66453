#pragma once

namespace OmbrixDravlin::Game {

// Where the goal closest to a point lies from it, and how far.
struct ObjectiveOffset {
    float distance = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float dz = 0.0f;
    bool found = false;
};

} // namespace OmbrixDravlin::Game
