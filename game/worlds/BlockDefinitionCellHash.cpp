#include "game/worlds/BlockDefinitionCellHash.h"

namespace OmbrixDravlin {
namespace {

constexpr std::uint32_t kGoldenRatio = 0x9E3779B9u;

std::uint32_t MixCellHashBits(std::uint32_t value)
{
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

} // namespace

std::uint32_t BlockDefinitionCellHash(std::int32_t x, std::int32_t y, std::int32_t z,
                                      std::int32_t frame)
{
    std::uint32_t hash = MixCellHashBits(static_cast<std::uint32_t>(x) + kGoldenRatio);
    hash = MixCellHashBits((static_cast<std::uint32_t>(y) ^ hash) + kGoldenRatio);
    hash = MixCellHashBits((static_cast<std::uint32_t>(z) ^ hash) + kGoldenRatio);
    return MixCellHashBits((static_cast<std::uint32_t>(frame >> 1) ^ hash) + kGoldenRatio);
}

} // namespace OmbrixDravlin
