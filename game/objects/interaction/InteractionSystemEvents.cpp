#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

void InteractionSystem::ReplaceEvent(EventKind kind, const Event& event)
{
    const auto displaced = std::stable_partition(
        events.begin(), events.end(), [kind](const Event& pending) { return pending.kind != kind; });
    // Two pickups in one tick each raise a voyage; dropping the first would
    // lose its reward, and a lost treasure keeps the exit locked for good.
    for (auto pending = displaced; pending != events.end(); ++pending) {
        if (pending->kind == EventKind::Voyage && IsPickupVoyage(pending->voyageKind))
            queuedVoyages.push_back(*pending);
    }
    events.erase(displaced, events.end());
    events.push_back(event);
}

void InteractionSystem::BeginTickEvents()
{
    events.clear();
    if (voyageKind != VoyageKind::None || queuedVoyages.empty())
        return;
    events.push_back(queuedVoyages.front());
    queuedVoyages.pop_front();
}

std::int32_t InteractionSystem::LoseLife()
{
    if (lives > 0) {
        --lives;
    } else {
        ++gameOvers;
        lives = 3;
    }
    return lives;
}

std::int32_t InteractionSystem::RollClear2Coinflip()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()) >> 31);
}

std::int32_t InteractionSystem::DrawInRange(std::int32_t low, std::int32_t high)
{
    return UniformIntegerDraw(rng, low, high);
}

} // namespace OmbrixDravlin::Game
