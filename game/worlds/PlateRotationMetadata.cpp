#include "game/worlds/PlateRotationMetadata.h"

#include "game/worlds/BlockMetadataKeys.h"

namespace OmbrixDravlin::Game {
namespace {

std::uint8_t firstByteOf(
    const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key)
{
    const std::vector<std::uint8_t>* payload = world.findBlockExtraMetadata(x, y, z, key);
    return payload == nullptr || payload->empty() ? 0 : payload->front();
}

void storeTurns(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key, int turns)
{
    world.setBlockExtraMetadata(x, y, z, key, {static_cast<std::uint8_t>(turns & 3)});
}

}  // namespace

void SetQuarterTurns(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, int turns)
{
    storeTurns(world, x, y, z, BlockMetadataKeys::BlockQuarterTurns, turns);
}

int QuarterTurns(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return firstByteOf(world, x, y, z, BlockMetadataKeys::BlockQuarterTurns) & 3;
}

void SetPlateRotated(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, bool rotated)
{
    storeTurns(world, x, y, z, BlockMetadataKeys::BlockQuarterTurns, rotated ? 1 : 0);
}

bool IsPlateRotated(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return (firstByteOf(world, x, y, z, BlockMetadataKeys::BlockQuarterTurns) & 1) != 0;
}

void SetObjectQuarterTurns(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, int turns)
{
    storeTurns(world, x, y, z, BlockMetadataKeys::ObjectQuarterTurns, turns);
}

int ObjectQuarterTurns(const Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return firstByteOf(world, x, y, z, BlockMetadataKeys::ObjectQuarterTurns) & 3;
}

std::vector<Worlds::BlockPosition> CollectRotatedPlatePositions(const Worlds::World& world)
{
    std::vector<Worlds::BlockPosition> positions;
    for (const Worlds::World::BlockMetadata& entry :
        world.collectExtraMetadata(BlockMetadataKeys::BlockQuarterTurns)) {
        if (!entry.payload.empty() && (entry.payload.front() & 1) != 0) {
            positions.push_back({entry.x, entry.y, entry.z});
        }
    }
    return positions;
}

}  // namespace OmbrixDravlin::Game
