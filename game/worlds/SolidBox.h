#pragma once

namespace OmbrixDravlin::Game {

// A box that blocks movement: relative to its big decor item in a table, in
// grid units once placed.
struct SolidBox {
    float xMin = 0.0f, xMax = 0.0f;
    float yMin = 0.0f, yMax = 0.0f;
    float zMin = 0.0f, zMax = 0.0f;

    friend bool operator==(const SolidBox&, const SolidBox&) = default;
};

}  // namespace OmbrixDravlin::Game
