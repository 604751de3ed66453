#include "framework/platform/ContainedNativePath.h"
#include "framework/platform/NativePaths.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace VRA::Internal;
namespace fs = std::filesystem;

namespace {

TEST(ResolveExistingNativePath, RepairsLetterCaseOnlyWhenExactlyOneEntryMatches)
{
    VraTest::TemporaryFolder folder;
    fs::create_directories(folder.Root() / "content" / "sounds");
    VraTest::WriteFile(folder.Path("content/sounds/jump.wav"), "j");
    fs::create_directories(folder.Root() / "twins");
    VraTest::WriteFile(folder.Path("twins/a.txt"), "lower");
    VraTest::WriteFile(folder.Path("twins/A.txt"), "upper");

    EXPECT_EQ(ResolveExistingNativePath(folder.Root() / "Content/Sounds/JUMP.WAV"),
        folder.Root() / "content/sounds/jump.wav");
    // An exact name is used as written, without a listing.
    EXPECT_EQ(ResolveExistingNativePath(folder.Root() / "twins/A.txt"), folder.Root() / "twins/A.txt");
    // Two case variants and no exact match: ambiguous, so unchanged.
    EXPECT_EQ(ResolveExistingNativePath(folder.Root() / "TWINS/a.TXT"), folder.Root() / "TWINS/a.TXT");
    EXPECT_EQ(ResolveExistingNativePath(folder.Root() / "content/missing.wav"),
        folder.Root() / "content/missing.wav");
}

TEST(PathConversions, RefuseTextThatIsNotUtf8AndWriteForwardSlashes)
{
    EXPECT_THROW(PathFromUtf8("bad\xC3("), fs::filesystem_error);
    EXPECT_EQ(PathToGenericUtf8(PathFromUtf8("a/b/../c")), "a/b/../c");
    EXPECT_FALSE(TryPathFromUtf8("bad\xC3(").has_value());
    EXPECT_EQ(TryPathFromUtf8("a/b").value_or(""), fs::path("a/b"));
}

struct ContainmentCase {
    const char* root;
    const char* candidate;
    bool contained;
    const char* path;
};

class LexicalContainment : public ::testing::TestWithParam<ContainmentCase> {};

TEST_P(LexicalContainment, AcceptsOnlyPathsStrictlyBelowTheRoot)
{
    const ContainmentCase& c = GetParam();
    const ContainedNativePathResult result = ValidateContainedNativePath(c.root, c.candidate, false);
    EXPECT_EQ(result.contained, c.contained);
    EXPECT_EQ(result.path, fs::path(c.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, LexicalContainment,
    ::testing::Values(ContainmentCase{"Content", "Content/a.png", true, "Content/a.png"},
        ContainmentCase{"Content", "Content/sub/../a.png", true, "Content/a.png"},
        ContainmentCase{"Content", "Content", false, ""},
        ContainmentCase{"Content", "Content/x/..", false, ""},
        ContainmentCase{"Content", "Content/../Other/a.png", false, ""},
        ContainmentCase{"Content", "/abs/a.png", false, ""},
        ContainmentCase{"Content", "", false, ""},
        ContainmentCase{"", "a/b.png", true, "a/b.png"}));

struct JoinCase {
    const char* text;
    bool contained;
    const char* path;
};

class JoinedContainment : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinedContainment, RefusesRootedAndEscapingNamesWithoutThrowing)
{
    const JoinCase& c = GetParam();
    const ContainedNativePathResult result =
        ResolveContainedNativePathFromBase("Content", "Content/models", c.text, false);
    EXPECT_EQ(result.contained, c.contained) << c.text;
    EXPECT_EQ(result.path, fs::path(c.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinedContainment,
    ::testing::Values(JoinCase{"..\\textures\\a.png", true, "Content/textures/a.png"},
        JoinCase{"../../a.png", false, ""}, JoinCase{"/a.png", false, ""}, JoinCase{"\\a.png", false, ""},
        JoinCase{"C:/a.png", false, ""}, JoinCase{"c:a.png", false, ""}, JoinCase{"", false, ""},
        JoinCase{"bad\xFF.png", false, ""}));

TEST(CanonicalContainment, SeesThroughLinksButAnswersTheLexicalPath)
{
    VraTest::TemporaryFolder folder;
    fs::create_directories(folder.Root() / "root" / "inner");
    fs::create_directories(folder.Root() / "outside");
    fs::create_directory_symlink(folder.Root() / "outside", folder.Root() / "root" / "away");
    fs::create_directory_symlink(folder.Root() / "root" / "inner", folder.Root() / "root" / "near");
    const fs::path root = folder.Root() / "root";

    EXPECT_FALSE(ValidateContainedNativePath(root, root / "away/file", true).contained);
    EXPECT_TRUE(ValidateContainedNativePath(root, root / "away/file", false).contained);
    const ContainedNativePathResult near = ValidateContainedNativePath(root, root / "near/./file", true);
    EXPECT_TRUE(near.contained);
    EXPECT_EQ(near.path, root / "near/file");
}

}  // namespace
