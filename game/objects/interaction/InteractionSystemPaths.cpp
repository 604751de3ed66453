#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {


enum class PatrolArrival : std::uint8_t { WaitAtEnd, Retire, StayAtEnd };

struct PatrolArrivalRule {
    Def::ObjectType type;
    PatrolArrival arrival;
};

// Shots and bubbles are spent at their target; glue sticks where it lands.
constexpr PatrolArrivalRule kPatrolArrivalHandlers[] = {
    {23, PatrolArrival::Retire},
    {15, PatrolArrival::Retire},
    {34, PatrolArrival::StayAtEnd},
};

PatrolArrival PatrolArrivalOf(Def::ObjectType type)
{
    for (const PatrolArrivalRule& rule : kPatrolArrivalHandlers) {
        if (rule.type == type)
            return rule.arrival;
    }
    return PatrolArrival::WaitAtEnd;
}

bool IsActiveLift(const MobileObjSpec& object)
{
    return object.active && ObjectDefinitionRegistry::Instance().Get(object.type).category == PlayRules::kLiftCategory;
}

Microsoft::Xna::Framework::Vector3 PathPoint(
    const Microsoft::Xna::Framework::Vector3& from, const Microsoft::Xna::Framework::Vector3& to, float t)
{
    return {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t, from.Z + (to.Z - from.Z) * t};
}

float TravelFraction(float phaseTime, float travelTime)
{
    return travelTime > 0.0f ? std::min(phaseTime / travelTime, 1.0f) : 1.0f;
}

// A wait and an arrival each last one step beyond their nominal time.
bool TravelDone(float t, float phaseTime, float travelTime)
{
    return t >= 1.0f && phaseTime >= std::max(travelTime, 0.0f) + 1.0f;
}

void EnterPhase(MobileObjSpec& object, std::int32_t phase)
{
    object.patrolPhase = phase;
    object.phaseTime = 0.0f;
}

void ArriveAtEnd(MobileObjSpec& object)
{
    switch (PatrolArrivalOf(object.type)) {
    case PatrolArrival::Retire:
        object.active = false;
        return;
    case PatrolArrival::StayAtEnd:
        object.start = object.end;
        break;
    case PatrolArrival::WaitAtEnd:
        break;
    }
    EnterPhase(object, 3);
}

} // namespace

void InteractionSystem::AdvancePatrolStep(MobileObjSpec& object, float dt)
{
    const float steps = dt * 20.0f;
    switch (object.patrolPhase) {
    case 1:
        object.phaseTime += steps;
        if (object.phaseTime >= 1.0f + object.waitAtStartTime)
            EnterPhase(object, 2);
        return;
    case 2: {
        object.phaseTime += steps;
        const float t = TravelFraction(object.phaseTime, object.travelOutTime);
        object.position = PathPoint(object.start, object.end, t);
        if (TravelDone(t, object.phaseTime, object.travelOutTime))
            ArriveAtEnd(object);
        return;
    }
    case 3:
        object.phaseTime += steps;
        if (object.phaseTime >= 1.0f + object.waitAtEndTime)
            EnterPhase(object, 4);
        return;
    case 4: {
        object.phaseTime += steps;
        const float t = TravelFraction(object.phaseTime, object.travelBackTime);
        object.position = PathPoint(object.end, object.start, t);
        if (TravelDone(t, object.phaseTime, object.travelBackTime))
            EnterPhase(object, 1);
        return;
    }
    default:
        EnterPhase(object, 1);
        return;
    }
}

void InteractionSystem::AdvanceEditorPlatforms(WorldRuntime& runtime, float dt)
{
    if (!std::isfinite(dt) || dt <= 0.0f)
        return;
    for (MobileObjSpec& object : runtime.moveObjects) {
        if (IsActiveLift(object))
            AdvancePatrolStep(object, dt);
    }
}

bool InteractionSystem::LiftWithinOverHeight(const WorldRuntime& runtime, float x, float y, float z)
{
    return std::any_of(runtime.moveObjects.begin(), runtime.moveObjects.end(), [&](const MobileObjSpec& lift) {
        if (!IsActiveLift(lift))
            return false;
        const float aboveTop = y - (lift.position.Y + 1.0f);
        return std::fabs(lift.position.X - x) < 0.78125f && std::fabs(lift.position.Z - z) < 0.78125f &&
            aboveTop > -0.28125f && aboveTop < 1.234375f;
    });
}

int InteractionSystem::LiftTopsNear(const WorldRuntime& runtime, float x, float y, float z, LiftTops& out)
{
    int count = 0;
    for (const MobileObjSpec& lift : runtime.moveObjects) {
        if (count == static_cast<int>(out.size()))
            break;
        if (!IsActiveLift(lift))
            continue;
        if (std::fabs(lift.position.X - x) < 1.5f && std::fabs(lift.position.Z - z) < 1.5f &&
            std::fabs(y - (lift.position.Y + 1.0f)) < 0.2f) {
            out[static_cast<std::size_t>(count)] = {lift.position.X, lift.position.Z};
            ++count;
        }
    }
    return count;
}

SolidBox InteractionSystem::LiftRideBox(float x, float y, float z)
{
    return {x - 0.65f, x + 0.65f, y + 0.8f, y + 1.2f, z - 0.65f, z + 0.65f};
}

} // namespace OmbrixDravlin::Game
