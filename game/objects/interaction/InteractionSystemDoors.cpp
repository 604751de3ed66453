#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/WorldCells.h"

namespace OmbrixDravlin::Game {
namespace {

constexpr int kDoorSound = 33;
// Block type 421 and up with zero state: a door that wants (type - 420) treasures.
constexpr std::uint16_t kFirstTreasureDoorValue = 421 * 16 - 1;
constexpr std::int32_t kTreasureDoorBase = 420;

} // namespace

void InteractionSystem::OpenDoor(WorldRuntime& runtime, int x, int y, int z, Sound& sound)
{
    OpenDoorAt(runtime, x, y, z, sound);
}

void InteractionSystem::OpenDoorAt(WorldRuntime& runtime, int x, int y, int z, Sound& sound)
{
    Worlds::World& world = *runtime.world;
    if (!WorldCells::InsideWorld(world, x, y, z))
        return;
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
        Worlds::Air);
    const Vector3 at(WorldCells::CellPosition(x), static_cast<float>(y), WorldCells::CellPosition(z));
    const std::size_t index = SpawnObject(runtime, PlayRules::kDoorOpeningType, at);
    runtime.moveObjects[index].iconOverride = type;
    sound.PlayAt(kDoorSound, at.X, at.Y, at.Z, false);
}

void InteractionSystem::OpenTreasureDoors(WorldRuntime& runtime, std::int32_t treasureCount, Sound& sound)
{
    const Worlds::World& world = *runtime.world;
    const int n = WorldCells::Size(world);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                const Worlds::Block block = world.getBlock(static_cast<std::uint16_t>(x),
                    static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z));
                if (block.value() > kFirstTreasureDoorValue && block.type() <= treasureCount + kTreasureDoorBase)
                    OpenDoorAt(runtime, x, y, z, sound);
            }
        }
    }
}

} // namespace OmbrixDravlin::Game
