#include "game/objects/ObjectModelTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace OmbrixDravlin::Game {
namespace {

using Sheet = ObjectTextureSource;

struct ModelTableRead {
    bool ok;
    std::string badLine;
};

ModelTableRead ReadIcons(ObjectModelTable& table, const std::string& text, int modelIndex = 3)
{
    std::istringstream input(text);
    std::string badLine = "untouched";
    const bool ok = table.AddModel(modelIndex, input, &badLine);
    return {ok, badLine};
}

TEST(ObjectModelTableTest, ALineEntersItsPose)
{
    ObjectModelTable table;
    ASSERT_TRUE(ReadIcons(table, "icon element 12 0.25 1 90\n").ok);
    const ObjectModelPose* pose = table.Find(Sheet::Element, 12);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(*pose, (ObjectModelPose{3, 0.25f, 1, 90.0f, 0, 0, 0}));
    EXPECT_EQ(table.Find(Sheet::ObjectM, 12), nullptr);
    EXPECT_EQ(table.Find(Sheet::Element, 13), nullptr);
}

TEST(ObjectModelTableTest, OffsetsNeedAPositiveMarkerAndBothValues)
{
    struct Case {
        const char* line;
        ObjectModelPose pose;
    };
    const Case cases[] = {
        {"icon explo 3 0 0 0 0 2 5 -4", {3, 0.0f, 0, 0.0f, 2, 5, -4}},
        {"icon explo 3 0 0 0 0 0 5 -4", {3, 0.0f, 0, 0.0f, 0, 0, 0}},
        {"icon explo 3 0 0 0 0 2 5", {3, 0.0f, 0, 0.0f, 2, 0, 0}},
        {"icon explo 3 0 0 0 0 2 5 x", {3, 0.0f, 0, 0.0f, 2, 0, 0}},
        {"icon explo 3 0 0 0 x 2 5 -4", {3, 0.0f, 0, 0.0f, 0, 0, 0}},
        {"icon explo 3 1.5 2 -45 7.5 1 -1 1 trailing words", {3, 1.5f, 2, -45.0f, 1, -1, 1}},
        {"icon explo 3 0 0 0\r", {3, 0.0f, 0, 0.0f, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ObjectModelTable table;
        ASSERT_TRUE(ReadIcons(table, c.line).ok);
        ASSERT_NE(table.Find(Sheet::Explo, 3), nullptr);
        EXPECT_EQ(*table.Find(Sheet::Explo, 3), c.pose);
    }
}

TEST(ObjectModelTableTest, ABadLineFailsTheFileAndKeepsEarlierEntries)
{
    const char* badLines[] = {
        "icon element 1 0 3 0",        "icon Element 1 0 0 0",  "icons element 1 0 0 0",
        "icon element -1 0 0 0",       "icon element 1 -0.5 0 0", "icon element 1 0 0",
        "icon element 1 0 -1 0",       "icon elements 1 0 0 0", "icon element 1x 0 0 0",
        "icon element 1 nan 0 0",      "icon element 1 0 0 inf", "icon element 99999999999 0 0 0",
    };
    for (const char* bad : badLines) {
        SCOPED_TRACE(bad);
        ObjectModelTable table;
        const std::string badLine = std::string(bad) + "  # why";
        const ModelTableRead read = ReadIcons(table, "icon mirvo 7 0 0 0\n" + badLine + "\nicon mirvo 8 0 0 0\n");
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.badLine, badLine);
        EXPECT_NE(table.Find(Sheet::Mirvo, 7), nullptr);
        EXPECT_EQ(table.Find(Sheet::Mirvo, 8), nullptr);
    }
}

TEST(ObjectModelTableTest, BlankAndCommentLinesAreSkipped)
{
    ObjectModelTable table;
    const ModelTableRead read = ReadIcons(table, "\n   \t # only a comment\n#\r\nicon mirvo1 4 0 0 0 # pose\n");
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.badLine, "untouched");
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_NE(table.Find(Sheet::Mirvo1, 4), nullptr);
}

TEST(ObjectModelTableTest, TheLaterLineOrModelWins)
{
    ObjectModelTable table;
    ASSERT_TRUE(ReadIcons(table, "icon object-m 9 0 0 0\n", 1).ok);
    const ObjectModelPose* first = table.Find(Sheet::ObjectM, 9);
    ASSERT_TRUE(ReadIcons(table, "icon object-m 9 0.5 0 0\nicon object-m 9 0.75 0 10\n", 2).ok);
    // The pointer handed out before stays valid and sees the new pose.
    EXPECT_EQ(table.Find(Sheet::ObjectM, 9), first);
    EXPECT_EQ(*first, (ObjectModelPose{2, 0.75f, 0, 10.0f, 0, 0, 0}));
}

TEST(ObjectModelTableTest, IconsCountModulo65536InTheKey)
{
    ObjectModelTable table;
    ASSERT_TRUE(ReadIcons(table, "icon element 65535 0 0 0\nicon element 65541 1 0 0\n").ok);
    EXPECT_EQ(table.Find(Sheet::Element, -1), nullptr);
    ASSERT_NE(table.Find(Sheet::Element, 5), nullptr);
    EXPECT_EQ(table.Find(Sheet::Element, 5), table.Find(Sheet::Element, 65541));
    EXPECT_EQ(ObjectModelTable::Key(Sheet::Mirvo1, 65541), 0x50005u);
}

TEST(ObjectModelTableTest, SheetWordsAreExact)
{
    Sheet sheet = Sheet::Explo;
    EXPECT_FALSE(ObjectModelTable::ParseSheet("Mirvo", sheet));
    EXPECT_FALSE(ObjectModelTable::ParseSheet("", sheet));
    EXPECT_EQ(sheet, Sheet::Explo);
    EXPECT_TRUE(ObjectModelTable::ParseSheet("mirvo1", sheet));
    EXPECT_EQ(sheet, Sheet::Mirvo1);
}

TEST(ObjectModelTableTest, AnUnreadableStreamIsAFailureNamingTheFile)
{
    ObjectModelTable table;
    std::ifstream missing("/nonexistent-folder/icons.txt");
    std::string badLine;
    EXPECT_FALSE(table.AddModel(0, missing, &badLine, "avatars3d/objects/7/icons.txt"));
    EXPECT_EQ(badLine, "avatars3d/objects/7/icons.txt: cannot be read");

    std::istringstream broken("icon element 1 0 0 0\n");
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(table.AddModel(0, broken, nullptr));
    EXPECT_EQ(table.Size(), 0u);
}

TEST(ObjectModelTableTest, AMissingFileReadsAsEmptyButAnUnreadableOneFails)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vra-icons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "icons.txt");
    ObjectModelTable table;
    std::string badLine;
    EXPECT_TRUE(table.AddModelFile(0, (folder / "absent.txt").string(), &badLine));
    EXPECT_FALSE(table.AddModelFile(0, (folder / "icons.txt").string(), &badLine));
    EXPECT_EQ(badLine, (folder / "icons.txt").string() + ": cannot be read");

    std::ofstream(folder / "good.txt") << "icon explo 2 0 0 0\n";
    EXPECT_TRUE(table.AddModelFile(4, (folder / "good.txt").string(), &badLine));
    ASSERT_NE(table.Find(Sheet::Explo, 2), nullptr);
    EXPECT_EQ(table.Find(Sheet::Explo, 2)->modelIndex, 4);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace OmbrixDravlin::Game
