#pragma once

#include "framework/math/Vector3.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace OmbrixDravlin::Game {

// How far a model cell reads the world: its facing looks this many steps
// along each axis, and the floor of each step up to this many levels down.
inline constexpr int kModelLineSteps = 8;
inline constexpr int kModelDropLevels = 4;

// A block the game's scene code draws as an object model instead of block
// geometry.
struct TerrainModelCell {
    Microsoft::Xna::Framework::Vector3 position{}; // the block's world centre
    std::uint16_t icon = 0;                          // model key
    // Bit 0 +X, 1 -X, 2 +Z, 3 -Z: the same model stands beside it on its level.
    std::uint8_t neighbours = 0;
    std::uint8_t facing = 0; // 0 +X, 1 -X, 2 +Z, 3 -Z

    friend bool operator==(const TerrainModelCell&, const TerrainModelCell&) = default;
};

// Nothing for a cell outside the world, an empty cell, a hidden secret block
// or a type not in `icons`. The model faces the way with the longest
// supported floor run (up to 8 steps).
std::optional<TerrainModelCell> ComputeTerrainModelCell(const Worlds::World& world, int x, int y, int z,
                                                        const std::vector<std::uint16_t>& icons, bool revealSecrets);

bool ListsModelIcon(const std::vector<std::uint16_t>& icons, std::uint16_t type);

} // namespace OmbrixDravlin::Game
