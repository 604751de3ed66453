#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/File.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/UnauthorizedAccessException.h"
#include "runtime/tests/FileTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace System;
using namespace System::IO;
using namespace VraTest;

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
        std::filesystem::create_directory(folder.Root() / "dir");
        WriteFile(Path("file"), "old");
        WriteFile(Path("other"), "new");
    }

    std::string Path(const std::string& name) const { return folder.Path(name); }

    VraTest::ScopedAppContext appContext_;
    TemporaryFolder folder;
};

// --- Existence and deletion -------------------------------------------------

TEST_F(FileTest, ExistsOnlyForRegularFilesAndNeverThrows)
{
    std::filesystem::create_symlink(Path("file"), Path("link"));
    std::filesystem::create_symlink(Path("gone"), Path("dangling"));
    const std::vector<std::pair<std::string, bool>> cases = {
        {Path("file"), true},
        {Path("link"), true},
        {Path("dir"), false},
        {Path("missing"), false},
        {Path("dangling"), false},
        {Path("file") + "/x", false},
        {"", false},
        {Path("file") + std::string("\0", 1), false},
        {Path("bad\xFF"), false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(File::Exists(path), expected) << ::testing::PrintToString(path);
    }
}

TEST_F(FileTest, DeleteRemovesTheFileAndIgnoresAMissingOne)
{
    File::Delete(Path("file"));
    EXPECT_FALSE(std::filesystem::exists(Path("file")));
    EXPECT_NO_THROW(File::Delete(Path("file")));
}

TEST_F(FileTest, DeleteFailuresNameThePath)
{
    const std::string inMissingFolder = Path("missing/f");
    const std::string belowFile = Path("file/f");
    const std::string directory = Path("dir");
    ExpectFailure([&] { File::Delete(inMissingFolder); }, DirectoryNotFoundCode,
        "Could not find a part of the path '" + inMissingFolder + "'.");
    ExpectFailure([&] { File::Delete(belowFile); }, DirectoryNotFoundCode,
        "Could not find a part of the path '" + belowFile + "'.");
    ExpectFailure([&] { File::Delete(directory); }, AccessDeniedCode, "Access to the path '" + directory + "' is denied.");
    ExpectFailure([&] { File::Delete(""); }, ArgumentErrorCode, "Path cannot be the empty string. (Parameter 'path')");
    ExpectFailure([&] { File::Delete(std::string("f\0", 2)); }, ArgumentErrorCode,
        "Null character in path. (Parameter 'path')");
    EXPECT_THROW(File::Delete(Path("bad\xFF")), std::filesystem::filesystem_error);
    EXPECT_TRUE(std::filesystem::is_directory(directory));
}

TEST_F(FileTest, DeleteInAWriteProtectedFolderIsDenied)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "the superuser may delete anywhere";
    }
    const std::string path = Path("dir/f");
    WriteFile(path, "x");
    std::filesystem::permissions(Path("dir"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExpectFailure([&] { File::Delete(path); }, AccessDeniedCode, "Access to the path '" + path + "' is denied.");
    EXPECT_EQ(ReadFile(path), "x");
}

// --- Move, Copy and ReplaceEXT ---------------------------------------------

using Transfer = std::function<void(const std::string&, const std::string&)>;

struct TransferOperation {
    const char* name;
    Transfer run;
};

const std::vector<TransferOperation>& TransferOperations()
{
    static const std::vector<TransferOperation> operations = {
        {"Move", [](const std::string& s, const std::string& d) { File::Move(s, d); }},
        {"Copy", [](const std::string& s, const std::string& d) { File::Copy(s, d, true); }},
        {"ReplaceEXT", [](const std::string& s, const std::string& d) { File::ReplaceEXT(s, d); }},
    };
    return operations;
}

TEST_F(FileTest, TransfersCheckTheirPathsTheSameWay)
{
    const std::string nul("x\0", 2);
    struct Case {
        std::string source;
        std::string destination;
        int hresult;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "", ArgumentErrorCode, "Path cannot be the empty string. (Parameter 'sourceFileName')"},
        {Path("file"), "", ArgumentErrorCode, "Path cannot be the empty string. (Parameter 'destFileName')"},
        {Path("file"), Path(nul), ArgumentErrorCode, "Null character in path. (Parameter 'destFileName')"},
        {Path("missing"), Path("new"), FileNotFoundCode, "Could not find file '" + Path("missing") + "'."},
        {Path("dir"), Path("new"), FileNotFoundCode, "Could not find file '" + Path("dir") + "'."},
        {Path(nul), Path("new"), FileNotFoundCode, "Could not find file '" + Path(nul) + "'."},
        {Path("bad\xFF"), Path("new"), FileNotFoundCode, "Could not find file '" + Path("bad\xFF") + "'."},
    };
    for (const TransferOperation& operation : TransferOperations()) {
        SCOPED_TRACE(operation.name);
        for (const Case& c : cases) {
            ExpectFailure([&] { operation.run(c.source, c.destination); }, c.hresult, c.message);
        }
        EXPECT_THROW(operation.run(Path("file"), Path("bad\xFF")), std::filesystem::filesystem_error);
        EXPECT_EQ(ReadFile(Path("file")), "old");
        EXPECT_FALSE(std::filesystem::exists(Path("new")));
    }
}

