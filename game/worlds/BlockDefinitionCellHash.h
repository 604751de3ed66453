#pragma once

#include <cstdint>

namespace OmbrixDravlin {

// Mixes a world cell and an animation frame into 32 bits, so that cells of
// one type can animate out of step. Frames 2k and 2k + 1 hash alike.
std::uint32_t BlockDefinitionCellHash(std::int32_t x, std::int32_t y, std::int32_t z,
                                      std::int32_t frame);

} // namespace OmbrixDravlin
