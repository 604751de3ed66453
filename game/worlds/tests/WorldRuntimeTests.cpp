#include "game/worlds/WorldRuntime.h"

#include "game/worlds/BigDecorRecord.h"
#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/HintZoneRecord.h"
#include "game/worlds/MoveObjectRecord.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/tests/ScratchFolder.h"
#include "game/worlds/tests/WorldFileBytes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace OmbrixDravlin;
using OmbrixDravlin::Game::BigDecorItem;
using OmbrixDravlin::Game::SolidBox;
using OmbrixDravlin::Game::WorldRuntime;
using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;

namespace {

MoveObjectRecord runtimeMoveRecord(Def::ObjectType type, float startX)
{
    MoveObjectRecord record;
    record.type = type;
    record.icon = 7;
    record.startX = startX;
    record.startY = 2.0f;
    record.startZ = 20.0f;
    record.endX = startX + 4.0f;
    record.endY = 2.0f;
    record.endZ = 21.0f;
    record.auxValue = 1.5f;
    record.stepAdvance = 20.0f;
    record.stepRecede = 30.0f;
    record.timeStopStart = 4.0f;
    record.timeStopEnd = 6.0f;
    return record;
}

// A small world with a little of everything the runtime derives.
World richRuntimeWorld()
{
    World world(3);
    world.skyRegion = 4;
    world.missionNumber = 23;
    world.setSpawnPoint(5, 2, 6);
    world.setBlock(1, 0, 1, Block::ofType(3));
    PlaceBigDecor(world, {20, 10, 1, 12});
    PlaceHintZone(world, {3, 1, 1, 1, 2, 2, 2});
    PlaceMoveObject(world, runtimeMoveRecord(44, 10.0f));
    PlaceMoveObject(world, runtimeMoveRecord(54, 11.0f));
    PlaceMoveObject(world, runtimeMoveRecord(60, 12.0f));  // does not move along a path
    return world;
}

bool loadBytes(WorldRuntime& runtime, const std::string& bytes)
{
    std::istringstream in(bytes);
    return runtime.LoadFromVwrStream(in);
}

std::string worldWithBadMoveObjectPayload()
{
    World world = richRuntimeWorld();
    world.setBlockExtraMetadata(1, 1, 1, BlockMetadataKeys::MoveObject, {1, 2, 3});
    return WorldsTest::savedBytes(world);
}

std::vector<std::uint16_t> emptyLegacyGrid()
{
    return std::vector<std::uint16_t>(10000, 0);
}

}  // namespace

TEST(WorldRuntimeTest, StartsWithAnEmptyTenChunkWorld)
{
    const WorldRuntime runtime;
    ASSERT_NE(runtime.world, nullptr);
    EXPECT_EQ(runtime.world->chunksPerAxis(), 10);
    EXPECT_EQ(runtime.world->getBlock(99, 99, 99), Block());
    EXPECT_EQ(runtime.spawnX, 0);
    EXPECT_EQ(runtime.spawnY, 1);
    EXPECT_EQ(runtime.spawnZ, 0);
    EXPECT_FALSE(runtime.hasSpawnPoint);
    EXPECT_TRUE(runtime.bigDecor.empty() && runtime.moveObjects.empty() && runtime.hintZones.empty());
    EXPECT_FLOAT_EQ(runtime.solidBoxesByIcon.max_load_factor(), 1.0f);
    EXPECT_EQ(runtime.phase, 0);
}

