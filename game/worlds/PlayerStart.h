#pragma once

#include "game/worlds/World.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace OmbrixDravlin {

// Colour 0 is the world's spawn point; colours 1 to 3 are a bit each in the
// key 7 byte of their block. Headings of all colours share the key 8 byte of
// the block, two bits per colour; heading 0 is stored as absence.
enum class PlayerStartColor : std::uint8_t { Yellow = 0, Orange = 1, Blue = 2, Green = 3 };

inline constexpr std::array<std::string_view, 4> PlayerStartNames{"Yellow", "Orange", "Blue", "Green"};

struct PlayerStart {
    PlayerStartColor colour = PlayerStartColor::Yellow;
    std::uint16_t x = 0, y = 0, z = 0;
    std::uint8_t heading = 0;  // quarter turns, 0..3

    friend bool operator==(const PlayerStart&, const PlayerStart&) = default;
};

// The spawn point first, then the coloured starts in block collection order.
std::vector<PlayerStart> CollectPlayerStarts(const Worlds::World& world);
void SetPlayerStart(Worlds::World& world, const PlayerStart& start);
void ClearPlayerStart(Worlds::World& world, PlayerStartColor colour);
void SetPlayerStartHeading(Worlds::World& world, PlayerStartColor colour, std::uint16_t x, std::uint16_t y,
    std::uint16_t z, std::uint8_t heading);

}  // namespace OmbrixDravlin
