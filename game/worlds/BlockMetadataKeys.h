#pragma once

#include <cstdint>

// Keys of per-block world metadata.
namespace OmbrixDravlin::BlockMetadataKeys {

inline constexpr std::uint16_t MoveObject = 1;
inline constexpr std::uint16_t BlockQuarterTurns = 2;
inline constexpr std::uint16_t BigDecor = 3;
inline constexpr std::uint16_t HintZone = 4;
inline constexpr std::uint16_t ObjectQuarterTurns = 5;
inline constexpr std::uint16_t SawMarker = 6;
inline constexpr std::uint16_t PlayerStartColours = 7;
inline constexpr std::uint16_t PlayerStartHeadings = 8;

}  // namespace OmbrixDravlin::BlockMetadataKeys
