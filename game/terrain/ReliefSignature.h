#pragma once

#include "game/terrain/ReliefCell.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// A fingerprint of every field of every cell, in order, so that relief meshes
// built from equal cells can be kept.
std::uint64_t ReliefSignature(const std::vector<ReliefCell>& cells);

} // namespace OmbrixDravlin::Game
