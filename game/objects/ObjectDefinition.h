#pragma once

#include "game/objects/ObjectType.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// How one object type is drawn and which play rules apply to it.
struct ObjectDefinition {
    Def::ObjectType type = 0;
    // 0 not drawn, 1 a sprite (or the model posed in its place), 2 a cube
    // textured with the icon.
    std::uint8_t shape = 0;
    // The sheet of its icons; 6 alternates between sheets 5 and 1 by phase.
    std::uint8_t sheet = 0;
    // 0 none, 1 placed in worlds, 2 made by the play rules, 3 undefined.
    std::uint8_t role = 0;
    // The family of play rules, 0 to 10 (10 undefined).
    std::uint8_t category = 0;
    // 1 carries a riding hero towards +x, 2 towards -x.
    std::uint8_t conveyor = 0;
    // A move object of the type is taken over from a legacy text world.
    bool importable = false;
    bool destructible = false;
    bool hostile = false;
    bool heavyImpact = false;
    bool passesOverDucking = false;
    bool popsBalloon = false;
    bool touchPickup = false;
    bool hitsPersonal = false;
    bool objective = false;
    // Non-zero for creatures that the editor places with a path.
    std::uint16_t pathSpan = 0;
    // Non-zero for types that move along a path: 1 world objects, 2 objects
    // the play rules spawn.
    std::uint8_t motionClass = 0;
    // A legacy move object of the type that does not move gets a short patrol.
    bool defaultPatrol = false;

    bool operator==(const ObjectDefinition&) const = default;
};

} // namespace OmbrixDravlin::Game
