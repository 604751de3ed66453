#pragma once

#include "game/worlds/BlockPosition.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <vector>

// Quarter turns (0..3) of a block (key 2) and of the object on it (key 5), one
// byte each; a plate counts as rotated when its turns are odd.
namespace OmbrixDravlin::Game {

void SetQuarterTurns(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, int turns);
int QuarterTurns(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z);
void SetPlateRotated(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, bool rotated);
bool IsPlateRotated(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z);
void SetObjectQuarterTurns(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, int turns);
int ObjectQuarterTurns(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z);
std::vector<Worlds::BlockPosition> CollectRotatedPlatePositions(const Worlds::World& world);

}  // namespace OmbrixDravlin::Game
