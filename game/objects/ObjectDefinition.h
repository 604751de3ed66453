#pragma once

#include "game/objects/ObjectType.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// What the play rules and the world model know about one object type.
struct ObjectDefinition {
    Def::ObjectType type = 0;
    // Non-zero for types that move along a path: 1 world objects, 2 objects
    // the play rules spawn.
    std::uint8_t motionClass = 0;
    // A move object of the type is taken over from a legacy text world.
    bool importable = false;
    // A legacy move object of the type that does not move gets a short patrol.
    bool defaultPatrol = false;

    bool operator==(const ObjectDefinition&) const = default;
};

} // namespace OmbrixDravlin::Game
