#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// What one event of an interaction tick reports to the game.
enum class EventKind : std::uint8_t {
    HeroKilled = 0,
    BalloonGrab = 1,
    BalloonPop = 2,
    SmallBlast = 3,
    BigBlast = 4,
    ShotThrown = 5,
    DropArmed = 6,
    ShotDropped = 7,
    EnemyNear = 8,
    ShieldTaken = 9,
    PowerTaken = 10,
    CloudTaken = 11,
    HideTaken = 12,
    InvertTaken = 13,
    DynamitePickup = 14,
    Voyage = 15,
    DeathLock = 16,
};

} // namespace OmbrixDravlin::Game
