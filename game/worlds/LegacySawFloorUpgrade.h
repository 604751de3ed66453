#pragma once

#include "game/worlds/World.h"

namespace OmbrixDravlin::Game {

// Worlds saved before saws stood on the floor carry `legacySawFloors`: each
// such saw with air above moves up one block, the hole gets the surrounding
// floor type, and switches next to a moved saw learn that their saws are one
// row higher. Clears the flag.
void UpgradeLegacySawFloors(Worlds::World& world);

}  // namespace OmbrixDravlin::Game