TEST(WorldRuntimeTest, LoadingDerivesSettingsSpawnDecorHintsAndMovers)
{
    WorldRuntime runtime;
    runtime.phase = 77;
    runtime.phaseTime = 0.03f;
    runtime.legacyDecorGrid = emptyLegacyGrid();
    ASSERT_TRUE(loadBytes(runtime, WorldsTest::savedBytes(richRuntimeWorld())));

    EXPECT_EQ(runtime.world->chunksPerAxis(), 3);
    EXPECT_EQ(runtime.world->getBlock(1, 0, 1), Block::ofType(3));
    EXPECT_EQ(runtime.skyRegion, 4);
    EXPECT_EQ(runtime.missionNumber, 23);
    EXPECT_TRUE(runtime.hasSpawnPoint);
    EXPECT_EQ(runtime.spawnX, 5);
    EXPECT_EQ(runtime.spawnY, 2);
    EXPECT_EQ(runtime.spawnZ, 6);
    EXPECT_EQ(runtime.phase, 0);
    EXPECT_EQ(runtime.phaseTime, 0.0f);
    EXPECT_TRUE(runtime.legacyDecorGrid.empty());
    EXPECT_EQ(runtime.bigDecor, (std::vector<BigDecorItem>{{-40.0f, 1.0f, -38.0f, 20}}));
    ASSERT_EQ(runtime.hintZones.size(), 1u);
    EXPECT_EQ(runtime.hintZones[0].hint, 3);

    ASSERT_EQ(runtime.moveObjects.size(), 2u);
    const Game::MobileObjSpec& mover = runtime.moveObjects[0];
    EXPECT_EQ(mover.type, 44);
    EXPECT_EQ(mover.iconOverride, 7);
    EXPECT_EQ(mover.start, Microsoft::Xna::Framework::Vector3(-40.0f, 2.0f, -30.0f));
    EXPECT_EQ(mover.end, Microsoft::Xna::Framework::Vector3(-36.0f, 2.0f, -29.0f));
    EXPECT_EQ(mover.position, mover.start);
    EXPECT_EQ(mover.moveScale, 1.5f);
    EXPECT_EQ(mover.age, 0.0f);
    EXPECT_TRUE(mover.active);
    EXPECT_EQ(mover.travelOutTime, 20.0f);
    EXPECT_EQ(mover.travelBackTime, 30.0f);
    EXPECT_EQ(mover.waitAtStartTime, 4.0f);
    EXPECT_EQ(mover.waitAtEndTime, 6.0f);
    EXPECT_EQ(mover.patrolPhase, 1);
    const Game::MobileObjSpec& fixedWaits = runtime.moveObjects[1];
    EXPECT_EQ(fixedWaits.type, 54);
    EXPECT_EQ(fixedWaits.waitAtStartTime, 152.0f);
    EXPECT_EQ(fixedWaits.waitAtEndTime, 152.0f);
}

TEST(WorldRuntimeTest, WorldWithoutSpawnPointSpawnsAtTheDefault)
{
    WorldRuntime runtime;
    ASSERT_TRUE(loadBytes(runtime, WorldsTest::savedBytes(richRuntimeWorld())));
    ASSERT_TRUE(loadBytes(runtime, WorldsTest::savedBytes(World(1))));
    EXPECT_FALSE(runtime.hasSpawnPoint);
    EXPECT_EQ(runtime.spawnX, 0);
    EXPECT_EQ(runtime.spawnY, 1);
    EXPECT_EQ(runtime.spawnZ, 0);
    EXPECT_TRUE(runtime.bigDecor.empty() && runtime.moveObjects.empty() && runtime.hintZones.empty());
}

TEST(WorldRuntimeTest, FailedLoadKeepsThePreviousWorldAndItsTables)
{
    const std::string goodBytes = WorldsTest::savedBytes(richRuntimeWorld());
    const struct {
        const char* name;
        std::string bytes;
    } failures[] = {
        {"empty stream", ""},
        {"wrong magic", "XXXX" + goodBytes.substr(4)},
        {"truncated", goodBytes.substr(0, goodBytes.size() / 2)},
        {"move object payload of a wrong size", worldWithBadMoveObjectPayload()},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        WorldRuntime runtime;
        ASSERT_TRUE(loadBytes(runtime, goodBytes));
        runtime.phase = 9;
        const World* before = runtime.world.get();
        const auto decorBefore = runtime.bigDecor;
        const auto moversBefore = runtime.moveObjects.size();

        EXPECT_FALSE(loadBytes(runtime, failure.bytes));
        EXPECT_EQ(runtime.world.get(), before);
        EXPECT_EQ(WorldsTest::savedBytes(*runtime.world), goodBytes);
        EXPECT_EQ(runtime.bigDecor, decorBefore);
        EXPECT_EQ(runtime.moveObjects.size(), moversBefore);
        EXPECT_EQ(runtime.hintZones.size(), 1u);
        EXPECT_EQ(runtime.missionNumber, 23);
        EXPECT_EQ(runtime.phase, 9);
    }
}

