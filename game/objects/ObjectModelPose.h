#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// How an object model is posed in place of one sprite icon.
struct ObjectModelPose {
    std::int32_t modelIndex = 0; // in the order the model folders loaded
    float clipTime = 0.0f;       // the moment of the clip "Frames"
    // 0 as modelled, 1 mirrored left to right, 2 upside down.
    std::int32_t mirror = 0;
    float yaw = 0.0f; // degrees, on top of the object's own turn
    std::int32_t offsetMarker = 0;
    // In 1/64 of a block, x to the right and y downwards.
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;

    bool operator==(const ObjectModelPose&) const = default;
};

} // namespace OmbrixDravlin::Game
