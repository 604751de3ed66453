#pragma once

#include "game/worlds/BlockShape.h"
#include "game/worlds/HazardKind.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin {

// What one block type is: its picture, shape, animation, solid quarters and
// the game rules that apply to it.
struct BlockDefinition {
    static constexpr std::size_t kMaxFrames = 100;

    std::uint16_t type = 0;
    bool hasTile = false;
    std::int16_t icon = 0;
    BlockShape shape = BlockShape::None;
    std::uint16_t animationBase = 0;
    std::array<std::int16_t, kMaxFrames> frames{}; // -1 draws nothing in that frame
    std::uint8_t frameCount = 0;                    // 0: not animated
    std::uint8_t frameDivisor = 1;                  // 0 counts as 1
    // Solid quarters of a vertical cut, bit (4 * row + column); row 0 is the
    // top quarter, column 0 the low-x side.
    std::uint16_t quarterMask = 0;
    bool nonOccluding = false;
    bool doubleSided = false;
    bool placedAsAir = true;
    bool water = false;
    bool noReliefModel = false;
    bool teleporterPad = false;
    bool passable = false;
    bool invisible = false;
    HazardKind hazardKind = HazardKind::None;
    std::uint8_t fanDirection = 0;   // 1 to 4 for the fan family heads
    std::int8_t doorKey = -1;        // '1' to '3' for locked doors
    std::int8_t teleporterIndex = -1; // 1 to 4 for teleporters
    std::int16_t worldNumber = -1;   // 1 to 14, or 199 for the main hub

    bool operator==(const BlockDefinition&) const = default;
};

} // namespace OmbrixDravlin
