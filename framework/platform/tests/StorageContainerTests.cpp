#include "framework/platform/StorageContainer.h"
#include "framework/platform/StorageDevice.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/FileStream.h"
#include "runtime/IOException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/UnauthorizedAccessException.h"
#include "runtime/tests/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

using Microsoft::Xna::Framework::Storage::SearchPatternParts;
using Microsoft::Xna::Framework::Storage::StorageContainer;
using Microsoft::Xna::Framework::Storage::StorageDevice;
namespace fs = std::filesystem;

namespace {

constexpr const char* containerPathMessage = "The storage path must be relative and remain within the container.";
constexpr const char* titlePathMessage = "The storage container name must resolve within the storage root.";
constexpr const char* deletionTitleMessage =
    "titleName must be a simple name within the storage root, not an absolute path or one that escapes it.";
constexpr const char* climbingPatternMessage =
    "Search pattern cannot contain \"..\" to move up directories and can be contained only internally in "
    "file/directory names, as in \"a..b\".";

template <typename Call>
void ExpectArgumentError(Call call, const std::string& message, const std::string& paramName)
{
    try {
        call();
        ADD_FAILURE() << "expected ArgumentException: " << message << " (" << paramName << ")";
    } catch (const System::ArgumentNullException& e) {
        ADD_FAILURE() << "unexpected ArgumentNullException: " << e.what();
    } catch (const System::ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), paramName);
        EXPECT_EQ(e.getMessageProperty().rfind(message, 0), 0u) << e.getMessageProperty();
    }
}

std::vector<std::string> sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A save root in a fresh folder, with a folder beside it that no container
// may reach.
class StorageContainerTest : public ::testing::Test {
protected:
    StorageContainerTest()
    {
        fs::create_directories(Root());
        fs::create_directories(Outside());
        VraTest::WriteFile((Outside() / "secret.txt").string(), "secret");
    }

    fs::path Root() const { return folder_.Root() / "root"; }
    fs::path Outside() const { return folder_.Root() / "outside"; }
    std::string RootText() const { return Root().string(); }

    std::unique_ptr<StorageContainer> Open(const std::string& title = "Saves", int player = -1)
    {
        return std::make_unique<StorageContainer>(&device_, title, RootText(), player);
    }

    fs::path Folder() const { return Root() / "Saves" / "AllPlayers"; }
    void Write(const std::string& name, const std::string& content = "x") const
    {
        fs::create_directories((Folder() / name).parent_path());
        VraTest::WriteFile((Folder() / name).string(), content);
    }

    StorageDevice device_;

private:
    VraTest::TemporaryFolder folder_;
};

struct LayoutCase {
    const char* title;
    int player;
    const char* folder;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.title << " " << c.player;
}

class ContainerLayout : public StorageContainerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ContainerLayout, PutsEachPlayerInItsOwnFolderBelowTheTitle)
{
    const LayoutCase& c = GetParam();
    const auto container = Open(c.title, c.player);
    EXPECT_TRUE(fs::is_directory(Root() / c.folder));
    EXPECT_EQ(container->ResolvePath("f", "file"), (Root() / c.folder / "f").generic_string());
    EXPECT_EQ(container->getDisplayNameProperty(), c.title);
    EXPECT_EQ(container->getStorageDeviceProperty(), &device_);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerLayout,
    ::testing::Values(LayoutCase{"Saves", -1, "Saves/AllPlayers"}, LayoutCase{"Saves", 0, "Saves/Player1"},
        LayoutCase{"Saves", 3, "Saves/Player4"}, LayoutCase{"Game\\Slot", 1, "Game/Slot/Player2"},
        LayoutCase{"a/../Saves", -1, "Saves/AllPlayers"},
        LayoutCase{"Saves", 2147483647, "Saves/Player2147483648"}));

TEST_F(StorageContainerTest, RefusesTitlesThatDoNotNameAFolderBelowTheRoot)
{
    try {
        Open("");
        ADD_FAILURE() << "an empty title was accepted";
    } catch (const System::ArgumentNullException& e) {
        EXPECT_EQ(e.getMessageProperty(), "You must pass in a non-null title name.");
    }
    for (const char* title : {".", "x/..", "..", "../Saves", "/abs", "C:x"}) {
        ExpectArgumentError([&] { Open(title); }, titlePathMessage, "");
    }
    ExpectArgumentError([&] { Open("a|b"); }, "Illegal characters in path.", "");
    EXPECT_FALSE(fs::exists(Root() / "AllPlayers"));
    EXPECT_FALSE(fs::exists(Root().parent_path() / "AllPlayers"));
}

