#include "game/terrain/TerrainSawSwaps.h"

#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

bool IsSawValue(std::uint16_t value)
{
    return value >= 6048 && value <= 6079;
}

bool FindSawAnimSwaps(const Worlds::World::BlockChanges& changes, const std::vector<TerrainAnimBlock>& blocks,
                      std::vector<TerrainSawSwap>& swaps)
{
    swaps.clear();
    for (const Worlds::World::BlockChange& change : changes.changes) {
        if (!IsSawValue(change.before.value()) || !IsSawValue(change.after.value())) {
            continue;
        }
        const Microsoft::Xna::Framework::Vector3 position(WorldCells::CellPosition(change.x),
                                                          static_cast<float>(change.y),
                                                          WorldCells::CellPosition(change.z));
        const auto found = std::find_if(blocks.begin(), blocks.end(),
                                        [&](const TerrainAnimBlock& block) { return block.position == position; });
        if (found == blocks.end()) {
            return false;
        }
        swaps.push_back({static_cast<std::uint64_t>(found - blocks.begin()),
                         BlockDefinitionRegistry::Instance().Get(change.after.type()).animationBase});
    }
    return true;
}

} // namespace OmbrixDravlin::Game
