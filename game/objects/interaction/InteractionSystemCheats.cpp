#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"

namespace OmbrixDravlin::Game {
namespace {

constexpr Def::ObjectType kExitType = 7;
constexpr int kTreasureSound = 11;

// Enemy heroes, the wasp and the creature are not hostile but still go.
bool CleanedByCheat(Def::ObjectType type)
{
    return ObjectDefinitionRegistry::Instance().Get(type).hostile || type == 32 || type == 33 || type == 44 ||
        type == 54;
}

} // namespace

bool InteractionSystem::CheatCleanAll(WorldRuntime& runtime)
{
    std::vector<MobileObjSpec> explosions;
    for (MobileObjSpec& object : runtime.moveObjects) {
        if (!object.active || !CleanedByCheat(object.type))
            continue;
        object.active = false;
        explosions.push_back(SpawnedRecord(PlayRules::kExplosionType, object.position));
    }
    runtime.moveObjects.insert(runtime.moveObjects.end(), explosions.begin(), explosions.end());
    return !explosions.empty();
}

void InteractionSystem::CheatAllTreasure(WorldRuntime& runtime, Sound& sound)
{
    bool taken = false;
    for (MobileObjSpec& object : runtime.moveObjects) {
        if (object.active && object.type == PlayRules::kTreasureType) {
            object.active = false;
            ++treasuresCollected;
            taken = true;
        }
    }
    if (!taken)
        return;
    sound.Play(kTreasureSound, false);
    OpenTreasureDoors(runtime, treasuresCollected, sound);
}

bool InteractionSystem::CheatFindExit(const WorldRuntime& runtime, float& x, float& y, float& z) const
{
    for (const MobileObjSpec& object : runtime.moveObjects) {
        if (object.active && object.type == kExitType) {
            x = object.position.X;
            y = object.position.Y;
            z = object.position.Z;
            return true;
        }
    }
    return false;
}

} // namespace OmbrixDravlin::Game