TEST_F(StorageContainerTest, DeleteContainerNeverRemovesThePlayerFoldersBelowTheRoot)
{
    fs::create_directories(Root() / "AllPlayers" / "kept");
    fs::create_directories(Root() / "Player1" / "kept");
    EXPECT_THROW(StorageContainer::DeleteContainer(RootText(), "", -1), System::ArgumentNullException);
    for (const char* title : {".", "x/..", "Saves/../.", ".."}) {
        ExpectArgumentError(
            [&] { StorageContainer::DeleteContainer(RootText(), title, -1); }, deletionTitleMessage, "");
        ExpectArgumentError(
            [&] { StorageContainer::DeleteContainer(RootText(), title, 0); }, deletionTitleMessage, "");
    }
    EXPECT_TRUE(fs::is_directory(Root() / "AllPlayers" / "kept"));
    EXPECT_TRUE(fs::is_directory(Root() / "Player1" / "kept"));
}

TEST_F(StorageContainerTest, DeleteContainerRemovesTheTreeButNotWhatItsLinksPointAt)
{
    StorageContainer::DeleteContainer(RootText(), "Missing", -1);
    Open();
    Write("sub/deep/a.dat");
    fs::create_directory_symlink(Outside(), Folder() / "sub" / "away");
    fs::create_symlink(Outside() / "secret.txt", Folder() / "alias.txt");
    Open("Saves", 0);

    StorageContainer::DeleteContainer(RootText(), "Saves", -1);
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_TRUE(fs::is_directory(Root() / "Saves" / "Player1"));
    EXPECT_EQ(VraTest::ReadFile((Outside() / "secret.txt").string()), "secret");
}

TEST_F(StorageContainerTest, NamesResolveInsideTheContainerWithEitherSeparator)
{
    const auto container = Open();
    Write("b.txt");
    Write("d/e.txt");
    EXPECT_TRUE(container->FileExists("a/../b.txt"));
    EXPECT_TRUE(container->FileExists("d\\e.txt"));
    EXPECT_EQ(container->ResolvePath("d\\e.txt", "file"), container->ResolvePath("d/e.txt", "file"));
    EXPECT_FALSE(container->FileExists("d"));
    EXPECT_TRUE(container->DirectoryExists("d"));
    EXPECT_FALSE(container->DirectoryExists("b.txt"));
    EXPECT_FALSE(container->FileExists("missing.txt"));
}

TEST_F(StorageContainerTest, RefusesNamesThatLeaveOrEqualTheContainer)
{
    const auto container = Open();
    for (const char* name : {"..", ".", "/etc/passwd", "\\x", "C:x", "a/../..", "../Player1/x", "../AllPlayers", "../../../outside"}) {
        SCOPED_TRACE(name);
        ExpectArgumentError([&] { container->FileExists(name); }, containerPathMessage, "file");
    }
    ExpectArgumentError([&] { container->DirectoryExists(".."); }, containerPathMessage, "directory");
    ExpectArgumentError([&] { container->CreateFile("a\x01.txt"); }, "Illegal characters in path.", "");
    EXPECT_THROW(container->FileExists(""), System::ArgumentNullException);
    EXPECT_THROW(container->FileExists("bad\xFF"), System::ArgumentException);
}

