#include "game/worlds/BigDecorRecord.h"
#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/HintZoneRecord.h"
#include "game/worlds/MoveObjectRecord.h"

#include "game/worlds/tests/ExpectMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

using namespace OmbrixDravlin;
using Worlds::World;
using WorldsTest::throwsWith;

namespace {

constexpr const char* OutsideWorldBounds = "World block position is outside of world bounds";

MoveObjectRecord sampleMoveObject()
{
    MoveObjectRecord record;
    record.type = static_cast<Def::ObjectType>(44);
    record.icon = 0xBEEF;
    record.startX = 12.7f;
    record.startY = 3.0f;
    record.startZ = 40.2f;
    record.endX = -1.25f;
    record.endY = 1e30f;
    record.endZ = std::numeric_limits<float>::quiet_NaN();
    record.auxValue = 1.5f;
    record.stepAdvance = 20;
    record.stepRecede = 30;
    record.timeStopStart = 4;
    record.timeStopEnd = 0.1f;
    return record;
}

bool sameBits(const MoveObjectRecord& a, const MoveObjectRecord& b)
{
    return a.type == b.type && a.icon == b.icon && std::memcmp(&a.startX, &b.startX, 11 * sizeof(float)) == 0;
}

}  // namespace

TEST(MoveObjectRecord, StoredAtItsStartBlockAndCollectedBitForBit)
{
    World world(10);
    const MoveObjectRecord record = sampleMoveObject();
    PlaceMoveObject(world, record);
    const std::vector<std::uint8_t>* payload = world.findBlockExtraMetadata(12, 3, 40, BlockMetadataKeys::MoveObject);
    ASSERT_NE(payload, nullptr);
    ASSERT_EQ(payload->size(), 47u);
    EXPECT_EQ((*payload)[0], 44);
    EXPECT_EQ((*payload)[45], 0xEF);
    EXPECT_EQ((*payload)[46], 0xBE);
    const auto startX = std::bit_cast<std::array<std::uint8_t, 4>>(12.7f);
    EXPECT_TRUE(std::equal(startX.begin(), startX.end(), payload->begin() + 1));

    const std::vector<MoveObjectRecord> collected = CollectMoveObjects(world);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_TRUE(sameBits(collected[0], record));
}

TEST(MoveObjectRecord, ASecondObjectInTheSameBlockReplacesTheFirst)
{
    World world(2);
    MoveObjectRecord first = sampleMoveObject();
    first.startX = 5.1f;
    first.startZ = 6.0f;
    MoveObjectRecord second = first;
    second.startX = 5.9f;
    second.icon = 7;
    PlaceMoveObject(world, first);
    PlaceMoveObject(world, second);
    const std::vector<MoveObjectRecord> collected = CollectMoveObjects(world);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].icon, 7);

    const std::uint32_t stamp = world.changeStamp;
    EXPECT_FALSE(RemoveMoveObject(world, 0, 0, 0));
    EXPECT_EQ(world.changeStamp, stamp);
    EXPECT_TRUE(RemoveMoveObject(world, 5, 3, 6));
    EXPECT_TRUE(CollectMoveObjects(world).empty());
}

TEST(MoveObjectRecord, StartsWithoutACellAreRefusedBeforeAnyChange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float x, y, z;
    } starts[] = {{-0.5f, 0, 0}, {nan, 0, 0}, {0, nan, 0}, {0, 0, -nan}, {infinity, 0, 0}, {0, -infinity, 0},
        {100.0f, 0, 0}, {0, 0, 99.99999f + 1}, {70000.0f, 0, 0}, {1e30f, 0, 0}, {0, 0, -1e30f}};
    World world(10);
    for (const auto& start : starts) {
        MoveObjectRecord record = sampleMoveObject();
        record.startX = start.x;
        record.startY = start.y;
        record.startZ = start.z;
        EXPECT_TRUE(throwsWith<std::out_of_range>([&] { PlaceMoveObject(world, record); }, OutsideWorldBounds))
            << start.x << " " << start.y << " " << start.z;
    }
    EXPECT_EQ(world.changeStamp, 0u);

    MoveObjectRecord edge = sampleMoveObject();
    edge.startX = 99.9f;
    edge.startY = 0.0f;
    edge.startZ = -0.0f;
    PlaceMoveObject(world, edge);
    EXPECT_NE(world.findBlockExtraMetadata(99, 0, 0, BlockMetadataKeys::MoveObject), nullptr);
}

