#pragma once

#include <cstdint>

namespace OmbrixDravlin {

// Where the hero appears in a hub and which way it faces.
struct HubArrival {
    std::int32_t x = 0, y = 0, z = 0;
    float yaw = 0.0f;  // radians
};

}  // namespace OmbrixDravlin
