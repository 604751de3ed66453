#pragma once

#include "game/sound/SoundOutcome.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// One entry of the log of recent sound requests.
struct SoundRequest {
    std::int32_t channel = 0;
    bool positional = false;
    // The requested position, or the listener's for a sound without one.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float distance = 0.0f; // to the listener
    SoundOutcome outcome = SoundOutcome::Played;
};

} // namespace OmbrixDravlin::Game
