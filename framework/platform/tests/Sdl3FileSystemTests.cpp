#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3FileSystem.h"
#include "testsupport/ScopedEnvironment.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace VRA::Platform;
using VRA::Platform::Sdl3::Sdl3FileSystem;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

class Sdl3FileSystemTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    void Write(const std::string& name, const std::string& content) const
    {
        fs::create_directories(fs::path(Path(name)).parent_path());
        VraTest::WriteFile(Path(name), content);
    }

    Sdl3FileSystem fileSystem_;
    VraTest::TemporaryFolder folder_;
    VraTest::ScopedEnvironment environment_;
};

TEST_F(Sdl3FileSystemTest, LoadsRegularFilesOnly)
{
    Write("level.dat", "abc");
    Write("empty.dat", "");
    fs::create_directories(Path("folder"));
    Bytes bytes = {0xEE};
    ASSERT_TRUE(fileSystem_.TryLoadFile(Path("level.dat"), bytes));
    EXPECT_EQ(bytes, (Bytes{'a', 'b', 'c'}));
    ASSERT_TRUE(fileSystem_.TryLoadFile(Path("empty.dat"), bytes));
    EXPECT_TRUE(bytes.empty());

    bytes = {0xEE};
    EXPECT_FALSE(fileSystem_.TryLoadFile(Path("folder"), bytes));
    EXPECT_FALSE(fileSystem_.TryLoadFile(Path("missing.dat"), bytes));
    EXPECT_EQ(bytes, Bytes{0xEE});
}

TEST_F(Sdl3FileSystemTest, CaseInsensitiveLoadFallsBackToTheStandardLookup)
{
    Write("content/sounds/jump.wav", "RIFF");
    Bytes bytes;
    EXPECT_FALSE(fileSystem_.TryLoadFile(Path("Content/Sounds/JUMP.WAV"), bytes));
    ASSERT_TRUE(fileSystem_.TryLoadFileIgnoringCase(Path("Content/Sounds/JUMP.WAV"), bytes));
    EXPECT_EQ(bytes, (Bytes{'R', 'I', 'F', 'F'}));
}

TEST_F(Sdl3FileSystemTest, PreferencesLiveInTheUserDataFolder)
{
    environment_.Set("XDG_DATA_HOME", Path("data"));
    const std::string preferences = fileSystem_.GetPreferencesPath("Vra Studio", "Ombrix Dravlin");
    EXPECT_EQ(preferences, Path("data") + "/Vra Studio/Ombrix Dravlin/");
    EXPECT_TRUE(fs::is_directory(preferences));

    Write("blocker", "x");
    environment_.Set("XDG_DATA_HOME", Path("blocker"));
    try {
        fileSystem_.GetPreferencesPath("Vra Studio", "Ombrix Dravlin");
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "FileSystem::GetPreferencesPath");
        EXPECT_FALSE(e.GetDetail().empty());
    }
}

TEST_F(Sdl3FileSystemTest, UserFoldersComeFromTheDesktopSettings)
{
    environment_.Set("HOME", Path("home"));
    environment_.Set("XDG_CONFIG_HOME", Path("config"));
    Write("config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Tunes\"\nXDG_PICTURES_DIR=\"/srv/pictures\"\n");
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Pictures), "/srv/pictures/");
    EXPECT_EQ(fileSystem_.GetUserFolder(UserFolder::Music), Path("home") + "/Tunes/");
    EXPECT_EQ(fileSystem_.GetUserFolder(static_cast<UserFolder>(7)), Path("home") + "/Tunes/");
}

TEST_F(Sdl3FileSystemTest, CreatesNestedFoldersAndNamesThePathOnFailure)
{
    fileSystem_.CreateDirectory(Path("a/b/c"));
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    fileSystem_.CreateDirectory(Path("a/b/c"));  // existing: no error

    Write("file", "x");
    const std::string blocked = Path("file/sub");
    try {
        fileSystem_.CreateDirectory(blocked);
        FAIL();
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "FileSystem::CreateDirectory(" + blocked + ")");
        EXPECT_FALSE(e.GetDetail().empty());
    }
}

TEST_F(Sdl3FileSystemTest, BasePathIsTheProgramsFolder)
{
    const std::string base = fileSystem_.GetBasePath();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(base) / "vra_platform_tests"));
}

}  // namespace
