#include "game/worlds/LegacyTextWorldReader.h"
#include "game/worlds/SafeStoi.h"
#include "game/worlds/WorldRuntime.h"

#include "game/worlds/BigDecorRecord.h"
#include "game/worlds/tests/ExpectMessage.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using OmbrixDravlin::Game::BigDecorItem;
using OmbrixDravlin::Game::LegacyTextWorld;
using OmbrixDravlin::Game::ReadLegacyTextWorld;
using OmbrixDravlin::Game::SafeStoi;
using OmbrixDravlin::Game::WorldRuntime;
using OmbrixDravlin::Worlds::Block;
using Microsoft::Xna::Framework::Vector3;

namespace {

LegacyTextWorld legacyFromText(const std::string& text)
{
    std::istringstream in(text);
    return ReadLegacyTextWorld(in);
}

std::uint16_t legacyTypeAt(const LegacyTextWorld& imported, int x, int z)
{
    return imported.world->getBlock(static_cast<std::uint16_t>(x), 0, static_cast<std::uint16_t>(z)).type();
}

std::string repeatedFields(int count, const std::string& field)
{
    std::string row;
    for (int i = 0; i < count; ++i) {
        row += (i == 0 ? "" : ",") + field;
    }
    return row;
}


}  // namespace

// Legacy text files in a scratch folder of the test's own.
class LegacyImportFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = folder_.path(name);
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string folder_path_missing() const { return folder_.path("missing.txt").string(); }

private:
    WorldsTest::ScratchFolder folder_;
};

TEST(SafeStoiTest, ReadsLikeStoiAndFallsBackToZero)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {"  -7x", -7}, {"+5", 5}, {"\t42,", 42}, {"abc", 0}, {"", 0}, {"-", 0}, {" + 3", 0},
        {"2147483647", INT_MAX}, {"2147483648", 0}, {"-2147483648", INT_MIN}, {"-2147483649", 0},
        {"99999999999999999999999", 0}};
    for (const auto& testCase : cases) {
        EXPECT_EQ(SafeStoi(testCase.text), testCase.value) << '"' << testCase.text << '"';
    }
}

TEST(LegacyTextWorldReaderTest, HeaderGivesTheStartAndTheRegion)
{
    const LegacyTextWorld plain = legacyFromText("title=x mirvoPos=640;1280 region=3\n");
    EXPECT_EQ(plain.spawnX, 10);
    EXPECT_EQ(plain.spawnZ, 20);
    EXPECT_EQ(plain.skyRegion, 3);
    EXPECT_EQ(plain.world->chunksPerAxis(), 10);
    EXPECT_EQ(plain.decorGrid, std::vector<std::uint16_t>(10000, 0));
    EXPECT_TRUE(plain.moveObjects.empty());

    const LegacyTextWorld truncated = legacyFromText("mirvoPos=-100;130");
    EXPECT_EQ(truncated.spawnX, -1);
    EXPECT_EQ(truncated.spawnZ, 2);
    EXPECT_EQ(truncated.skyRegion, 0);

    const LegacyTextWorld unreadable = legacyFromText("mirvoPos=12 region=x\r\n");
    EXPECT_EQ(unreadable.spawnX, 0);
    EXPECT_EQ(unreadable.spawnZ, 0);
    EXPECT_EQ(unreadable.skyRegion, 0);
}

TEST(LegacyTextWorldReaderTest, BlockRowsFillRowZero)
{
    const LegacyTextWorld imported = legacyFromText("h\nDecor:\n0,,5,abc,7\r\n" + repeatedFields(120, "3") + "\n"
                                                    + "52,65541,-4\n");
    EXPECT_EQ(legacyTypeAt(imported, 0, 0), 0);
    EXPECT_EQ(legacyTypeAt(imported, 1, 0), 0);
    EXPECT_EQ(legacyTypeAt(imported, 2, 0), 5);
    EXPECT_EQ(legacyTypeAt(imported, 3, 0), 0);
    EXPECT_EQ(legacyTypeAt(imported, 4, 0), 7);
    EXPECT_EQ(legacyTypeAt(imported, 99, 1), 3);
    EXPECT_EQ(legacyTypeAt(imported, 0, 2), 0);  // placed as air
    EXPECT_EQ(legacyTypeAt(imported, 1, 2), 5);  // low 16 bits of 65541
    EXPECT_EQ(legacyTypeAt(imported, 2, 2), 0);
    EXPECT_EQ(imported.world->getBlock(2, 1, 0), Block());
}

