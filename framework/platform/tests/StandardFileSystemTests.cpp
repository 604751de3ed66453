#include "framework/platform/PlatformException.h"
#include "framework/platform/StandardFileSystem.h"
#include "testsupport/ScopedEnvironment.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

using VRA::Platform::PlatformException;
using VRA::Platform::UserFolder;
using VRA::Platform::Common::StandardFileSystem;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes untouched = {0xEE, 0xEE};

template <typename Call>
void ExpectPlatformFailure(Call call, const std::string& operation, const std::string& detail = {})
{
    try {
        call();
        ADD_FAILURE() << "expected a failure of " << operation;
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), operation);
        if (!detail.empty()) {
            EXPECT_EQ(e.GetDetail(), detail);
        }
    }
}

class StandardFileSystemTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }
    void Write(const std::string& name, const std::string& content) const
    {
        fs::create_directories(fs::path(Path(name)).parent_path());
        VraTest::WriteFile(Path(name), content);
    }

    StandardFileSystem fileSystem_;
    VraTest::TemporaryFolder folder_;
    VraTest::ScopedEnvironment environment_;
};

struct UserDirsCase {
    const char* name;
    const char* settings;
    const char* music;
};

void PrintTo(const UserDirsCase& c, std::ostream* os)
{
    *os << c.name;
}

class XdgUserFolder : public StandardFileSystemTest, public ::testing::WithParamInterface<UserDirsCase> {};

TEST_P(XdgUserFolder, ReadsTheFirstWellFormedLineOfTheKey)
{
    const UserDirsCase& c = GetParam();
    environment_.Set("HOME", "/home/u");
    environment_.Set("XDG_CONFIG_HOME", Path("config"));
    Write("config/user-dirs.dirs", c.settings);
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Music), c.music);
}

INSTANTIATE_TEST_SUITE_P(Cases, XdgUserFolder,
    ::testing::Values(UserDirsCase{"HomeRelative", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/u/Music/"},
        UserDirsCase{"Absolute", "# comment\nXDG_MUSIC_DIR=\"/data/music/\"\n", "/data/music/"},
        UserDirsCase{"Empty", "XDG_MUSIC_DIR=\"\"\n", ""}, UserDirsCase{"HomeItself", "XDG_MUSIC_DIR=\"$HOME\"", "/home/u/"},
        UserDirsCase{"HomeGluedToText", "XDG_MUSIC_DIR=\"$HOMEX\"\n", "/home/uX/"},
        UserDirsCase{"LeadingBlankSkipped", "  XDG_MUSIC_DIR=\"/a\"\nXDG_MUSIC_DIR=\"/b\"\n", "/b/"},
        UserDirsCase{"TrailingBlankSkipped", "XDG_MUSIC_DIR=\"/a\" \nXDG_MUSIC_DIR=\"/b\"", "/b/"},
        UserDirsCase{"CarriageReturnSkipped", "XDG_MUSIC_DIR=\"/a\"\r\n", ""},
        UserDirsCase{"InnerQuotesKept", "XDG_MUSIC_DIR=\"/a \"b\"\"\n", "/a \"b\"/"},
        UserDirsCase{"OtherKeyOnly", "XDG_PICTURES_DIR=\"/p\"\nXDG_MUSIC_DIRX=\"/m\"\n", ""}));

TEST_F(StandardFileSystemTest, UserFoldersNeedHomeAndFallBackToItsConfigFolder)
{
    environment_.Set("HOME", Path("home"));
    environment_.Unset("XDG_CONFIG_HOME");
    Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pics\"\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Pictures), Path("home") + "/Pics/");
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Music), Path("home") + "/Tunes/");
    EXPECT_EQ(fileSystem_.GetUserFolder(static_cast<UserFolder>(2)), "");

    environment_.Set("XDG_CONFIG_HOME", Path("home/.config"));
    environment_.Unset("HOME");
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Music), "");
}

TEST_F(StandardFileSystemTest, PreferencesLiveInTheConfigurationHome)
{
    environment_.Set("HOME", Path("home"));
    environment_.Unset("XDG_CONFIG_HOME");
    EXPECT_EQ(fileSystem_.GetPreferencesPath("Org", "App"), Path("home") + "/.config/Org/App/");
    EXPECT_TRUE(fs::is_directory(Path("home/.config/Org/App")));

    environment_.Set("XDG_CONFIG_HOME", Path("config"));
    EXPECT_EQ(fileSystem_.GetPreferencesPath("Org", "App"), Path("config") + "/Org/App/");

    Write("blocked", "");
    environment_.Set("XDG_CONFIG_HOME", Path("blocked"));
    ExpectPlatformFailure([&] { fileSystem_.GetPreferencesPath("Org", "App"); }, "FileSystem::GetPreferencesPath");

    environment_.Set("XDG_CONFIG_HOME", "");
    environment_.Unset("HOME");
    ExpectPlatformFailure([&] { fileSystem_.GetPreferencesPath("Org", "App"); }, "FileSystem::GetPreferencesPath");
}

