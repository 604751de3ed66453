#pragma once

#include "game/worlds/BlockShape.h"
#include "game/worlds/HazardKind.h"

#include <cstdint>
#include <span>

// The block types in compact form, generated from BlockDefinitionData.txt;
// BlockDefinitionRegistry expands them into full definitions.
namespace OmbrixDravlin::BlockDefinitionTable {

// Bits of Row::flags.
inline constexpr std::uint8_t kNonOccluding = 0x01;
inline constexpr std::uint8_t kDoubleSided = 0x02;
inline constexpr std::uint8_t kWater = 0x04;
inline constexpr std::uint8_t kNoReliefModel = 0x08;
inline constexpr std::uint8_t kTeleporterPad = 0x10;
inline constexpr std::uint8_t kPassable = 0x20;
inline constexpr std::uint8_t kInvisible = 0x40;
inline constexpr std::uint8_t kPlacedAsAir = 0x80;

struct Row {
    std::uint16_t type;
    BlockShape shape;
    std::uint16_t quarterMask;
    std::uint16_t animationBase;
    HazardKind hazardKind;
    std::uint8_t fanDirection;
    std::int8_t doorKey;
    std::int8_t teleporterIndex;
    std::int16_t worldNumber;
    std::uint8_t flags;
};

// One animation shared by every listed type.
struct Animation {
    std::span<const std::uint16_t> types;
    std::span<const std::int16_t> frames;
    std::uint8_t divisor;
    bool lightning; // frames come from the cell hash instead of `frames`
};

// One row per type, 0 to 440 in order.
std::span<const Row> Rows();
std::span<const Animation> Animations();

} // namespace OmbrixDravlin::BlockDefinitionTable
