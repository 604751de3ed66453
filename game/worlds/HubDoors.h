#pragma once

#include "game/worlds/HubArrival.h"
#include "game/worlds/HubCell.h"
#include "game/worlds/HubDoorPlan.h"
#include "game/worlds/MissionDoor.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Hub worlds: the main hub (mission 1) with a sign per world and gold doors,
// and the world hubs (missions 10 to 140) with mission signs and their doors.
// Scans visit y outermost, then z, then x.
namespace OmbrixDravlin {

// The doors within two blocks of each mission sign of the number (1 to 8);
// a door reached from several signs stays with the first.
std::vector<MissionDoor> FindMissionDoors(const Worlds::World& world, int number);
// Sorted by y, then x, then z.
std::vector<HubCell> FindGoldDoors(const Worlds::World& world);
// The open and completed signs of world 1 to 14.
std::vector<HubCell> FindWorldSigns(const Worlds::World& world, int worldNumber);
// The completed picture of an open world sign; other types unchanged.
std::uint16_t CompletedWorldSignIcon(std::uint16_t type);
// An empty `isUnlocked` counts every mission as locked.
HubDoorPlan AdaptHubDoors(
    const Worlds::World& world, int mission, const std::function<bool(int)>& isUnlocked, bool allOpen);
// A free cell on ground beside the sign.
std::optional<HubArrival> ArrivalBesideSign(const Worlds::World& world, HubCell sign);
// The free cell on ground just past the door, seen from its sign.
std::optional<HubArrival> ArrivalPastDoor(const Worlds::World& world, HubCell door, HubCell sign);

}  // namespace OmbrixDravlin
