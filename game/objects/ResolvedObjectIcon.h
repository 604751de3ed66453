#pragma once

#include "game/objects/ObjectDefinition.h"

#include <cstdint>
#include <functional>

namespace OmbrixDravlin::Game {

// What to draw for an object at one animation phase.
struct ResolvedObjectIcon {
    std::reference_wrapper<const ObjectDefinition> definition;
    std::uint8_t shape = 0;
    std::uint8_t sheet = 0;
    std::int32_t icon = 0; // negative: nothing at this moment
    bool visible = false;
};

} // namespace OmbrixDravlin::Game
