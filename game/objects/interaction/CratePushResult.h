#pragma once

namespace OmbrixDravlin::Game {

// How the hero holds a crate after a push tick.
struct CratePushResult {
    bool pushing = false;
    bool dragging = false;
    bool attached = false;
    float standX = 0.0f;
    float standZ = 0.0f;
    float faceX = 0.0f;
    float faceZ = 0.0f;
};

} // namespace OmbrixDravlin::Game
