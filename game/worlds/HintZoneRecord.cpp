#include "game/worlds/HintZoneRecord.h"

#include "game/worlds/BlockMetadataKeys.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin {

void PlaceHintZone(Worlds::World& world, const HintZoneRecord& record)
{
    if (record.sizeX == 0 || record.sizeY == 0 || record.sizeZ == 0) {
        throw std::invalid_argument("Hint zone sizes must be non-zero");
    }
    const unsigned limit = world.blocksPerAxis();
    if (unsigned{record.x} + record.sizeX > limit || unsigned{record.y} + record.sizeY > limit
        || unsigned{record.z} + record.sizeZ > limit) {
        throw std::invalid_argument("Hint zone leaves the world");
    }
    world.setBlockExtraMetadata(record.x, record.y, record.z, BlockMetadataKeys::HintZone,
        {record.hint, record.sizeX, record.sizeY, record.sizeZ});
}

std::vector<HintZoneRecord> CollectHintZones(const Worlds::World& world)
{
    std::vector<HintZoneRecord> zones;
    for (const Worlds::World::BlockMetadata& entry : world.collectExtraMetadata(BlockMetadataKeys::HintZone)) {
        const std::vector<std::uint8_t>& payload = entry.payload;
        if (payload.size() != 4) {
            throw std::runtime_error("Hint zone payload has an unexpected size");
        }
        if (payload[1] == 0 || payload[2] == 0 || payload[3] == 0) {
            throw std::runtime_error("Hint zone payload has a zero size");
        }
        zones.push_back({payload[0], entry.x, entry.y, entry.z, payload[1], payload[2], payload[3]});
    }
    std::stable_sort(zones.begin(), zones.end(),
        [](const HintZoneRecord& a, const HintZoneRecord& b) { return a.hint < b.hint; });
    return zones;
}

}  // namespace OmbrixDravlin
