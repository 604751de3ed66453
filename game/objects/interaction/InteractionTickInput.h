#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace OmbrixDravlin::Game {

// What the game tells the interaction tick about the hero and its controls.
struct InteractionTickInput {
    float heroX = 0.0f; // feet
    float heroY = 0.0f;
    float heroZ = 0.0f;
    bool heroDucking = false;
    bool heroOnBalloon = false;
    // The heading rounded to a grid step: -1, 0 or 1.
    std::int32_t facingX = 0;
    std::int32_t facingZ = 0;
    bool heroUntouchable = false;
    // Permissions for the shield, power, cloud and hide pickups.
    std::array<bool, 4> pickupGates{};
    bool firePressed = false;
    bool fireEnabled = false;
    bool heroInCloud = false;
    bool heroNotHidden = true;
    bool actionPressed = false;
    bool heroOnFoot = false;
    bool heroInGroundVehicle = false;
    bool heroInHelicopter = false;
    bool heroHidden = false;
    bool heroVulnerable = false;
    bool heroOutOfPlay = false;
    // False while the ghost cheat flies the hero through everything.
    bool heroPresent = true;
    std::optional<float> aimHeading; // radians
    bool objectsFrozen = false;
};

} // namespace OmbrixDravlin::Game