std::string writeBelow(const fs::path& root, const std::string& name, const std::string& content)
{
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    VraTest::WriteFile(path.string(), content);
    return path.string();
}

struct LoadCase {
    const char* name;
    std::function<std::string(const fs::path& root)> prepare;  // gives the path to load
    bool loaded;
    Bytes bytes;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class Load : public StandardFileSystemTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Load, LoadsOnlyWholeRegularFilesAndNeverThrows)
{
    const LoadCase& c = GetParam();
    const std::string path = c.prepare(folder_.Root());
    Bytes bytes = untouched;
    EXPECT_EQ(fileSystem_.TryLoadFile(path, bytes), c.loaded);
    EXPECT_EQ(bytes, c.loaded ? c.bytes : untouched);
    bytes = untouched;
    EXPECT_EQ(fileSystem_.TryLoadFileIgnoringCase(path, bytes), c.loaded);
    EXPECT_EQ(bytes, c.loaded ? c.bytes : untouched);
}

INSTANTIATE_TEST_SUITE_P(Cases, Load,
    ::testing::Values(
        LoadCase{"Regular", [](const fs::path& root) { return writeBelow(root, "a.bin", "ab"); }, true,
            Bytes{'a', 'b'}},
        LoadCase{"Empty", [](const fs::path& root) { return writeBelow(root, "e.bin", ""); }, true, Bytes{}},
        LoadCase{"ThroughLink",
            [](const fs::path& root) {
                writeBelow(root, "t.bin", "t");
                fs::create_symlink("t.bin", root / "link.bin");
                return (root / "link.bin").string();
            },
            true, Bytes{'t'}},
        LoadCase{"Folder",
            [](const fs::path& root) {
                fs::create_directories(root / "dir");
                return (root / "dir").string();
            },
            false, {}},
        LoadCase{"Pipe",
            [](const fs::path& root) {
                ::mkfifo((root / "pipe").c_str(), 0600);
                return (root / "pipe").string();
            },
            false, {}},
        LoadCase{"Huge",
            [](const fs::path& root) {
                const std::string path = writeBelow(root, "huge.bin", "");
                fs::resize_file(path, 0x80000000ull);
                return path;
            },
            false, {}},
        LoadCase{"Missing", [](const fs::path& root) { return (root / "none.bin").string(); }, false, {}},
        LoadCase{"NotUtf8", [](const fs::path& root) { return (root / "bad\xFF").string(); }, false, {}},
        LoadCase{"EmptyPath", [](const fs::path&) { return std::string(); }, false, {}}));

TEST_F(StandardFileSystemTest, CaseTolerantLoadNeedsOneUnambiguousVariant)
{
    Write("content/sounds/jump.wav", "jump");
    Write("twins/a.txt", "lower");
    Write("twins/A.txt", "upper");
    fs::create_directories(Path("content/Music"));

    Bytes bytes = untouched;
    EXPECT_FALSE(fileSystem_.TryLoadFile(Path("Content/Sounds/JUMP.WAV"), bytes));
    EXPECT_TRUE(fileSystem_.TryLoadFileIgnoringCase(Path("Content/Sounds/JUMP.WAV"), bytes));
    EXPECT_EQ(bytes, (Bytes{'j', 'u', 'm', 'p'}));

    bytes = untouched;
    EXPECT_FALSE(fileSystem_.TryLoadFileIgnoringCase(Path("twins/A.TXT"), bytes));
    EXPECT_EQ(bytes, untouched);
    EXPECT_TRUE(fileSystem_.TryLoadFileIgnoringCase(Path("twins/A.txt"), bytes));
    EXPECT_EQ(bytes, (Bytes{'u', 'p', 'p', 'e', 'r'}));

    bytes = untouched;
    EXPECT_FALSE(fileSystem_.TryLoadFileIgnoringCase(Path("CONTENT/music"), bytes));
    EXPECT_EQ(bytes, untouched);
}

TEST_F(StandardFileSystemTest, CreatesFoldersAndReportsWhatItCannotCreate)
{
    fileSystem_.CreateDirectory(Path("a/b/c"));
    fileSystem_.CreateDirectory(Path("a/b/c"));
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));

    const std::string invalid = Path("bad\xC3(");
    ExpectPlatformFailure([&] { fileSystem_.CreateDirectory(invalid); }, "FileSystem::CreateDirectory(" + invalid + ")",
        "the path is not valid UTF-8");
    Write("file", "");
    ExpectPlatformFailure(
        [&] { fileSystem_.CreateDirectory(Path("file/sub")); }, "FileSystem::CreateDirectory(" + Path("file/sub") + ")");
}

TEST_F(StandardFileSystemTest, BasePathIsTheWorkingFolderWithATrailingSlash)
{
    EXPECT_EQ(fileSystem_.GetBasePath(), fs::current_path().generic_string() + "/");
}

}  // namespace
