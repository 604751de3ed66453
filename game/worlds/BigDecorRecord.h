#pragma once

#include "game/worlds/World.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin {

// A big decor item, stored as its icon under key 3 at its block.
struct BigDecorRecord {
    std::uint16_t icon = 0;  // never 0, the Air icon
    std::uint16_t x = 0, y = 0, z = 0;

    friend bool operator==(const BigDecorRecord&, const BigDecorRecord&) = default;
};

void PlaceBigDecor(Worlds::World& world, const BigDecorRecord& record);
std::vector<BigDecorRecord> CollectBigDecor(const Worlds::World& world);
bool RemoveBigDecor(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z);

}  // namespace OmbrixDravlin