TEST(LegacyTextWorldReaderTest, SectionsCountTheirRowsSeparatelyUpToAHundred)
{
    std::string text = "h\nDecor:\n1\nBigDecor:\n30,52,70000\nDecor: again\n2\n";
    for (int row = 0; row < 99; ++row) {
        text += "BigDecor:\n4\n";
    }
    text += "BigDecor:\n9\nMoveObject: type=8\n6\n";
    const LegacyTextWorld imported = legacyFromText(text);
    EXPECT_EQ(legacyTypeAt(imported, 0, 0), 1);
    EXPECT_EQ(legacyTypeAt(imported, 0, 1), 2);
    EXPECT_EQ(legacyTypeAt(imported, 0, 2), 0);
    EXPECT_EQ(imported.decorGrid[0], 30);
    EXPECT_EQ(imported.decorGrid[1], 0);             // placed as air
    EXPECT_EQ(imported.decorGrid[2], 70000 & 0xFFFF);
    EXPECT_EQ(imported.decorGrid[100], 4);
    EXPECT_EQ(imported.decorGrid[9900], 4);          // the hundredth row; the 101st is ignored
    EXPECT_TRUE(imported.moveObjects.empty());
}

TEST(LegacyTextWorldReaderTest, MoveObjectsTakeOverImportableTypes)
{
    const LegacyTextWorld imported = legacyFromText(
        "h\n"
        "MoveObject: type=2 stepAdvance=9 stepRecede=0 timeStopStart=-3 timeStopEnd=5 posStart=640;1280 posEnd=640;1280\r\n"
        "MoveObject: type=54 stepAdvance=1 stepRecede=2 timeStopStart=3 timeStopEnd=4 posStart=0;0 posEnd=64;96\n"
        "MoveObject: type=8 posStart=0;0 posEnd=64;0\n"
        "MoveObject: type=204\n"
        "MoveObject: type=-200\n"
        "MoveObject: type=1 stepAdvance=x posStart=64;64\n");
    ASSERT_EQ(imported.moveObjects.size(), 3u);

    const auto& patrol = imported.moveObjects[0];
    EXPECT_EQ(patrol.type, 2);
    EXPECT_EQ(patrol.start, Vector3(-42.0f, 1.0f, -30.0f));
    EXPECT_EQ(patrol.end, Vector3(-38.0f, 1.0f, -30.0f));
    EXPECT_EQ(patrol.position, patrol.start);
    EXPECT_EQ(patrol.moveScale, 3.0f);
    EXPECT_EQ(patrol.travelOutTime, 9.0f);
    EXPECT_EQ(patrol.travelBackTime, 1.0f);
    EXPECT_EQ(patrol.waitAtStartTime, 0.0f);
    EXPECT_EQ(patrol.waitAtEndTime, 5.0f);
    EXPECT_TRUE(patrol.active);
    EXPECT_EQ(patrol.patrolPhase, 1);
    EXPECT_EQ(patrol.iconOverride, 0);
    EXPECT_EQ(patrol.age, 0.0f);

    const auto& fixedWait = imported.moveObjects[1];
    EXPECT_EQ(fixedWait.start, Vector3(-50.0f, 1.0f, -50.0f));
    EXPECT_EQ(fixedWait.end, Vector3(-49.0f, 1.0f, -48.5f));
    EXPECT_EQ(fixedWait.moveScale, 0.5f);
    EXPECT_EQ(fixedWait.waitAtStartTime, 152.0f);
    EXPECT_EQ(fixedWait.waitAtEndTime, 152.0f);

    // The scan stops at the unreadable step; later values keep their defaults.
    const auto& defaults = imported.moveObjects[2];
    EXPECT_EQ(defaults.type, 1);
    EXPECT_EQ(defaults.travelOutTime, 1.0f);
    EXPECT_EQ(defaults.start, Vector3(-50.0f, 1.0f, -50.0f));
}

