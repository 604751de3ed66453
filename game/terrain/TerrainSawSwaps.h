#pragma once

#include "game/terrain/TerrainAnimBlock.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

struct TerrainSawSwap {
    std::uint64_t index = 0; // into the animated-block list
    std::uint16_t type = 0;  // the block's new animation head

    friend bool operator==(const TerrainSawSwap&, const TerrainSawSwap&) = default;
};

// The type swaps that turn each saw-to-saw change into an edit of the
// animated block at its position; other changes are ignored. False when a
// saw change has no animated block at exactly its position.
bool FindSawAnimSwaps(const Worlds::World::BlockChanges& changes, const std::vector<TerrainAnimBlock>& blocks,
                      std::vector<TerrainSawSwap>& swaps);

bool IsSawValue(std::uint16_t value);

} // namespace OmbrixDravlin::Game