TEST(WorldRuntimeTest, LoadsFromFilesAndRefusesMissingOnes)
{
    WorldsTest::ScratchFolder folder;
    const std::filesystem::path path = folder.path("world.vwr");
    richRuntimeWorld().saveToFile(path);
    WorldRuntime runtime;
    EXPECT_FALSE(runtime.LoadFromVwrFile(folder.path("missing.vwr").string()));
    EXPECT_EQ(runtime.world->chunksPerAxis(), 10);
    EXPECT_FALSE(runtime.LoadFromVwrFile(folder.path("").string()));
    EXPECT_EQ(runtime.world->chunksPerAxis(), 10);
    ASSERT_TRUE(runtime.LoadFromVwrFile(path.string()));
    EXPECT_EQ(runtime.world->chunksPerAxis(), 3);
}

TEST(WorldRuntimeTest, LegacyDecorGridFillsBigDecorOnlyWithoutRecords)
{
    WorldRuntime runtime;
    runtime.ResyncFromWorld();
    EXPECT_TRUE(runtime.bigDecor.empty());

    runtime.legacyDecorGrid = emptyLegacyGrid();
    runtime.legacyDecorGrid[2 * 100 + 7] = 30;
    runtime.legacyDecorGrid[0] = 5;
    runtime.ResyncFromWorld();
    EXPECT_EQ(runtime.bigDecor, (std::vector<BigDecorItem>{{-50.0f, 1.0f, -50.0f, 5}, {-43.0f, 1.0f, -48.0f, 30}}));

    runtime.legacyDecorGrid.resize(9999);
    runtime.ResyncFromWorld();
    EXPECT_TRUE(runtime.bigDecor.empty());

    runtime.legacyDecorGrid = emptyLegacyGrid();
    runtime.legacyDecorGrid[0] = 5;
    PlaceBigDecor(*runtime.world, {9, 1, 2, 3});
    runtime.ResyncFromWorld();
    EXPECT_EQ(runtime.bigDecor, (std::vector<BigDecorItem>{{-49.0f, 2.0f, -47.0f, 9}}));
}

TEST(WorldRuntimeTest, SolidBigDecorBoxesUseTheTableTurnsAndTheDefault)
{
    WorldRuntime runtime;
    runtime.bigDecor = {
        {0.0f, 1.0f, 0.0f, 16},    // solid, no table entry: the default box
        {-40.0f, 2.0f, 10.0f, 17}, // solid, table entry, one quarter turn
        {5.0f, 1.0f, 5.0f, 32},    // not solid
    };
    runtime.solidBoxesByIcon[17] = {{0.0f, 1.0f, 0.0f, 3.0f, -0.5f, 0.5f}, {0.0f, 0.5f, 1.0f, 2.0f, 0.0f, 0.0f}};
    runtime.solidBoxesByIcon[32] = {{0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}};
    Game::SetObjectQuarterTurns(*runtime.world, 10, 2, 60, 1);

    const std::vector<SolidBox> expected{
        {49.5f, 50.5f, 1.0f, 3.0f, 49.5f, 50.5f},
        {9.5f, 10.5f, 2.0f, 5.0f, 59.0f, 60.0f},
        {10.0f, 10.0f, 3.0f, 4.0f, 59.5f, 60.0f},
    };
    EXPECT_EQ(runtime.SolidBigDecorBoxes(), expected);
}

TEST(WorldRuntimeTest, SolidBoxesOfItemsOutsideTheWorldAreNotTurned)
{
    WorldRuntime runtime;
    runtime.bigDecor = {{60.0f, 1.0f, 0.0f, 16}};
    EXPECT_EQ(runtime.SolidBigDecorBoxes(), (std::vector<SolidBox>{{109.5f, 110.5f, 1.0f, 3.0f, 49.5f, 50.5f}}));
}
