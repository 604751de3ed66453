#include "game/worlds/LegacySawFloorUpgrade.h"

#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/WorldRuntime.h"
#include "game/worlds/tests/WorldFileBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using OmbrixDravlin::Game::IsPlateRotated;
using OmbrixDravlin::Game::UpgradeLegacySawFloors;
using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;
namespace MetadataKeys = OmbrixDravlin::BlockMetadataKeys;

namespace {

struct PlacedType {
    std::uint16_t x, y, z, type;
};

std::uint16_t sawTypeAt(const World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return world.getBlock(x, y, z).type();
}

bool hasSawMarker(const World& world, std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    const std::vector<std::uint8_t>* marker = world.findBlockExtraMetadata(x, y, z, MetadataKeys::SawMarker);
    return marker != nullptr && *marker == std::vector<std::uint8_t>{1};
}

}  // namespace

TEST(LegacySawFloorUpgradeTest, RaisedSawTakesTheMostFrequentPlainFloorType)
{
    std::vector<PlacedType> tieFirstSeen{{2, 1, 2, 3}, {8, 1, 8, 5}};
    std::vector<PlacedType> ninthTypeIgnored;
    for (std::uint16_t type = 1; type <= 7; ++type) {
        ninthTypeIgnored.push_back({static_cast<std::uint16_t>(type + 1), 1, 2, type});
    }
    ninthTypeIgnored.push_back({2, 1, 3, 8});
    for (std::uint16_t x = 2; x <= 4; ++x) {
        ninthTypeIgnored.push_back({x, 1, 8, 9});
    }
    const struct {
        const char* name;
        std::vector<PlacedType> blocks;
        std::uint16_t floor;
    } cases[] = {
        {"majority on the saw's row", {{4, 1, 4, 3}, {4, 1, 5, 5}, {6, 1, 6, 5}, {2, 1, 8, 5}}, 5},
        {"tie goes to the type seen first", tieFirstSeen, 3},
        {"cells beyond three blocks do not count", {{4, 1, 4, 3}, {9, 1, 5, 5}, {9, 1, 6, 5}}, 3},
        {"row below when the saw's row has none", {{5, 0, 5, 7}, {4, 0, 4, 7}, {3, 0, 3, 2}}, 7},
        {"saw's row decides before the row below", {{5, 0, 5, 7}, {4, 0, 4, 7}, {3, 1, 3, 2}}, 2},
        {"animated, hazard and partial blocks do not count", {{4, 1, 4, 96}, {6, 1, 6, 373}, {4, 0, 4, 28}}, 35},
        {"a ninth distinct type is not counted", ninthTypeIgnored, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        World world(1);
        world.legacySawFloors = true;
        for (const PlacedType& placed : testCase.blocks) {
            world.setBlock(placed.x, placed.y, placed.z, Block::ofType(placed.type));
        }
        world.setBlock(5, 1, 5, Block(static_cast<std::uint16_t>(Block::ofType(380).value() | 3)));
        UpgradeLegacySawFloors(world);
        EXPECT_EQ(world.getBlock(5, 1, 5), Block::ofType(testCase.floor));
        EXPECT_EQ(world.getBlock(5, 2, 5), Block::ofType(380));
        EXPECT_FALSE(world.legacySawFloors);
    }
}

TEST(LegacySawFloorUpgradeTest, PlateRotationMovesWithTheSaw)
{
    World world(1);
    world.legacySawFloors = true;
    world.setBlock(2, 0, 2, Block::ofType(378));
    OmbrixDravlin::Game::SetQuarterTurns(world, 2, 0, 2, 3);
    world.setBlock(7, 0, 7, Block::ofType(379));
    UpgradeLegacySawFloors(world);

    EXPECT_EQ(world.findBlockExtraMetadata(2, 0, 2, MetadataKeys::BlockQuarterTurns), nullptr);
    EXPECT_TRUE(IsPlateRotated(world, 2, 1, 2));
    ASSERT_NE(world.findBlockExtraMetadata(7, 1, 7, MetadataKeys::BlockQuarterTurns), nullptr);
    EXPECT_FALSE(IsPlateRotated(world, 7, 1, 7));
}

TEST(LegacySawFloorUpgradeTest, SawsWithoutRoomAboveStayAndTheFlagDecides)
{
    World world(1);
    world.legacySawFloors = true;
    world.setBlock(3, 0, 3, Block::ofType(378));
    world.setBlock(3, 1, 3, Block::ofType(1));
    world.setBlock(6, 9, 6, Block::ofType(378));  // top row: no cell above
    UpgradeLegacySawFloors(world);
    EXPECT_EQ(sawTypeAt(world, 3, 0, 3), 378);
    EXPECT_EQ(sawTypeAt(world, 6, 9, 6), 378);

    World unflagged(1);
    unflagged.setBlock(3, 0, 3, Block::ofType(378));
    UpgradeLegacySawFloors(unflagged);
    EXPECT_EQ(sawTypeAt(unflagged, 3, 0, 3), 378);
    EXPECT_EQ(sawTypeAt(unflagged, 3, 1, 3), 0);
}

TEST(LegacySawFloorUpgradeTest, SwitchesWithinTwentyBlocksOfARaisedSawAreMarked)
{
    World world(3);
    world.legacySawFloors = true;
    world.setBlock(2, 0, 10, Block::ofType(378));
    world.setBlock(22, 0, 10, Block::ofType(384));   // 20 along x: marked
    world.setBlock(2, 0, 20, Block::ofType(381));
    world.setBlock(23, 0, 20, Block::ofType(385));   // 21 along x: not marked
    world.setBlock(2, 0, 11, Block::ofType(384));    // another z: not marked
    world.setBlock(2, 5, 10, Block::ofType(384));    // another row: not marked
    UpgradeLegacySawFloors(world);

    EXPECT_TRUE(hasSawMarker(world, 22, 0, 10));
    EXPECT_FALSE(hasSawMarker(world, 23, 0, 20));
    EXPECT_FALSE(hasSawMarker(world, 2, 0, 11));
    EXPECT_FALSE(hasSawMarker(world, 2, 5, 10));
    EXPECT_EQ(sawTypeAt(world, 2, 1, 20), 381);
}

TEST(LegacySawFloorUpgradeTest, LoadingAFlaggedWorldUpgradesIt)
{
    World world(1);
    world.legacySawFloors = true;
    world.setBlock(4, 0, 4, Block::ofType(378));
    OmbrixDravlin::Game::WorldRuntime runtime;
    std::istringstream in(WorldsTest::savedBytes(world));
    ASSERT_TRUE(runtime.LoadFromVwrStream(in));
    EXPECT_FALSE(runtime.world->legacySawFloors);
    EXPECT_EQ(sawTypeAt(*runtime.world, 4, 0, 4), 35);
    EXPECT_EQ(sawTypeAt(*runtime.world, 4, 1, 4), 378);
}