TEST_F(FileTest, MoveRefusesToReplaceAFile)
{
    ExpectFailure([&] { File::Move(Path("other"), Path("file")); }, IoErrorCode,
        "Cannot create '" + Path("file") + "' because a file or directory with the same name already exists.");
    EXPECT_EQ(ReadFile(Path("file")), "old");
    EXPECT_EQ(ReadFile(Path("other")), "new");

    File::Move(Path("other"), Path("moved"));
    EXPECT_FALSE(std::filesystem::exists(Path("other")));
    EXPECT_EQ(ReadFile(Path("moved")), "new");
}

TEST_F(FileTest, MoveIntoAMissingFolderReportsTheRename)
{
    ExpectIoFailureStartingWith([&] { File::Move(Path("file"), Path("missing/f")); },
        "Failed to move file '" + Path("file") + "' to '" + Path("missing/f") + "': ");
    EXPECT_EQ(ReadFile(Path("file")), "old");
}

TEST_F(FileTest, CopyOverwritesOnlyWhenAsked)
{
    ExpectIoFailureStartingWith([&] { File::Copy(Path("other"), Path("file"), false); },
        "Failed to copy file '" + Path("other") + "' to '" + Path("file") + "': ");
    EXPECT_EQ(ReadFile(Path("file")), "old");

    File::Copy(Path("other"), Path("file"), true);
    EXPECT_EQ(ReadFile(Path("file")), "new");
    File::Copy(Path("other"), Path("copy"), false);
    EXPECT_EQ(ReadFile(Path("copy")), "new");
    EXPECT_EQ(ReadFile(Path("other")), "new");
}

TEST_F(FileTest, ReplaceEXTPutsTheSourceInTheDestinationsPlace)
{
    File::ReplaceEXT(Path("other"), Path("file"));
    EXPECT_FALSE(std::filesystem::exists(Path("other")));
    EXPECT_EQ(ReadFile(Path("file")), "new");

    File::ReplaceEXT(Path("file"), Path("fresh"));
    EXPECT_EQ(ReadFile(Path("fresh")), "new");
}

TEST_F(FileTest, ReplaceEXTOverAFolderFailsAndKeepsBoth)
{
    WriteFile(Path("dir/inside"), "i");
    ExpectIoFailureStartingWith([&] { File::ReplaceEXT(Path("file"), Path("dir")); },
        "Failed to replace file '" + Path("dir") + "' with '" + Path("file") + "': ");
    EXPECT_EQ(ReadFile(Path("file")), "old");
    EXPECT_EQ(ReadFile(Path("dir/inside")), "i");
}

// --- Whole-file reading and writing -------------------------------------------

TEST_F(FileTest, BytesRoundTripUnchanged)
{
    const std::vector<std::uint8_t> bytes = {'a', '\r', '\n', 0, 0xFF, '\n', '\r', 0xEF, 0xBB, 0xBF};
    File::WriteAllBytes(Path("bytes"), bytes);
    EXPECT_EQ(File::ReadAllBytes(Path("bytes")), bytes);
    File::WriteAllBytes(Path("bytes"), {});
    EXPECT_TRUE(File::ReadAllBytes(Path("bytes")).empty());
}

TEST_F(FileTest, TextIsStoredAsItsBytes)
{
    const std::string text("\xEF\xBB\xBFline\r\nnul\0end", 17);
    File::WriteAllText(Path("text"), text);
    EXPECT_EQ(ReadFile(Path("text")), text);
    EXPECT_EQ(File::ReadAllText(Path("text")), text);
    File::WriteAllText(Path("text"), "");
    EXPECT_EQ(File::ReadAllText(Path("text")), "");
}

TEST_F(FileTest, AppendCreatesThenConcatenates)
{
    File::AppendAllText(Path("log"), "one");
    File::AppendAllText(Path("log"), "two");
    EXPECT_EQ(File::ReadAllText(Path("log")), "onetwo");
}

TEST_F(FileTest, ReadAllLinesSplitsAtLineFeeds)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const auto& [content, lines] : cases) {
        WriteFile(Path("lines"), content);
        EXPECT_EQ(File::ReadAllLines(Path("lines")), lines) << ::testing::PrintToString(content);
    }
}