TEST(MoveObjectRecord, PayloadSizes)
{
    World world(1);
    std::vector<std::uint8_t> payload(45, 0);
    payload[0] = 3;
    world.setBlockExtraMetadata(0, 0, 0, BlockMetadataKeys::MoveObject, payload);
    const std::vector<MoveObjectRecord> collected = CollectMoveObjects(world);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].icon, 0);
    EXPECT_EQ(static_cast<int>(collected[0].type), 3);

    world.setBlockExtraMetadata(1, 0, 0, BlockMetadataKeys::MoveObject, std::vector<std::uint8_t>(46, 0));
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { (void)CollectMoveObjects(world); }, "MoveObjectRecord payload has an unexpected size"));
}

TEST(BigDecorRecord, PlaceCollectRemove)
{
    World world(2);
    PlaceBigDecor(world, {300, 15, 2, 3});
    PlaceBigDecor(world, {9, 1, 2, 3});
    EXPECT_EQ(CollectBigDecor(world), (std::vector<BigDecorRecord>{{9, 1, 2, 3}, {300, 15, 2, 3}}));
    EXPECT_EQ(*world.findBlockExtraMetadata(15, 2, 3, BlockMetadataKeys::BigDecor),
        (std::vector<std::uint8_t>{0x2C, 0x01}));

    const std::uint32_t stamp = world.changeStamp;
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { PlaceBigDecor(world, {0, 1, 1, 1}); }, "BigDecor icon must be non-zero"));
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { PlaceBigDecor(world, {5, 20, 1, 1}); }, OutsideWorldBounds));
    EXPECT_EQ(world.changeStamp, stamp);
    EXPECT_TRUE(RemoveBigDecor(world, 1, 2, 3));
    EXPECT_FALSE(RemoveBigDecor(world, 1, 2, 3));
}

TEST(BigDecorRecord, DamagedPayloadsFailToCollect)
{
    const struct {
        std::vector<std::uint8_t> payload;
        const char* message;
    } cases[] = {{{0, 0}, "BigDecor payload contains the Air icon"},
        {{1}, "BigDecor payload has an unexpected size"}, {{1, 0, 0}, "BigDecor payload has an unexpected size"}};
    for (const auto& c : cases) {
        World world(1);
        world.setBlockExtraMetadata(0, 0, 0, BlockMetadataKeys::BigDecor, c.payload);
        EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)CollectBigDecor(world); }, c.message)) << c.message;
    }
}

TEST(HintZoneRecord, ZonesMustStayInsideTheWorld)
{
    World world(10);
    PlaceHintZone(world, {2, 95, 0, 0, 5, 1, 1});
    EXPECT_EQ(*world.findBlockExtraMetadata(95, 0, 0, BlockMetadataKeys::HintZone),
        (std::vector<std::uint8_t>{2, 5, 1, 1}));
    const std::uint32_t stamp = world.changeStamp;
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { PlaceHintZone(world, {2, 95, 0, 0, 6, 1, 1}); }, "Hint zone leaves the world"));
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { PlaceHintZone(world, {2, 0, 0, 65535, 1, 1, 255}); }, "Hint zone leaves the world"));
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { PlaceHintZone(world, {2, 0, 0, 0, 1, 0, 1}); }, "Hint zone sizes must be non-zero"));
    EXPECT_EQ(world.changeStamp, stamp);
}

TEST(HintZoneRecord, CollectedSortedByHintKeepingCollectionOrder)
{
    World world(2);
    PlaceHintZone(world, {3, 0, 0, 0, 1, 1, 1});
    PlaceHintZone(world, {1, 11, 0, 0, 1, 1, 1});
    PlaceHintZone(world, {3, 0, 11, 0, 2, 2, 2});
    PlaceHintZone(world, {0, 0, 0, 11, 1, 1, 1});
    const std::vector<HintZoneRecord> zones = CollectHintZones(world);
    const std::vector<HintZoneRecord> expected{{0, 0, 0, 11, 1, 1, 1}, {1, 11, 0, 0, 1, 1, 1},
        {3, 0, 0, 0, 1, 1, 1}, {3, 0, 11, 0, 2, 2, 2}};
    EXPECT_EQ(zones, expected);
}

TEST(HintZoneRecord, DamagedPayloadsFailToCollect)
{
    const struct {
        std::vector<std::uint8_t> payload;
        const char* message;
    } cases[] = {{{1, 1, 1}, "Hint zone payload has an unexpected size"},
        {{1, 1, 1, 1, 1}, "Hint zone payload has an unexpected size"},
        {{1, 1, 0, 1}, "Hint zone payload has a zero size"}};
    for (const auto& c : cases) {
        World world(1);
        world.setBlockExtraMetadata(0, 0, 0, BlockMetadataKeys::HintZone, c.payload);
        EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)CollectHintZones(world); }, c.message)) << c.message;
    }
}