TEST_F(StorageContainerTest, FollowsAFinalLinkAndRefusesItWhenItLeadsOutside)
{
    const auto container = Open();
    Write("inside.txt");
    fs::create_symlink(Folder() / "inside.txt", Folder() / "near.txt");
    fs::create_symlink(Folder() / "near.txt", Folder() / "nearer.txt");
    fs::create_symlink(Outside() / "secret.txt", Folder() / "away.txt");
    fs::create_symlink(Outside() / "not-yet.txt", Folder() / "dangling.txt");
    fs::create_symlink(Folder() / "nearer.txt", Folder() / "chain.txt");
    fs::create_symlink("loop-b", Folder() / "loop-a");
    fs::create_symlink("loop-a", Folder() / "loop-b");
    fs::create_directory_symlink(Outside(), Folder() / "awaydir");

    EXPECT_TRUE(container->FileExists("chain.txt"));
    EXPECT_EQ(container->ResolvePath("near.txt", "file"), (Folder() / "near.txt").generic_string());
    for (const char* name : {"away.txt", "dangling.txt", "loop-a", "awaydir", "awaydir/secret.txt"}) {
        ExpectArgumentError([&] { container->FileExists(name); }, containerPathMessage, "file");
    }
    ExpectArgumentError([&] { container->CreateFile("dangling.txt"); }, containerPathMessage, "file");
    EXPECT_FALSE(fs::exists(Outside() / "not-yet.txt"));
}

TEST_F(StorageContainerTest, DeleteDirectoryRemovesOnlyEmptyDirectories)
{
    const auto container = Open();
    container->CreateDirectory("empty/inner");
    Write("full/a.txt");
    Write("file.txt");

    container->DeleteDirectory("empty/inner");
    EXPECT_FALSE(container->DirectoryExists("empty/inner"));
    try {
        container->DeleteDirectory("full");
        ADD_FAILURE() << "a non-empty directory was deleted";
    } catch (const System::IO::IOException& e) {
        EXPECT_EQ(e.getMessageProperty().rfind("Unable to delete directory '" + (Folder() / "full").string() + "': ", 0),
            0u)
            << e.getMessageProperty();
        EXPECT_TRUE(e.getInnerExceptionProperty() != nullptr);
    }
    EXPECT_THROW(container->DeleteDirectory("missing"), System::IO::DirectoryNotFoundException);
    try {
        container->DeleteDirectory("file.txt");
        ADD_FAILURE() << "a file was deleted as a directory";
    } catch (const System::IO::IOException& e) {
        EXPECT_EQ(e.getMessageProperty(), "The path names a file, not a directory.");
    }
    EXPECT_TRUE(container->FileExists("full/a.txt"));
}

TEST_F(StorageContainerTest, OpensFilesWithTheAccessTheModeImplies)
{
    const auto container = Open();
    {
        const auto created = container->CreateFile("save.dat");
        const std::uint8_t bytes[] = {1, 2, 3};
        created->Write(bytes, 0, 3);
    }
    const auto appended = container->OpenFile("save.dat", System::IO::FileMode::Append);
    EXPECT_TRUE(appended->getCanWriteProperty());
    EXPECT_FALSE(appended->getCanReadProperty());
    appended->Close();
    const auto opened = container->OpenFile("save.dat", System::IO::FileMode::Open);
    EXPECT_TRUE(opened->getCanReadProperty());
    EXPECT_TRUE(opened->getCanWriteProperty());
    EXPECT_EQ(opened->getLengthProperty(), 3);
    opened->Close();
    container->DeleteFile("save.dat");
    container->DeleteFile("save.dat");
    EXPECT_FALSE(container->FileExists("save.dat"));
}

struct SplitCase {
    const char* pattern;
    bool valid;
    bool hasDirectory;
    const char* directory;
    const char* namePattern;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << '"' << c.pattern << '"';
}

class SearchPatternSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SearchPatternSplit, SeparatesTheFolderFromTheNamePattern)
{
    const SplitCase& c = GetParam();
    const SearchPatternParts parts = StorageContainer::SplitSearchPattern(c.pattern);
    EXPECT_EQ(parts.valid, c.valid);
    EXPECT_EQ(parts.hasDirectory, c.hasDirectory);
    EXPECT_EQ(parts.directory, c.directory);
    EXPECT_EQ(parts.pattern, c.namePattern);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchPatternSplit,
    ::testing::Values(SplitCase{"", false, false, "", ""}, SplitCase{" \t\xC2\xA0\xC2\x85", false, false, "", ""},
        SplitCase{"*.dat \n", true, false, "", "*.dat"}, SplitCase{".", true, false, "", "*"},
        SplitCase{"./", true, false, "", "*"}, SplitCase{"././a*", true, false, "", "a*"},
        SplitCase{"saves\\*.dat", true, true, "saves", "*.dat"}, SplitCase{"saves/", true, true, "saves", "*"},
        SplitCase{"/x", true, true, "", "x"}, SplitCase{"a..b", true, false, "", "a..b"},
        SplitCase{"x/y/z?", true, true, "x/y", "z?"}));

