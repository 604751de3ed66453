#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/Directory.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/PathTooLongException.h"
#include "runtime/UnauthorizedAccessException.h"
#include "runtime/tests/FileTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace System;
using namespace System::IO;
using namespace VraTest;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

class DirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
        originalDirectory = std::filesystem::current_path();
    }

    void TearDown() override { std::filesystem::current_path(originalDirectory); }

    VraTest::ScopedAppContext appContext_;

    std::string Path(const std::string& name) const { return folder.Path(name); }

    void MakeFolder(const std::string& name) const { std::filesystem::create_directories(folder.Root() / name); }

    TemporaryFolder folder;
    std::filesystem::path originalDirectory;
};

// --- Exists and CreateDirectory -------------------------------------------------

TEST_F(DirectoryTest, ExistsOnlyForDirectoriesAndNeverThrows)
{
    MakeFolder("dir");
    WriteFile(Path("file"), "x");
    std::filesystem::create_directory_symlink(Path("dir"), Path("link"));
    const std::vector<std::pair<std::string, bool>> cases = {
        {Path("dir"), true},
        {Path("dir/"), true},
        {Path("link"), true},
        {Path("file"), false},
        {Path("missing"), false},
        {"", false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(Directory::Exists(path), expected) << path;
    }
}

TEST_F(DirectoryTest, CreateDirectoryMakesEveryLevelAndKeepsWhatIsThere)
{
    Directory::CreateDirectory(Path("a/b/c/"));
    EXPECT_TRUE(std::filesystem::is_directory(Path("a/b/c")));
    WriteFile(Path("a/b/c/kept"), "k");
    Directory::CreateDirectory(Path("a/b/c"));
    EXPECT_TRUE(std::filesystem::exists(Path("a/b/c/kept")));
}

TEST_F(DirectoryTest, CreateDirectoryFailures)
{
    WriteFile(Path("file"), "x");
    ExpectIoFailureStartingWith([&] { Directory::CreateDirectory(Path("file")); }, "Failed to create directory: ");
    ExpectIoFailureStartingWith([&] { Directory::CreateDirectory(Path("file/sub")); }, "Failed to create directory: ");
    try {
        Directory::CreateDirectory(Path(std::string(300, 'n')));
        FAIL() << "expected a throw";
    } catch (const PathTooLongException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The file name or path is too long.");
    }
}

TEST_F(DirectoryTest, CreateDirectoryInAWriteProtectedFolderIsDenied)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "the superuser may write anywhere";
    }
    MakeFolder("locked");
    std::filesystem::permissions(Path("locked"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string path = Path("locked/sub/deeper");
    ExpectFailure([&] { Directory::CreateDirectory(path); }, AccessDeniedCode,
        "Access to the path '" + path + "' is denied.");
}

TEST_F(DirectoryTest, BadPathsAreRefusedBeforeTheFileSystemIsTouched)
{
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> operations = {
        {"CreateDirectory", [](const std::string& p) { Directory::CreateDirectory(p); }},
        {"GetFiles", [](const std::string& p) { Directory::GetFiles(p); }},
        {"GetFilesWithPattern", [](const std::string& p) { Directory::GetFiles(p, "*"); }},
        {"GetDirectories", [](const std::string& p) { Directory::GetDirectories(p); }},
    };
    const std::string withNul = Path("new") + std::string("\0x", 2);
    for (const auto& [name, run] : operations) {
        SCOPED_TRACE(name);
        ExpectFailure([&] { run(""); }, ArgumentErrorCode, "Path cannot be the empty string. (Parameter 'path')");
        ExpectFailure([&] { run(withNul); }, ArgumentErrorCode, "Null character in path. (Parameter 'path')");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

// --- Delete and Move ----------------------------------------------------------------

TEST_F(DirectoryTest, DeleteRemovesAnEmptyFolderOrAWholeTreeWhenAsked)
{
    MakeFolder("empty");
    Directory::Delete(Path("empty"), false);
    EXPECT_FALSE(std::filesystem::exists(Path("empty")));

    MakeFolder("tree/sub");
    WriteFile(Path("tree/sub/f"), "x");
    ExpectIoFailureStartingWith([&] { Directory::Delete(Path("tree"), false); }, "Failed to delete directory: ");
    EXPECT_TRUE(std::filesystem::exists(Path("tree/sub/f")));
    Directory::Delete(Path("tree"), true);
    EXPECT_FALSE(std::filesystem::exists(Path("tree")));
}

TEST_F(DirectoryTest, DeleteOfWhatIsNotAFolderIsNotFound)
{
    WriteFile(Path("file"), "x");
    for (const bool recursive : {false, true}) {
        for (const std::string& path : {Path("file"), Path("missing")}) {
            ExpectFailure([&] { Directory::Delete(path, recursive); }, DirectoryNotFoundCode,
                "Could not find a part of the path '" + path + "'.");
        }
        ExpectFailure([&] { Directory::Delete("", recursive); }, ArgumentErrorCode,
            "Path cannot be the empty string. (Parameter 'path')");
    }
    EXPECT_TRUE(std::filesystem::exists(Path("file")));
}

TEST_F(DirectoryTest, DeleteOfALinkRemovesOnlyTheLink)
{
    MakeFolder("target");
    WriteFile(Path("target/f"), "x");
    for (const bool recursive : {false, true}) {
        std::filesystem::create_directory_symlink(Path("target"), Path("link"));
        Directory::Delete(Path("link"), recursive);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("link"))));
        EXPECT_TRUE(std::filesystem::exists(Path("target/f")));
    }
}

