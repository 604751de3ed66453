#pragma once

#include "game/worlds/LegacyTextWorld.h"

#include <istream>

namespace OmbrixDravlin::Game {

// Reads a legacy text world: a header line with "mirvoPos=" and "region=",
// then "Decor:" and "BigDecor:" sections of comma-separated rows and
// "MoveObject:" lines. Throws std::runtime_error for a stream without a
// header line and std::out_of_range for a block type above 4095.
LegacyTextWorld ReadLegacyTextWorld(std::istream& stream);

}  // namespace OmbrixDravlin::Game