TEST(SearchPatternSplitErrors, RefusesClimbingAndIllegalCharacters)
{
    for (const char* pattern : {"..", "../x", "a/..\\b", "x/..", "ok/a..b/.."}) {
        ExpectArgumentError([&] { StorageContainer::SplitSearchPattern(pattern); }, climbingPatternMessage, "");
    }
    ExpectArgumentError([] { StorageContainer::SplitSearchPattern("a<b"); }, "Illegal characters in path.", "");
}

TEST_F(StorageContainerTest, ListsMatchingEntriesRelativeToTheContainer)
{
    const auto container = Open();
    for (const char* name : {"a.txt", "b.TXT", "noext", "\xC3\xA9.txt", "saves/s1.dat", "saves/s2.dat", "a..b"}) {
        Write(name);
    }
    fs::create_directories(Folder() / "saves" / "old");

    using Names = std::vector<std::string>;
    EXPECT_EQ(sorted(container->GetFileNames()), (Names{"a..b", "a.txt", "b.TXT", "noext", "\xC3\xA9.txt"}));
    EXPECT_EQ(container->GetDirectoryNames(), Names{"saves"});
    EXPECT_EQ(sorted(container->GetFileNames("saves/*.dat")), (Names{"saves/s1.dat", "saves/s2.dat"}));
    EXPECT_EQ(sorted(container->GetFileNames("saves/")), (Names{"saves/s1.dat", "saves/s2.dat"}));
    EXPECT_EQ(container->GetDirectoryNames("./saves/*"), Names{"saves/old"});
    EXPECT_EQ(sorted(container->GetFileNames(".")), sorted(container->GetFileNames("*")));
    EXPECT_EQ(container->GetFileNames("*.TXT"), Names{"b.TXT"});
    EXPECT_EQ(container->GetFileNames("?.txt"), Names{"a.txt"});
    EXPECT_EQ(sorted(container->GetFileNames("??.txt")), Names{"\xC3\xA9.txt"});
    EXPECT_EQ(sorted(container->GetFileNames("*.*")), (Names{"a..b", "a.txt", "b.TXT", "\xC3\xA9.txt"}));
    EXPECT_EQ(container->GetFileNames("a..b"), Names{"a..b"});
    EXPECT_TRUE(container->GetFileNames("").empty());
    EXPECT_TRUE(container->GetFileNames("   ").empty());
    ExpectArgumentError([&] { container->GetFileNames("/x"); }, containerPathMessage, "searchPattern");
    ExpectArgumentError([&] { container->GetFileNames("saves/.."); }, climbingPatternMessage, "");
}

TEST_F(StorageContainerTest, DisposingRaisesOnceAndThenRefusesOperations)
{
    auto container = Open();
    int raised = 0;
    System::Object* sender = nullptr;
    container->Disposing.Add([&](System::Object* s, const System::EventArgs&) {
        ++raised;
        sender = s;
    });
    container->Dispose();
    container->Dispose();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sender, container.get());
    EXPECT_TRUE(container->getIsDisposedProperty());
    try {
        container->getDisplayNameProperty();
        ADD_FAILURE() << "a disposed container answered";
    } catch (const System::ObjectDisposedException& e) {
        EXPECT_EQ(e.getObjectNameProperty(), "StorageContainer");
    }
    EXPECT_THROW(container->FileExists("a"), System::ObjectDisposedException);
    EXPECT_THROW(container->GetFileNames(""), System::ObjectDisposedException);
    EXPECT_TRUE(fs::is_directory(Folder()));

    auto undisposed = Open();
    undisposed->Disposing.Add([&](System::Object*, const System::EventArgs&) { ++raised; });
    undisposed.reset();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(container->GetTypeName(), "Microsoft.Xna.Framework.Storage.StorageContainer");
}

// --- Saves ------------------------------------------------------------------