TEST_F(FileTest, WrittenLinesReadBack)
{
    File::WriteAllLines(Path("lines"), {"a", "b"});
    EXPECT_EQ(File::ReadAllText(Path("lines")), "a\nb\n");
    EXPECT_EQ(File::ReadAllLines(Path("lines")), (std::vector<std::string>{"a", "b"}));
    File::WriteAllLines(Path("lines"), {});
    EXPECT_EQ(ReadFile(Path("lines")), "");
}

TEST_F(FileTest, ReadingWhatIsNotAFileIsNotFound)
{
    using Reader = std::function<void(const std::string&)>;
    const std::vector<Reader> readers = {
        [](const std::string& p) { File::ReadAllBytes(p); },
        [](const std::string& p) { File::ReadAllText(p); },
        [](const std::string& p) { File::ReadAllLines(p); },
    };
    for (const Reader& read : readers) {
        for (const std::string& path : {Path("missing"), Path("dir"), std::string()}) {
            try {
                read(path);
                ADD_FAILURE() << "read " << path;
            } catch (const FileNotFoundException& e) {
                EXPECT_EQ(e.getMessageProperty(), "Unable to find the specified file.");
                EXPECT_EQ(e.getFileNameProperty(), path);
            }
        }
    }
}

TEST_F(FileTest, UnreadableFileFailsToOpen)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "the superuser may read any file";
    }
    std::filesystem::permissions(Path("file"), std::filesystem::perms::owner_write);
    ExpectFailure([&] { File::ReadAllBytes(Path("file")); }, IoErrorCode, "Failed to open file: " + Path("file"));
    ExpectFailure([&] { File::ReadAllLines(Path("file")); }, IoErrorCode, "Failed to open file: " + Path("file"));
}

TEST_F(FileTest, WritersRefuseBadPathsBeforeOpening)
{
    using Writer = std::function<void(const std::string&)>;
    struct WriterCase {
        const char* name;
        Writer write;
        const char* openFailure;
    };
    const std::vector<WriterCase> writers = {
        {"WriteAllBytes", [](const std::string& p) { File::WriteAllBytes(p, {1}); },
            "Failed to open file for writing: "},
        {"WriteAllText", [](const std::string& p) { File::WriteAllText(p, "t"); }, "Failed to open file for writing: "},
        {"WriteAllLines", [](const std::string& p) { File::WriteAllLines(p, {"l"}); },
            "Failed to open file for writing: "},
        {"AppendAllText", [](const std::string& p) { File::AppendAllText(p, "t"); },
            "Failed to open file for appending: "},
    };
    for (const WriterCase& writer : writers) {
        SCOPED_TRACE(writer.name);
        ExpectFailure([&] { writer.write(Path(std::string("f\0", 2))); }, ArgumentErrorCode,
            "Null character in path. (Parameter 'path')");
        EXPECT_THROW(writer.write(Path("bad\xFF")), std::filesystem::filesystem_error);
        for (const std::string& path : {Path("dir"), Path("missing/f"), std::string()}) {
            ExpectFailure([&] { writer.write(path); }, IoErrorCode, writer.openFailure + path);
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(Path("dir")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), {}), 3);
}

TEST_F(FileTest, WriteFailuresAfterOpeningAreReported)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::vector<std::function<void()>> writes = {
        [] { File::WriteAllBytes("/dev/full", {1, 2, 3}); },
        [] { File::WriteAllBytes("/dev/full", std::vector<std::uint8_t>(1 << 20, 1)); },
        [] { File::WriteAllText("/dev/full", "t"); },
        [] { File::WriteAllLines("/dev/full", {"a"}); },
        [] { File::AppendAllText("/dev/full", "t"); },
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        try {
            writes[i]();
            ADD_FAILURE() << "write " << i << " passed";
        } catch (const IOException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Failed to write file: /dev/full: No space left on device");
        }
    }
}

TEST_F(FileTest, BytesThatCannotBeReadAreAnError)
{
    // Kernel attribute files claim a page-sized length but hold a short text.
    const std::string path = "/sys/kernel/mm/transparent_hugepage/enabled";
    if (!File::Exists(path) || std::filesystem::file_size(path) <= ReadFile(path).size()) {
        GTEST_SKIP() << "no file here whose length exceeds its content";
    }
    ExpectIoFailureStartingWith([&] { File::ReadAllBytes(path); }, "Failed to read file: " + path + ": ");
}

TEST_F(FileTest, CreateAndOpenReadHandOutStreams)
{
    FileStream created = File::Create(Path("file"));
    EXPECT_TRUE(created.getCanReadProperty());
    EXPECT_TRUE(created.getCanWriteProperty());
    EXPECT_EQ(created.getLengthProperty(), 0);
    created.WriteByte('z');
    created.Close();

    FileStream opened = File::OpenRead(Path("file"));
    EXPECT_FALSE(opened.getCanWriteProperty());
    EXPECT_EQ(opened.ReadByte(), 'z');
    EXPECT_THROW(File::OpenRead(Path("missing")), FileNotFoundException);
}

}  // namespace
