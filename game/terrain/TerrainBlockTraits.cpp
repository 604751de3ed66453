#include "game/terrain/TerrainBlockTraits.h"

namespace OmbrixDravlin::Game {

namespace {

bool InTypeRange(std::uint16_t type, std::uint16_t first, std::uint16_t last)
{
    return type >= first && type <= last;
}

} // namespace

bool HasSpecialShape(std::uint16_t type)
{
    return type == 202 || InTypeRange(type, 330, 333) || InTypeRange(type, 158, 181) || type == 184
        || type == 309 || type == 310 || InTypeRange(type, 410, 420);
}

bool HasGrassTop(std::uint16_t type)
{
    return InTypeRange(type, 107, 109);
}

bool HasHangingCap(std::uint16_t type)
{
    return InTypeRange(type, 330, 333);
}

} // namespace OmbrixDravlin::Game
