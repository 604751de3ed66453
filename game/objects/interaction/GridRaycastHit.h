#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// Where a ray through the block grid stopped.
struct GridRaycastHit {
    bool hit = false;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    // The face the ray entered through; all 0 when it started inside.
    std::int8_t normalX = 0;
    std::int8_t normalY = 0;
    std::int8_t normalZ = 0;
    float distance = 0.0f; // along the ray when it entered the cell
};

} // namespace OmbrixDravlin::Game
