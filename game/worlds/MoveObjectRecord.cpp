#include "game/worlds/MoveObjectRecord.h"

#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PayloadBytes.h"

#include <cmath>
#include <stdexcept>

namespace OmbrixDravlin {
namespace {

constexpr std::size_t MoveObjectPayloadSize = 47;
constexpr std::size_t MoveObjectPayloadWithoutIcon = 45;

// Checked while still a float: a NaN or a coordinate beyond the world has no
// 16-bit cell, and converting it would be undefined.
std::uint16_t startCell(float coordinate, std::uint16_t blocksPerAxis)
{
    const float cell = std::floor(coordinate);
    if (!(cell >= 0.0f && cell < static_cast<float>(blocksPerAxis))) {
        throw std::out_of_range("World block position is outside of world bounds");
    }
    return static_cast<std::uint16_t>(cell);
}

std::vector<std::uint8_t> moveObjectPayload(const MoveObjectRecord& record)
{
    std::vector<std::uint8_t> payload;
    payload.reserve(MoveObjectPayloadSize);
    payload.push_back(static_cast<std::uint8_t>(record.type));
    for (const float value : {record.startX, record.startY, record.startZ, record.endX, record.endY, record.endZ,
             record.auxValue, record.stepAdvance, record.stepRecede, record.timeStopStart, record.timeStopEnd}) {
        PayloadBytes::appendFloat(payload, value);
    }
    PayloadBytes::appendU16(payload, record.icon);
    return payload;
}

MoveObjectRecord moveObjectFrom(const std::vector<std::uint8_t>& payload)
{
    if (payload.size() != MoveObjectPayloadSize && payload.size() != MoveObjectPayloadWithoutIcon) {
        throw std::runtime_error("MoveObjectRecord payload has an unexpected size");
    }
    MoveObjectRecord record;
    record.type = static_cast<Def::ObjectType>(payload[0]);
    float* const fields[] = {&record.startX, &record.startY, &record.startZ, &record.endX, &record.endY, &record.endZ,
        &record.auxValue, &record.stepAdvance, &record.stepRecede, &record.timeStopStart, &record.timeStopEnd};
    std::size_t offset = 1;
    for (float* field : fields) {
        *field = PayloadBytes::floatAt(payload, offset);
        offset += 4;
    }
    if (payload.size() == MoveObjectPayloadSize) {
        record.icon = PayloadBytes::u16At(payload, offset);
    }
    return record;
}

}  // namespace

void PlaceMoveObject(Worlds::World& world, const MoveObjectRecord& record)
{
    const std::uint16_t limit = world.blocksPerAxis();
    const std::uint16_t x = startCell(record.startX, limit);
    const std::uint16_t y = startCell(record.startY, limit);
    const std::uint16_t z = startCell(record.startZ, limit);
    world.setBlockExtraMetadata(x, y, z, BlockMetadataKeys::MoveObject, moveObjectPayload(record));
}

std::vector<MoveObjectRecord> CollectMoveObjects(const Worlds::World& world)
{
    std::vector<MoveObjectRecord> records;
    for (const Worlds::World::BlockMetadata& entry : world.collectExtraMetadata(BlockMetadataKeys::MoveObject)) {
        records.push_back(moveObjectFrom(entry.payload));
    }
    return records;
}

bool RemoveMoveObject(Worlds::World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return world.removeBlockExtraMetadata(x, y, z, BlockMetadataKeys::MoveObject);
}

}  // namespace OmbrixDravlin
