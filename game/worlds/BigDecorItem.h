#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// A big decor item at a world position (block centre x - 50, y, z - 50).
struct BigDecorItem {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::uint16_t icon = 0;  // index into the big decor picture sheet

    friend bool operator==(const BigDecorItem&, const BigDecorItem&) = default;
};

}  // namespace OmbrixDravlin::Game
