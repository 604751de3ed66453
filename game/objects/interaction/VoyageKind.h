#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// What an icon flying to or from the HUD stands for. Values above LifeSpent
// are kept as they come but grant nothing.
enum class VoyageKind : std::uint8_t {
    None = 0,
    Treasure = 1,
    Key1 = 2,
    Key2 = 3,
    Key3 = 4,
    ExtraLife = 5,
    Dynamite = 6,
    PersonalObject = 7,
    PickupWithoutReward = 8,
    KeyToDoor = 9,
    RisingSparkle = 10,
    LavaAscent = 11,
    LifeSpent = 12,
};

// The voyages that a pickup raises; losing one loses what was picked up.
constexpr bool IsPickupVoyage(VoyageKind kind)
{
    return kind >= VoyageKind::Treasure && kind <= VoyageKind::PickupWithoutReward;
}

} // namespace OmbrixDravlin::Game
