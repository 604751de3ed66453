#pragma once

#include "game/worlds/HubCell.h"

namespace OmbrixDravlin {

// A mission door of a world hub and the mission sign it belongs to.
struct MissionDoor {
    HubCell door;
    HubCell sign;

    friend bool operator==(const MissionDoor&, const MissionDoor&) = default;
};

}  // namespace OmbrixDravlin
