#include "game/worlds/BlockDefinitionRegistry.h"

#include "game/worlds/BlockDefinitionCellHash.h"
#include "game/worlds/BlockDefinitionTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace OmbrixDravlin {
namespace {

constexpr std::uint16_t kLightningType = 305;
constexpr std::uint16_t kWaterCycleType = 96;
constexpr std::uint16_t kDeadlyFloorType = 373;
constexpr std::int16_t kDeadlyFloorCycle[] = {374, 373, 347, 373};
constexpr std::int32_t kCellBias = 4096;
constexpr std::uint8_t kLightningFrameCount = 100;

BlockDefinition DefinitionFromRow(const BlockDefinitionTable::Row& row)
{
    using namespace BlockDefinitionTable;
    BlockDefinition definition;
    definition.type = row.type;
    definition.hasTile = row.type != 0;
    definition.icon = static_cast<std::int16_t>(row.type);
    definition.shape = row.shape;
    definition.animationBase = row.animationBase;
    definition.quarterMask = row.quarterMask;
    definition.nonOccluding = (row.flags & kNonOccluding) != 0;
    definition.doubleSided = (row.flags & kDoubleSided) != 0;
    definition.placedAsAir = (row.flags & kPlacedAsAir) != 0;
    definition.water = (row.flags & kWater) != 0;
    definition.noReliefModel = (row.flags & kNoReliefModel) != 0;
    definition.teleporterPad = (row.flags & kTeleporterPad) != 0;
    definition.passable = (row.flags & kPassable) != 0;
    definition.invisible = (row.flags & kInvisible) != 0;
    definition.hazardKind = row.hazardKind;
    definition.fanDirection = row.fanDirection;
    definition.doorKey = row.doorKey;
    definition.teleporterIndex = row.teleporterIndex;
    definition.worldNumber = row.worldNumber;
    return definition;
}

// Lightning flashes in the even frames of the first half of its cycle, each
// flash showing one of three icons.
void ApplyLightningFrames(BlockDefinition& definition)
{
    for (std::int32_t i = 0; i < kLightningFrameCount; ++i) {
        const bool flashes = i % 2 == 0 && i < kLightningFrameCount / 2;
        definition.frames[i] = flashes
            ? static_cast<std::int16_t>(kLightningType + BlockDefinitionCellHash(0, 0, 0, i) % 3)
            : std::int16_t{-1};
    }
    definition.frameCount = kLightningFrameCount;
}

void ApplyAnimation(BlockDefinition& definition, const BlockDefinitionTable::Animation& animation)
{
    definition.frameDivisor = animation.divisor;
    if (animation.lightning) {
        ApplyLightningFrames(definition);
        return;
    }
    if (animation.frames.empty() || animation.frames.size() > BlockDefinition::kMaxFrames)
        throw std::logic_error("Block animation must have 1 to 100 frames");
    std::copy(animation.frames.begin(), animation.frames.end(), definition.frames.begin());
    definition.frameCount = static_cast<std::uint8_t>(animation.frames.size());
}

// Remainder in [0, divisor): cells left of the grid give negative offsets.
int PositiveRemainder(std::int64_t value, int divisor)
{
    // The 32-bit division is several times faster, and the animated blocks ask every tick.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
        const std::int32_t remainder = static_cast<std::int32_t>(value) % divisor;
        return remainder < 0 ? remainder + divisor : remainder;
    }
    const std::int64_t remainder = value % divisor;
    return static_cast<int>(remainder < 0 ? remainder + divisor : remainder);
}

// Two's complement wrap, so that far-off cells give an offset, not overflow.
std::int32_t WrappingWeightedSum(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t x,
                                 std::int32_t y, std::int32_t z)
{
    const std::uint32_t sum = static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(x)
        + static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(y)
        + static_cast<std::uint32_t>(c) * static_cast<std::uint32_t>(z);
    return static_cast<std::int32_t>(sum);
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

bool HasCellOffset(std::uint16_t type)
{
    return type == 68 || type == 92 || type == kDeadlyFloorType || type == 378 || type == 404;
}

} // namespace

const BlockDefinitionRegistry& BlockDefinitionRegistry::Instance()
{
    static const BlockDefinitionRegistry registry;
    return registry;
}

BlockDefinitionRegistry::BlockDefinitionRegistry()
{
    const auto rows = BlockDefinitionTable::Rows();
    if (rows.size() != kLastType + 1)
        throw std::logic_error("Block definition table must have 441 rows");
    for (std::size_t type = 0; type < rows.size(); ++type) {
        if (rows[type].type != type)
            throw std::logic_error("Block definition rows must be in type order");
        entries_[type] = DefinitionFromRow(rows[type]);
    }
    for (const auto& animation : BlockDefinitionTable::Animations()) {
        for (const std::uint16_t type : animation.types)
            ApplyAnimation(entries_.at(type), animation);
    }
    entries_.back() = BlockDefinition{};
}

const BlockDefinition& BlockDefinitionRegistry::Get(std::uint16_t type) const
{
    return IsSupported(type) ? entries_[type] : entries_.back();
}

bool BlockDefinitionRegistry::IsSupported(std::uint16_t type) const
{
    return type <= kLastType;
}

int BlockDefinitionRegistry::ResolveAnimationIcon(std::uint16_t type, int frame) const
{
    const BlockDefinition& definition = Get(type);
    if (definition.frameCount == 0)
        return definition.icon;
    const int divisor = std::max<int>(definition.frameDivisor, 1);
    return definition.frames[(std::max(frame, 0) / divisor) % definition.frameCount];
}

int BlockDefinitionRegistry::ResolveAnimationIconAt(std::uint16_t type, int frame, int x, int y,
                                                    int z, bool useFrameList) const
{
    const BlockDefinition& definition = Get(type);
    const int count = definition.frameCount;
    if (count == 0)
        return definition.icon;
    const int f = std::max(frame, 0);

    if (type == kLightningType) {
        const int index = f % count;
        if (definition.frames[index] < 0)
            return -1;
        return static_cast<int>(kLightningType + BlockDefinitionCellHash(x, y, z, index) % 3);
    }

    const std::int32_t biasedX = WrappingAdd(x, kCellBias);
    const std::int32_t biasedY = WrappingSubtract(kCellBias, y);
    const std::int32_t biasedZ = WrappingAdd(z, kCellBias);

    if (type == kWaterCycleType) {
        const std::int32_t offset = WrappingWeightedSum(11, 7, 13, biasedX, biasedY, biasedZ);
        const std::int32_t spread = WrappingWeightedSum(17, 13, 7, biasedX, biasedY, biasedZ);
        const int divisor = PositiveRemainder(spread, 3) + 3;
        return definition.frames[PositiveRemainder(std::int64_t{f / divisor} + offset, count)];
    }

    const std::int32_t offset =
        HasCellOffset(type) ? WrappingWeightedSum(13, 7, 11, biasedX, biasedY, biasedZ) : 0;
    if (type == kDeadlyFloorType && !useFrameList)
        return kDeadlyFloorCycle[PositiveRemainder(std::int64_t{f >> 1} + offset, 4)];

    const int divisor = std::max<int>(definition.frameDivisor, 1);
    return definition.frames[PositiveRemainder(std::int64_t{f / divisor} + offset, count)];
}

} // namespace OmbrixDravlin