TEST(LegacyTextWorldReaderTest, RefusesEmptyInputAndTypesBeyondTwelveBits)
{
    EXPECT_TRUE(WorldsTest::throwsWith<std::runtime_error>(
        [] { legacyFromText(""); }, "Legacy text world has no header line"));
    EXPECT_TRUE(WorldsTest::throwsWith<std::out_of_range>(
        [] { legacyFromText("h\nDecor:\n1,4096\n"); }, "Block type must fit into 12 bits"));
    EXPECT_NO_THROW(legacyFromText("h\nDecor:\n4095\nBigDecor:\n4096\n"));
}

TEST_F(LegacyImportFiles, ImportReplacesTheWorldAndItsTables)
{
    WorldRuntime runtime;
    runtime.missionNumber = 12;
    runtime.hintZones.resize(2);
    ASSERT_TRUE(runtime.LoadFromQuessaroFile(write("a.txt",
        "mirvoPos=128;192 region=2\nDecor:\n5\nBigDecor:\n0,31\n"
        "MoveObject: type=2 posStart=640;640 posEnd=1280;640\n")));
    EXPECT_EQ(runtime.world->getBlock(0, 0, 0), Block::ofType(5));
    EXPECT_EQ(runtime.skyRegion, 2);
    EXPECT_EQ(runtime.missionNumber, 0);
    EXPECT_TRUE(runtime.hasSpawnPoint);
    EXPECT_EQ(runtime.spawnX, 2);
    EXPECT_EQ(runtime.spawnY, 1);
    EXPECT_EQ(runtime.spawnZ, 3);
    EXPECT_TRUE(runtime.hintZones.empty());
    EXPECT_EQ(runtime.legacyDecorGrid.size(), 10000u);
    EXPECT_EQ(runtime.bigDecor, (std::vector<BigDecorItem>{{-49.0f, 1.0f, -50.0f, 31}}));
    EXPECT_EQ(runtime.moveObjects.size(), 1u);

    runtime.ResyncFromWorld();
    EXPECT_TRUE(runtime.moveObjects.empty());
    EXPECT_EQ(runtime.bigDecor, (std::vector<BigDecorItem>{{-49.0f, 1.0f, -50.0f, 31}}));
}

TEST_F(LegacyImportFiles, FailedImportLeavesThePreviousWorld)
{
    const std::string failures[] = {
        write("empty.txt", ""),
        write("wide-type.txt", "mirvoPos=64;64\nDecor:\n1,2,3\n4096\n"),
        folder_path_missing(),
    };
    for (const std::string& path : failures) {
        SCOPED_TRACE(path);
        WorldRuntime runtime;
        OmbrixDravlin::PlaceBigDecor(*runtime.world, {20, 1, 1, 1});
        runtime.ResyncFromWorld();
        runtime.skyRegion = 6;
        runtime.missionNumber = 40;
        runtime.moveObjects.resize(1);
        const auto* before = runtime.world.get();

        EXPECT_FALSE(runtime.LoadFromQuessaroFile(path));
        EXPECT_EQ(runtime.world.get(), before);
        EXPECT_EQ(runtime.world->getBlock(0, 0, 0), Block());
        EXPECT_EQ(runtime.skyRegion, 6);
        EXPECT_EQ(runtime.missionNumber, 40);
        EXPECT_FALSE(runtime.hasSpawnPoint);
        EXPECT_EQ(runtime.bigDecor.size(), 1u);
        EXPECT_EQ(runtime.moveObjects.size(), 1u);
        EXPECT_TRUE(runtime.legacyDecorGrid.empty());
    }
}
