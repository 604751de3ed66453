#pragma once

#include "game/hero/ChaseCameraInput.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Eases the chase camera's yaw towards the view behind the hero, or towards a
// side view once the game has asked for one for 3 s.
struct ChaseCameraYaw {
    float yaw = 0.0f;
    float wantedTime = 0.0f;
    std::uint32_t side = 0;

    // The angle brought into (-pi, pi].
    static float Wrap(float angle);
    void Reset(float newYaw);
    void Update(const ChaseCameraInput& input, float dt);
};

}  // namespace OmbrixDravlin::Game
