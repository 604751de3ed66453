#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/PlayerStart.h"

#include "game/worlds/tests/ExpectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OmbrixDravlin;
using Worlds::World;
using WorldsTest::throwsWith;

namespace {

std::vector<std::uint8_t> payloadAt(const World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z,
    std::uint16_t key)
{
    const std::vector<std::uint8_t>* payload = world.findBlockExtraMetadata(x, y, z, key);
    return payload == nullptr ? std::vector<std::uint8_t>{} : *payload;
}

bool hasEntry(const World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key)
{
    return world.findBlockExtraMetadata(x, y, z, key) != nullptr;
}

}  // namespace

TEST(QuarterTurns, TurnsAndPlatesShareKeyTwo)
{
    World world(1);
    EXPECT_EQ(Game::QuarterTurns(world, 1, 1, 1), 0);
    EXPECT_FALSE(Game::IsPlateRotated(world, 1, 1, 1));

    Game::SetPlateRotated(world, 1, 1, 1, true);
    EXPECT_EQ(Game::QuarterTurns(world, 1, 1, 1), 1);
    Game::SetQuarterTurns(world, 1, 1, 1, 2);
    EXPECT_FALSE(Game::IsPlateRotated(world, 1, 1, 1));
    Game::SetQuarterTurns(world, 1, 1, 1, 7);
    EXPECT_EQ(payloadAt(world, 1, 1, 1, BlockMetadataKeys::BlockQuarterTurns), (std::vector<std::uint8_t>{3}));
    EXPECT_EQ(Game::ObjectQuarterTurns(world, 1, 1, 1), 0);

    Game::SetObjectQuarterTurns(world, 1, 1, 1, -1);
    EXPECT_EQ(Game::ObjectQuarterTurns(world, 1, 1, 1), 3);
}

TEST(QuarterTurns, ZeroTurnsAreStoredAndEmptyTheLog)
{
    World world(1);
    world.setBlock(0, 0, 0, Worlds::Block(1));
    const std::uint32_t stamp = world.changeStamp;
    Game::SetQuarterTurns(world, 2, 2, 2, 0);
    EXPECT_TRUE(hasEntry(world, 2, 2, 2, BlockMetadataKeys::BlockQuarterTurns));
    EXPECT_FALSE(world.blockChangesSince(stamp).complete);
    EXPECT_TRUE(throwsWith<std::out_of_range>(
        [&] { Game::SetQuarterTurns(world, 10, 0, 0, 1); }, "World block position is outside of world bounds"));
}

TEST(QuarterTurns, OddTurnsAreRotatedPlates)
{
    World world(2);
    Game::SetQuarterTurns(world, 15, 0, 0, 3);
    Game::SetQuarterTurns(world, 1, 0, 0, 2);
    Game::SetPlateRotated(world, 2, 11, 0, true);
    world.setBlockExtraMetadata(3, 0, 0, BlockMetadataKeys::BlockQuarterTurns, {});
    world.setBlockExtraMetadata(4, 0, 0, BlockMetadataKeys::BlockQuarterTurns, {5, 0});
    const std::vector<Worlds::BlockPosition> expected{{4, 0, 0}, {15, 0, 0}, {2, 11, 0}};
    EXPECT_EQ(Game::CollectRotatedPlatePositions(world), expected);
    EXPECT_EQ(Game::QuarterTurns(world, 3, 0, 0), 0);
}

TEST(PlayerStart, SpawnPointIsColourZero)
{
    World world(1);
    EXPECT_TRUE(CollectPlayerStarts(world).empty());
    SetPlayerStart(world, {PlayerStartColor::Yellow, 5, 1, 5, 1});
    EXPECT_EQ(CollectPlayerStarts(world), (std::vector<PlayerStart>{{PlayerStartColor::Yellow, 5, 1, 5, 1}}));
    EXPECT_EQ(payloadAt(world, 5, 1, 5, BlockMetadataKeys::PlayerStartHeadings), (std::vector<std::uint8_t>{1}));

    ClearPlayerStart(world, PlayerStartColor::Yellow);
    EXPECT_FALSE(world.hasSpawnPoint);
    EXPECT_EQ(world.spawnX, 5);
    EXPECT_FALSE(hasEntry(world, 5, 1, 5, BlockMetadataKeys::PlayerStartHeadings));
}

TEST(PlayerStart, ColoursShareABlockAndListInColourOrder)
{
    World world(1);
    SetPlayerStart(world, {PlayerStartColor::Blue, 2, 3, 4, 3});
    SetPlayerStart(world, {PlayerStartColor::Orange, 2, 3, 4, 0});
    EXPECT_EQ(payloadAt(world, 2, 3, 4, BlockMetadataKeys::PlayerStartColours), (std::vector<std::uint8_t>{6}));
    EXPECT_EQ(payloadAt(world, 2, 3, 4, BlockMetadataKeys::PlayerStartHeadings), (std::vector<std::uint8_t>{0x30}));
    const std::vector<PlayerStart> expected{
        {PlayerStartColor::Orange, 2, 3, 4, 0}, {PlayerStartColor::Blue, 2, 3, 4, 3}};
    EXPECT_EQ(CollectPlayerStarts(world), expected);
}

