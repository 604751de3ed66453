#include "game/objects/interaction/InteractionSystem.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

InteractionSystem::InteractionSystem() : trajectoryCells(1)
{
    trajectoryCells.max_load_factor(1.0f);
}

MobileObjSpec InteractionSystem::SpawnedRecord(Def::ObjectType type, Vector3 point)
{
    MobileObjSpec spawned;
    spawned.type = type;
    spawned.start = point;
    spawned.end = point;
    spawned.position = point;
    spawned.moveScale = 1.5f;
    spawned.active = true;
    spawned.travelOutTime = 60.0f;
    spawned.travelBackTime = 60.0f;
    spawned.waitAtStartTime = 40.0f;
    spawned.waitAtEndTime = 40.0f;
    spawned.patrolPhase = 1;
    return spawned;
}

std::size_t InteractionSystem::SpawnObject(WorldRuntime& runtime, Def::ObjectType type, Vector3 point)
{
    std::vector<MobileObjSpec>& objects = runtime.moveObjects;
    const auto freeSlot =
        std::find_if(objects.begin(), objects.end(), [](const MobileObjSpec& object) { return !object.active; });
    const std::size_t index = static_cast<std::size_t>(freeSlot - objects.begin());
    if (freeSlot == objects.end())
        objects.emplace_back();
    objects[index] = SpawnedRecord(type, point);
    return index;
}

bool InteractionSystem::HasActiveObjectOfType(const WorldRuntime& runtime, Def::ObjectType type) const
{
    return std::any_of(runtime.moveObjects.begin(), runtime.moveObjects.end(),
        [type](const MobileObjSpec& object) { return object.active && object.type == type; });
}

} // namespace OmbrixDravlin::Game