TEST_F(DirectoryTest, MoveRenamesAFolderWithItsContent)
{
    MakeFolder("from/sub");
    WriteFile(Path("from/sub/f"), "x");
    Directory::Move(Path("from"), Path("to"));
    EXPECT_FALSE(std::filesystem::exists(Path("from")));
    EXPECT_TRUE(std::filesystem::exists(Path("to/sub/f")));
}

TEST_F(DirectoryTest, MoveFailuresLeaveBothPlaces)
{
    MakeFolder("from");
    MakeFolder("to");
    WriteFile(Path("file"), "x");
    ExpectFailure([&] { Directory::Move("", Path("to")); }, ArgumentErrorCode,
        "Path cannot be the empty string. (Parameter 'sourceDirName')");
    ExpectFailure([&] { Directory::Move(Path("from"), ""); }, ArgumentErrorCode,
        "Path cannot be the empty string. (Parameter 'destDirName')");
    ExpectFailure([&] { Directory::Move(Path("missing"), Path("to")); }, DirectoryNotFoundCode,
        "Could not find a part of the path '" + Path("missing") + "'.");
    ExpectFailure([&] { Directory::Move(Path("from"), Path("to")); }, IoErrorCode,
        "Cannot create '" + Path("to") + "' because a file or directory with the same name already exists.");
    ExpectIoFailureStartingWith([&] { Directory::Move(Path("from"), Path("file")); }, "Failed to move directory: ");
    ExpectIoFailureStartingWith(
        [&] { Directory::Move(Path("from"), Path("from/inside")); }, "Failed to move directory: ");
    EXPECT_TRUE(std::filesystem::is_directory(Path("from")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("to")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("file")));
}

// --- Listing -------------------------------------------------------------------------

class DirectoryListing : public DirectoryTest {
protected:
    void SetUp() override
    {
        DirectoryTest::SetUp();
        MakeFolder("list/sub");
        MakeFolder("list/.hiddenDir");
        MakeFolder("elsewhere");
        WriteFile(Path("elsewhere/target"), "t");
        for (const char* name : {"a.txt", "B.TXT", "noext", ".hidden", "ab(1)+x.y", "x", "\xC3\xA9", "[x]",
                 "new\nline.txt", "a^b$c{d}e|f"}) {
            WriteFile(Path("list/") + name, "f");
        }
        std::filesystem::create_symlink(Path("elsewhere/target"), Path("list/fileLink"));
        std::filesystem::create_directory_symlink(Path("elsewhere"), Path("list/dirLink"));
        ::mkfifo(Path("list/pipe").c_str(), 0600);
    }

    std::vector<std::string> Under(const std::string& base, std::vector<std::string> names) const
    {
        for (std::string& name : names) {
            name = base + name;
        }
        return Sorted(names);
    }
};

TEST_F(DirectoryListing, FilesAndFoldersWithTheirFullPaths)
{
    const std::string base = Path("list/");
    const std::vector<std::string> files = Under(base,
        {"a.txt", "B.TXT", "noext", ".hidden", "ab(1)+x.y", "x", "\xC3\xA9", "[x]", "new\nline.txt", "a^b$c{d}e|f",
            "fileLink"});
    EXPECT_EQ(Sorted(Directory::GetFiles(Path("list"))), files);
    EXPECT_EQ(Sorted(Directory::GetFiles(base)), files);
    EXPECT_EQ(Sorted(Directory::GetDirectories(Path("list"))), Under(base, {"sub", ".hiddenDir", "dirLink"}));
    EXPECT_EQ(Sorted(Directory::GetDirectories(Path("list/sub"))), std::vector<std::string>{});
}

