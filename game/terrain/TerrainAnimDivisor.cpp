#include "game/terrain/TerrainAnimDivisor.h"

#include "game/worlds/BlockDefinitionRegistry.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

int AnimDivisor(std::uint16_t type)
{
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    if (definition.frameCount == 0) {
        return 3;
    }
    // The registry reads a divisor of 0 as 1; callers divide by the result.
    return std::max<int>(definition.frameDivisor, 1);
}

} // namespace OmbrixDravlin::Game
