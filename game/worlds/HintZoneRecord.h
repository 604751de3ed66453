#pragma once

#include "game/worlds/World.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin {

// A training hint shown while the hero is inside the box from the corner
// (x, y, z) to (x + sizeX - 1, ...); stored under key 4 at the corner.
struct HintZoneRecord {
    std::uint8_t hint = 0;
    std::uint16_t x = 0, y = 0, z = 0;
    std::uint8_t sizeX = 1, sizeY = 1, sizeZ = 1;

    friend bool operator==(const HintZoneRecord&, const HintZoneRecord&) = default;
};

void PlaceHintZone(Worlds::World& world, const HintZoneRecord& record);
// Sorted by hint; zones of one hint keep their collection order.
std::vector<HintZoneRecord> CollectHintZones(const Worlds::World& world);

}  // namespace OmbrixDravlin