TEST_F(DirectoryListing, SearchPatternsMatchWholeNames)
{
    struct Case {
        std::string pattern;
        std::vector<std::string> names;
    };
    // Neither wildcard stands for a line break, so "*" misses the name holding one.
    const std::vector<std::string> allButLineBreak = {"a.txt", "B.TXT", "noext", ".hidden", "ab(1)+x.y", "x",
        "\xC3\xA9", "[x]", "a^b$c{d}e|f", "fileLink"};
    const std::vector<Case> cases = {
        {"*", allButLineBreak},
        {"*.*", allButLineBreak},
        {"*.TXT", {"a.txt", "B.TXT"}},
        {"b.txt", {"B.TXT"}},
        {"AB(1)+X.Y", {"ab(1)+x.y"}},
        {"ab(1)+x?y", {"ab(1)+x.y"}},
        {"ab(1)+xxy", {}},
        {"ab1+x.y", {}},
        {"?", {"x"}},
        {"??", {"\xC3\xA9"}},
        {"\xC3\xA9", {"\xC3\xA9"}},
        {"[X]", {"[x]"}},
        {"A^B$C{D}E|F", {"a^b$c{d}e|f"}},
        {".*", {".hidden"}},
        {"*.", {}},
        {"no*", {"noext"}},
        {"*line*", {}},
        {"new?line.txt", {}},
        {"new\nline.*", {"new\nline.txt"}},
        {"**x**", {"ab(1)+x.y", "x", "[x]", "noext", "a.txt", "B.TXT"}},
        {"list/x", {}},
        {"", {}},
    };
    const std::string base = Path("list/");
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(Directory::GetFiles(Path("list"), c.pattern)), Under(base, c.names))
            << ::testing::PrintToString(c.pattern);
    }
}

TEST_F(DirectoryListing, FailuresNameTheListedFolder)
{
    WriteFile(Path("file"), "x");
    const std::vector<std::function<void(const std::string&)>> listers = {
        [](const std::string& p) { Directory::GetFiles(p); },
        [](const std::string& p) { Directory::GetFiles(p, ""); },
        [](const std::string& p) { Directory::GetDirectories(p); },
    };
    std::filesystem::create_symlink(Path("gone"), Path("list/dangling"));
    for (const auto& list : listers) {
        for (const std::string& path : {Path("file"), Path("missing"), Path("list")}) {
            ExpectFailure([&] { list(path); }, DirectoryNotFoundCode, "Could not find a part of the path '" + path + "'.");
        }
    }
}

TEST_F(DirectoryListing, UnreadableFolderIsDenied)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "the superuser may read any folder";
    }
    std::filesystem::permissions(Path("list/sub"), std::filesystem::perms::owner_write);
    const std::string path = Path("list/sub");
    ExpectFailure([&] { Directory::GetFiles(path); }, AccessDeniedCode, "Access to the path '" + path + "' is denied.");
}

// --- Current directory ------------------------------------------------------------

TEST_F(DirectoryTest, CurrentDirectoryMovesRelativePaths)
{
    MakeFolder("work/sub");
    WriteFile(Path("work/sub/f"), "x");
    Directory::SetCurrentDirectory(Path("work"));
    EXPECT_EQ(Directory::GetCurrentDirectory(), std::filesystem::canonical(Path("work")).string());
    EXPECT_EQ(Directory::GetFiles("sub"), std::vector<std::string>{"sub/f"});
    EXPECT_EQ(Directory::GetDirectories("."), std::vector<std::string>{"./sub"});
    EXPECT_TRUE(Directory::Exists("sub"));
}

TEST_F(DirectoryTest, SetCurrentDirectoryFailuresLeaveItUnchanged)
{
    const std::string before = Directory::GetCurrentDirectory();
    for (const std::string& path : {std::string(), Path("missing")}) {
        ExpectIoFailureStartingWith(
            [&] { Directory::SetCurrentDirectory(path); }, "Failed to set current directory: ");
    }
    EXPECT_EQ(Directory::GetCurrentDirectory(), before);
}

}  // namespace
