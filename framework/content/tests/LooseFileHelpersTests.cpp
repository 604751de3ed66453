#include "framework/content/ContentLoadException.h"
#include "framework/content/DescriptorText.h"
#include "framework/content/LooseFileReads.h"

#include "framework/content/tests/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace ContentDetail = Microsoft::Xna::Framework::Content::detail;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Content::ContentLoadException;
using VraContentTest::MessageOf;

TEST(LooseFileReads, WholeFilesComeBackUnchanged)
{
    VraTest::TemporaryFolder folder;
    const std::string bom = folder.Path("bom.txt");
    VraTest::WriteFile(bom, "\xEF\xBB\xBFtext\r\n");
    EXPECT_EQ(ContentDetail::ReadTextFile(bom), "\xEF\xBB\xBFtext\r\n");
    const std::string empty = folder.Path("empty");
    VraTest::WriteFile(empty, "");
    EXPECT_EQ(ContentDetail::ReadTextFile(empty), "");
    EXPECT_EQ(ContentDetail::ReadBinaryFile(bom).size(), 9u);
}

TEST(LooseFileReads, OpenReadAndSizeFailuresAreReported)
{
    VraTest::TemporaryFolder folder;
    const std::string missing = folder.Path("missing.txt");
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { ContentDetail::ReadTextFile(missing); }), "Cannot open file: " + missing);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { ContentDetail::ReadBinaryFile(missing); }),
        "Cannot open binary file: " + missing);

    // A folder opens but cannot be read: the failure must not pass as an empty file.
    EXPECT_THROW(ContentDetail::ReadTextFile(folder.Root().string()), ContentLoadException);

    const std::string huge = folder.Path("huge.bin");
    VraTest::WriteFile(huge, "");
    std::filesystem::resize_file(huge, ContentDetail::kLooseFileLimit + 1);
    EXPECT_EQ(MessageOf<ContentLoadException>([&] { ContentDetail::ReadBinaryFile(huge); }),
        "File exceeds the 268435456-byte limit: " + huge);
}

TEST(DescriptorText, StringFieldScanTakesTheNextQuotedText)
{
    const std::string shaders = R"({"vertex": "a.vert", "fragment" : "b.frag"})";
    EXPECT_EQ(ContentDetail::ExtractJsonStringField(shaders, "fragment"), "b.frag");
    EXPECT_EQ(ContentDetail::ExtractJsonStringField(shaders, "geometry"), "");
    EXPECT_EQ(ContentDetail::ExtractJsonStringField(R"({"a": 5, "b": "x"})", "a"), "b");
    EXPECT_EQ(ContentDetail::ExtractJsonStringField(R"({"a": "open)", "a"), "");
}

TEST(DescriptorText, Rgba8BytesBecomeColoursInByteOrder)
{
    const std::vector<Color> one = ContentDetail::ColorsFromRgba8EXT({1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], Color(1, 2, 3, 4));
    EXPECT_TRUE(ContentDetail::ColorsFromRgba8EXT({1, 2, 3}).empty());
}

TEST(DescriptorText, ReferenceNamesMoveWithTheLoadLocation)
{
    struct Case {
        std::string built;
        std::string load;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Models/ship", "Models/ship", "Textures/hull"},
        {"Models/ship", "xModels/ship", "Textures/hull"},
        {"Models/ship", "Mods\\pack\\Models\\ship.vrb", "Mods/pack/Textures/hull"},
        {"Models/ship.vrb", "Mods/Models/ship.vrb", "Mods/Textures/hull"},
        {"", "Mods/Models/ship", "Textures/hull"},
        {"Models/ship", "", "Textures/hull"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentDetail::RelocateReferenceName(c.built, c.load, "Textures/hull"), c.expected) << c.load;
    }
}

}  // namespace
