#include "framework/app/TitlePath.h"

#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using VRA::Internal::PathFromUtf8;
using VRA::Internal::PathToGenericUtf8;
using VRA::Internal::ResolveExistingNativePath;
using VRA::Internal::ResolveExistingXnaPath;

namespace fs = std::filesystem;

namespace {

// A title folder whose names differ in letter case from what callers ask for.
class CaseTolerantResolution : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder.Root() / "Content");
        fs::create_directories(folder.Root() / "dup");
        VraTest::WriteFile(folder.Path("Content/Title.png"), "t");
        VraTest::WriteFile(folder.Path("dup/a.png"), "lower");
        VraTest::WriteFile(folder.Path("dup/A.png"), "upper");
        VraTest::WriteFile(folder.Path("\xC3\x89" "a.txt"), "e-acute");
    }

    std::string Resolve(const std::string& relative) const
    {
        return ResolveExistingNativePath(folder.Root() / relative).string();
    }

    VraTest::TemporaryFolder folder;
};

TEST_F(CaseTolerantResolution, RepairsEachComponentOrGivesTheInputBack)
{
    struct Case {
        const char* asked;
        const char* found;
    };
    const std::vector<Case> table = {
        {"Content/title.PNG", "Content/Title.png"},
        {"content/title.png", "Content/Title.png"},
        {"CONTENT", "Content"},
        {"dup/a.png", "dup/a.png"},
        {"dup/A.PNG", "dup/A.PNG"},  // two candidates: ambiguous
        {"DUP/a.png", "dup/a.png"},  // exact match wins over the second candidate
        {"Content/Missing/title.png", "Content/Missing/title.png"},
        {"missing/content/title.png", "missing/content/title.png"},
        {"Content/Title.png/x", "Content/Title.png/x"},
        {"\xC3\xA9" "a.txt", "\xC3\xA9" "a.txt"},         // é is not folded to É
        {"\xC3\x89" "A.TXT", "\xC3\x89" "a.txt"},         // ASCII around it is
    };
    for (const Case& c : table) {
        EXPECT_EQ(Resolve(c.asked), (folder.Root() / c.found).string()) << c.asked;
    }
}

TEST_F(CaseTolerantResolution, RelativePathsAreRepairedAgainstTheWorkingFolder)
{
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Root());
    const fs::path repaired = ResolveExistingNativePath("content/TITLE.png");
    const fs::path unchanged = ResolveExistingNativePath("content/none.png");
    fs::current_path(previous);
    EXPECT_EQ(repaired, fs::path("Content/Title.png"));
    EXPECT_EQ(unchanged, fs::path("content/none.png"));
}

TEST_F(CaseTolerantResolution, UnlistableFolderEndsTheSearch)
{
    if (VraTest::RunningAsRoot()) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    fs::create_directories(folder.Root() / "locked/Inner");
    fs::permissions(folder.Root() / "locked", fs::perms::owner_exec | fs::perms::owner_write);
    EXPECT_EQ(Resolve("locked/inner"), (folder.Root() / "locked/inner").string());
    // Exact names need no listing.
    EXPECT_EQ(Resolve("locked/Inner"), (folder.Root() / "locked/Inner").string());
}

TEST_F(CaseTolerantResolution, XnaTextTakesEitherSeparator)
{
    const std::string root = folder.Root().generic_string();
    EXPECT_EQ(ResolveExistingXnaPath(root + "\\content\\title.png"), root + "/Content/Title.png");
    EXPECT_EQ(ResolveExistingXnaPath("a\\b\xff"), "a/b\xff");
}

TEST(PathConversions, CarryUtf8AndRefuseAnythingElse)
{
    const std::string text = "Inhalt/\xC3\x9C" "ber \xF0\x9F\x98\x80.png";
    EXPECT_EQ(PathToGenericUtf8(PathFromUtf8(text)), text);
    EXPECT_EQ(PathToGenericUtf8(fs::path("/")), "/");
    EXPECT_THROW(PathFromUtf8("a\xC3"), fs::filesystem_error);
    EXPECT_THROW(PathFromUtf8("\xED\xA0\x80"), fs::filesystem_error);  // an encoded surrogate
    EXPECT_THROW(PathToGenericUtf8(fs::path("bad\xFF")), fs::filesystem_error);
}

}  // namespace
