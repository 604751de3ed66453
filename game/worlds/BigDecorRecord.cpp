#include "game/worlds/BigDecorRecord.h"

#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PayloadBytes.h"

#include <stdexcept>

namespace OmbrixDravlin {

void PlaceBigDecor(Worlds::World& world, const BigDecorRecord& record)
{
    if (record.icon == 0) {
        throw std::invalid_argument("BigDecor icon must be non-zero");
    }
    std::vector<std::uint8_t> payload;
    PayloadBytes::appendU16(payload, record.icon);
    world.setBlockExtraMetadata(record.x, record.y, record.z, BlockMetadataKeys::BigDecor, std::move(payload));
}

std::vector<BigDecorRecord> CollectBigDecor(const Worlds::World& world)
{
    std::vector<BigDecorRecord> records;
    for (const Worlds::World::BlockMetadata& entry : world.collectExtraMetadata(BlockMetadataKeys::BigDecor)) {
        if (entry.payload.size() != 2) {
            throw std::runtime_error("BigDecor payload has an unexpected size");
        }
        const std::uint16_t icon = PayloadBytes::u16At(entry.payload, 0);
        if (icon == 0) {
            throw std::runtime_error("BigDecor payload contains the Air icon");
        }
        records.push_back({icon, entry.x, entry.y, entry.z});
    }
    return records;
}

bool RemoveBigDecor(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return world.removeBlockExtraMetadata(x, y, z, BlockMetadataKeys::BigDecor);
}

}  // namespace OmbrixDravlin
