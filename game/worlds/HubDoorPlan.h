#pragma once

#include "game/worlds/HubCell.h"
#include "game/worlds/MissionDoor.h"

#include <vector>

namespace OmbrixDravlin {

// What a hub changes for the player's progress: the gold doors and mission
// doors to open and the world signs to show as completed.
struct HubDoorPlan {
    std::vector<HubCell> goldDoors;
    std::vector<HubCell> signs;
    std::vector<MissionDoor> missionDoors;
};

}  // namespace OmbrixDravlin
