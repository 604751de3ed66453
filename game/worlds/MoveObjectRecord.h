#pragma once

#include "game/objects/ObjectType.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin {

// A moving object and its path, stored under key 1 at the block holding its start.
struct MoveObjectRecord {
    Def::ObjectType type{};
    std::uint16_t icon = 0;  // 0: the type's own picture
    float startX = 0, startY = 0, startZ = 0;
    float endX = 0, endY = 0, endZ = 0;
    float auxValue = 0;
    float stepAdvance = 0;  // ticks of 1/20 s from start to end
    float stepRecede = 0;
    float timeStopStart = 0;
    float timeStopEnd = 0;
};

void PlaceMoveObject(Worlds::World& world, const MoveObjectRecord& record);
std::vector<MoveObjectRecord> CollectMoveObjects(const Worlds::World& world);
bool RemoveMoveObject(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z);

}  // namespace OmbrixDravlin