using System::IO::FileAccess;
using System::IO::FileMode;
using System::IO::FileShare;

void writeSaveText(System::IO::Stream& stream, const std::string& text)
{
    stream.Write(reinterpret_cast<const std::uint8_t*>(text.data()), 0, static_cast<int>(text.size()));
}

std::string readSaveText(System::IO::Stream& stream)
{
    std::string text(64, '\0');
    const int read = stream.Read(reinterpret_cast<std::uint8_t*>(text.data()), 0, static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(read));
    return text;
}

bool anyTemporaryIn(const fs::path& folder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") {
            return true;
        }
    }
    return false;
}

// Makes writes past a size fail with EFBIG instead of killing the process.
class SaveWriteLimit {
public:
    explicit SaveWriteLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    SaveWriteLimit(const SaveWriteLimit&) = delete;
    SaveWriteLimit& operator=(const SaveWriteLimit&) = delete;
    ~SaveWriteLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_ {};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(StorageContainerTest, SaveReplacesTheOldOneOnlyWhenClosed)
{
    Write("save.dat", "old save");
    const auto container = Open();
    const auto writer = container->CreateFile("save.dat");
    writeSaveText(*writer, "new");
    writer->Flush();
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "old save");
    const auto reader = container->OpenFile("save.dat", FileMode::Open, FileAccess::Read);
    EXPECT_TRUE(container->FileExists("save.dat"));
    EXPECT_EQ(container->GetFileNames(), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(container->GetFileNames("*"), std::vector<std::string>{"save.dat"});

    writer->Close();
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "new");
    EXPECT_EQ(readSaveText(*reader), "old save");
    EXPECT_FALSE(anyTemporaryIn(Folder()));
}

struct SaveModeCase {
    const char* name;
    FileMode mode;
    const char* before;  // null: no save yet
    const char* after;
};

class SaveModes : public StorageContainerTest, public ::testing::WithParamInterface<SaveModeCase> {};

TEST_P(SaveModes, WriteTheSaveWholeOnClose)
{
    const SaveModeCase& c = GetParam();
    if (c.before != nullptr) {
        Write("save.dat", c.before);
    }
    const auto container = Open();
    const auto writer = container->OpenFile("save.dat", c.mode, FileAccess::ReadWrite);
    writeSaveText(*writer, "NEW");
    writer->Flush();
    EXPECT_EQ(fs::exists(Folder() / "save.dat"), c.before != nullptr);
    if (c.before != nullptr) {
        EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), c.before);
    }
    writer->Close();
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), c.after);
    EXPECT_FALSE(anyTemporaryIn(Folder()));
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveModes,
    ::testing::Values(SaveModeCase{"Create", FileMode::Create, "old save", "NEW"},
        SaveModeCase{"CreateNew", FileMode::CreateNew, nullptr, "NEW"},
        SaveModeCase{"Truncate", FileMode::Truncate, "old save", "NEW"},
        SaveModeCase{"OpenKeepsTheRest", FileMode::Open, "old save", "NEW save"},
        SaveModeCase{"OpenOrCreateKeepsTheRest", FileMode::OpenOrCreate, "old save", "NEW save"},
        SaveModeCase{"OpenOrCreateWithoutSave", FileMode::OpenOrCreate, nullptr, "NEW"}),
    [](const ::testing::TestParamInfo<SaveModeCase>& info) { return std::string(info.param.name); });

TEST_F(StorageContainerTest, RefusedSaveLeavesNoTemporary)
{
    Write("save.dat", "old");
    fs::create_directories(Folder() / "folder");
    const auto container = Open();
    EXPECT_THROW(container->OpenFile("none.dat", FileMode::Open), System::IO::FileNotFoundException);
    EXPECT_THROW(container->OpenFile("none.dat", FileMode::Truncate), System::IO::FileNotFoundException);
    EXPECT_THROW(container->OpenFile("save.dat", FileMode::CreateNew), System::IO::IOException);
    EXPECT_THROW(container->CreateFile("folder"), System::UnauthorizedAccessException);
    EXPECT_THROW(container->CreateFile("missing/save.dat"), System::IO::DirectoryNotFoundException);
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "old");
    EXPECT_FALSE(anyTemporaryIn(Folder()));
}

