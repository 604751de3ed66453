#pragma once

#include "framework/math/Vector3.h"
#include "game/objects/ObjectType.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// One moving object of a world: its path, where it is on it and how long it
// travels and waits. Times count steps of 1/20 s.
struct MobileObjSpec {
    Def::ObjectType type = 0;
    std::uint16_t iconOverride = 0; // a fixed icon; 0 for the type's own
    Microsoft::Xna::Framework::Vector3 start;
    Microsoft::Xna::Framework::Vector3 end;
    float moveScale = 0.0f;
    float age = 0.0f; // animation age in steps
    Microsoft::Xna::Framework::Vector3 position;
    bool active = false; // an inactive entry is a free slot
    float travelOutTime = 0.0f;
    float travelBackTime = 0.0f;
    float waitAtStartTime = 0.0f;
    float waitAtEndTime = 0.0f;
    // 1 waiting at the start, 2 travelling out, 3 waiting at the end,
    // 4 travelling back.
    std::int32_t patrolPhase = 0;
    float phaseTime = 0.0f; // steps spent in the current phase
    bool firedByHero = false;
};

} // namespace OmbrixDravlin::Game