TEST(PlayerStart, MovingAColourLeavesNothingBehind)
{
    World world(2);
    SetPlayerStart(world, {PlayerStartColor::Orange, 1, 1, 1, 2});
    SetPlayerStart(world, {PlayerStartColor::Orange, 12, 1, 1, 1});
    EXPECT_FALSE(hasEntry(world, 1, 1, 1, BlockMetadataKeys::PlayerStartColours));
    EXPECT_FALSE(hasEntry(world, 1, 1, 1, BlockMetadataKeys::PlayerStartHeadings));
    EXPECT_EQ(CollectPlayerStarts(world), (std::vector<PlayerStart>{{PlayerStartColor::Orange, 12, 1, 1, 1}}));

    // Another colour's heading on the old block stays.
    SetPlayerStart(world, {PlayerStartColor::Green, 12, 1, 1, 2});
    SetPlayerStart(world, {PlayerStartColor::Orange, 3, 3, 3, 0});
    EXPECT_EQ(payloadAt(world, 12, 1, 1, BlockMetadataKeys::PlayerStartColours), (std::vector<std::uint8_t>{8}));
    EXPECT_EQ(payloadAt(world, 12, 1, 1, BlockMetadataKeys::PlayerStartHeadings), (std::vector<std::uint8_t>{0x80}));
}

TEST(PlayerStart, ClearingAMissingColourChangesNothing)
{
    World world(1);
    SetPlayerStart(world, {PlayerStartColor::Blue, 2, 2, 2, 1});
    const std::uint32_t stamp = world.changeStamp;
    ClearPlayerStart(world, PlayerStartColor::Green);
    ClearPlayerStart(world, PlayerStartColor::Yellow);
    EXPECT_EQ(world.changeStamp, stamp);
    EXPECT_TRUE(throwsWith<std::invalid_argument>(
        [&] { ClearPlayerStart(world, static_cast<PlayerStartColor>(4)); }, "Invalid player start colour"));
}

TEST(PlayerStart, BadArgumentsAreRefusedBeforeAnyChange)
{
    World world(1);
    const struct {
        PlayerStart start;
        const char* message;
    } cases[] = {{{static_cast<PlayerStartColor>(4), 1, 1, 1, 0}, "Invalid player start colour"},
        {{PlayerStartColor::Blue, 1, 1, 1, 4}, "Invalid player start heading"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { SetPlayerStart(world, c.start); }, c.message));
    }
    EXPECT_TRUE(throwsWith<std::out_of_range>([&] { SetPlayerStart(world, {PlayerStartColor::Blue, 1, 10, 1, 0}); },
        "World block position is outside of world bounds"));
    EXPECT_EQ(world.changeStamp, 0u);
}

TEST(PlayerStart, DamagedStartMetadataIsReported)
{
    const struct {
        std::uint16_t key;
        std::vector<std::uint8_t> payload;
        const char* message;
    } cases[] = {{BlockMetadataKeys::PlayerStartColours, {1}, "Invalid coloured player start metadata"},
        {BlockMetadataKeys::PlayerStartColours, {0}, "Invalid coloured player start metadata"},
        {BlockMetadataKeys::PlayerStartColours, {0x10}, "Invalid coloured player start metadata"},
        {BlockMetadataKeys::PlayerStartColours, {2, 2}, "Invalid coloured player start metadata"},
        {BlockMetadataKeys::PlayerStartHeadings, {1, 1}, "Invalid player start heading metadata"}};
    for (const auto& c : cases) {
        World world(1);
        world.setBlockExtraMetadata(0, 0, 0, BlockMetadataKeys::PlayerStartColours, {2});
        world.setBlockExtraMetadata(0, 0, 0, c.key, c.payload);
        EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)CollectPlayerStarts(world); }, c.message)) << c.message;
        const std::uint32_t stamp = world.changeStamp;
        EXPECT_TRUE(throwsWith<std::runtime_error>(
            [&] { SetPlayerStart(world, {PlayerStartColor::Green, 5, 5, 5, 1}); }, c.message));
        EXPECT_EQ(world.changeStamp, stamp);
    }

    World duplicated(1);
    duplicated.setBlockExtraMetadata(0, 0, 0, BlockMetadataKeys::PlayerStartColours, {4});
    duplicated.setBlockExtraMetadata(1, 0, 0, BlockMetadataKeys::PlayerStartColours, {6});
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { (void)CollectPlayerStarts(duplicated); }, "Duplicate coloured player start"));
}

TEST(PlayerStart, HeadingsSetWithoutAStartAndRemovedAtZero)
{
    World world(1);
    SetPlayerStartHeading(world, PlayerStartColor::Green, 4, 4, 4, 3);
    EXPECT_EQ(payloadAt(world, 4, 4, 4, BlockMetadataKeys::PlayerStartHeadings), (std::vector<std::uint8_t>{0xC0}));
    SetPlayerStartHeading(world, PlayerStartColor::Yellow, 4, 4, 4, 2);
    EXPECT_EQ(payloadAt(world, 4, 4, 4, BlockMetadataKeys::PlayerStartHeadings), (std::vector<std::uint8_t>{0xC2}));
    SetPlayerStartHeading(world, PlayerStartColor::Green, 4, 4, 4, 0);
    SetPlayerStartHeading(world, PlayerStartColor::Yellow, 4, 4, 4, 0);
    EXPECT_FALSE(hasEntry(world, 4, 4, 4, BlockMetadataKeys::PlayerStartHeadings));
    EXPECT_EQ(PlayerStartNames[2], "Blue");
}