TEST_F(StorageContainerTest, FailedWriteKeepsTheOldSaveAndRemovesTheTemporary)
{
    Write("save.dat", "old");
    const auto container = Open();
    const std::vector<std::uint8_t> block(1 << 20, 'x');
    for (const bool closedByCaller : {true, false}) {
        auto writer = container->CreateFile("save.dat");
        {
            const SaveWriteLimit limit(64 * 1024);
            EXPECT_THROW(writer->Write(block.data(), 0, static_cast<int>(block.size())), System::IO::IOException);
        }
        if (closedByCaller) {
            EXPECT_THROW(writer->Close(), System::IO::IOException);
        }
        writer.reset();
        EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "old") << closedByCaller;
        EXPECT_FALSE(anyTemporaryIn(Folder())) << closedByCaller;
    }
}

TEST_F(StorageContainerTest, WriterLeftByAnExceptionKeepsTheOldSave)
{
    Write("save.dat", "old");
    const auto container = Open();
    try {
        const auto writer = container->CreateFile("save.dat");
        writeSaveText(*writer, "half");
        throw std::runtime_error("the game failed while saving");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "old");
    EXPECT_FALSE(anyTemporaryIn(Folder()));
    {
        const auto writer = container->CreateFile("save.dat");
        writeSaveText(*writer, "whole");
    }
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "whole");
}

TEST_F(StorageContainerTest, SecondWriterOfASaveIsRefusedUntilTheFirstCloses)
{
    const auto container = Open();
    const auto first = container->CreateFile("save.dat");
    writeSaveText(*first, "first");
    const std::string expected = "Failed to open file '" + container->ResolvePath("save.dat", "file")
        + "': The process cannot access the file because it is being used by another process.";
    for (const FileMode mode : {FileMode::Create, FileMode::OpenOrCreate}) {
        try {
            container->OpenFile("save.dat", mode, FileAccess::ReadWrite, FileShare::Read | FileShare::Write);
            ADD_FAILURE() << "a second writer was admitted";
        } catch (const System::IO::IOException& e) {
            EXPECT_EQ(e.getMessageProperty(), expected);
            EXPECT_EQ(e.getHResultProperty(), System::IO::FileStream::SharingViolationHResult);
        }
    }
    first->Close();
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "first");
    EXPECT_NO_THROW(container->CreateFile("save.dat")->Close());
}

TEST_F(StorageContainerTest, TemporaryLeftByACrashIsHiddenAndCleanedUp)
{
    Write("save.dat", "old");
    Write("save.dat.tmp", "half-written garbage");
    const auto container = Open();
    EXPECT_EQ(container->GetFileNames(), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(container->GetFileNames("*.tmp").empty());
    EXPECT_FALSE(container->FileExists("save.dat.tmp"));
    {
        const auto writer = container->CreateFile("save.dat");
        writeSaveText(*writer, "new");
    }
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "new");

    Write("save.dat.tmp", "garbage again");
    container->DeleteFile("save.dat");
    EXPECT_FALSE(fs::exists(Folder() / "save.dat"));
    EXPECT_FALSE(anyTemporaryIn(Folder()));
}

TEST_F(StorageContainerTest, DeletingASaveBeingWrittenKeepsTheWritersTemporary)
{
    Write("save.dat", "old");
    const auto container = Open();
    const auto writer = container->CreateFile("save.dat");
    writeSaveText(*writer, "new");
    container->DeleteFile("save.dat");
    EXPECT_FALSE(container->FileExists("save.dat"));
    writer->Close();
    EXPECT_EQ(VraTest::ReadFile((Folder() / "save.dat").string()), "new");
}

TEST_F(StorageContainerTest, NamesOfUnfinishedSavesAreRefused)
{
    const auto container = Open();
    const std::string message = "Names ending in \".tmp\" are kept for saves being written.";
    ExpectArgumentError([&] { container->CreateFile("save.dat.tmp"); }, message, "file");
    ExpectArgumentError([&] { container->OpenFile("a/b.tmp", FileMode::OpenOrCreate, FileAccess::Read); }, message,
        "file");
    ExpectArgumentError([&] { container->DeleteFile("save.dat.tmp"); }, message, "file");
}

}  // namespace
