#pragma once

#include "framework/math/Vector3.h"
#include "game/objects/interaction/EventKind.h"
#include "game/objects/interaction/VoyageKind.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// One thing an interaction tick reports; a kind fills only the fields it
// needs and leaves the others zero.
struct InteractionEvent {
    static InteractionEvent OfKind(EventKind kind)
    {
        InteractionEvent event;
        event.kind = kind;
        return event;
    }

    EventKind kind = EventKind::HeroKilled;
    Microsoft::Xna::Framework::Vector3 position; // where a power-up was taken
    VoyageKind voyageKind = VoyageKind::None;
    std::int32_t voyageIcon = 0;
    bool voyageFlag = false;
    Microsoft::Xna::Framework::Vector3 worldPos;
    float hudX = 0.0f;
    float hudY = 0.0f;
    bool towardsHud = false; // false: the icon flies from the HUD point
    bool rising = false;     // rises from worldPos by riseHeight instead
    float riseHeight = 0.0f;
    std::uint8_t deathStyle = 0;
    std::uint8_t deathFlag = 0;
};

} // namespace OmbrixDravlin::Game
