#pragma once

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// One byte per tile, indexed by block type: 0 every texel opaque, 1 cut-out,
// 2 transparent. Types past the end of a table count as opaque.
using TileCoverage = std::uint8_t;
using TileCoverageTable = std::vector<TileCoverage>;

inline constexpr TileCoverage kCoverageOpaque = 0;
inline constexpr TileCoverage kCoverageCutout = 1;
inline constexpr TileCoverage kCoverageTransparent = 2;

inline TileCoverage CoverageOf(const TileCoverageTable& coverage, std::uint16_t type)
{
    return type < coverage.size() ? coverage[type] : kCoverageOpaque;
}

} // namespace OmbrixDravlin::Game
