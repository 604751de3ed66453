#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/objects/interaction/InteractionTickInput.h"
#include "game/worlds/WorldRuntime.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace OmbrixDravlin::Game {

class Sound;

// The working state of one interaction tick, gone when the tick ends.
struct InteractionTickContext {
    float dt = 0.0f;
    float steps = 0.0f; // dt in 1/20-s steps
    WorldRuntime& world;
    Sound& sound;
    const InteractionTickInput& input;
    // Objects made during the walk; merged once the walk is over.
    std::vector<MobileObjSpec> spawned;
    // Indices of the personal objects active when the walk began, first to
    // last; none is put down during a walk, so enemies scan these alone.
    std::vector<std::size_t> personalObjects;
    std::optional<std::size_t> carrier;
    float carrierStartX = 0.0f;
    float carrierStartZ = 0.0f;
    bool exitTouched = false;
    bool actionAvailable = false;
};

} // namespace OmbrixDravlin::Game
