#include "runtime/AppContext.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/FileStream.h"
#include "runtime/IOException.h"
#include "runtime/NativePath.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/PathTooLongException.h"
#include "runtime/UnauthorizedAccessException.h"
#include "runtime/tests/FileTestSupport.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace System;
using namespace System::IO;
using namespace VraTest;

namespace {

std::vector<std::uint8_t> utf8Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string ReadAll(FileStream& stream, int count)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(count));
    const int read = stream.Read(buffer.data(), 0, count);
    return std::string(buffer.begin(), buffer.begin() + read);
}

void WriteText(FileStream& stream, const std::string& text)
{
    const std::vector<std::uint8_t> bytes = utf8Bytes(text);
    stream.Write(bytes.data(), 0, static_cast<int>(bytes.size()));
}

class FileStreamTest : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false); }

    VraTest::ScopedAppContext appContext_;
    TemporaryFolder folder;
};

// --- Argument checks -------------------------------------------------------

struct FileStreamArgumentCase {
    const char* name;
    std::string path;
    int mode;
    int access;
    int share;
    int hresult;
    const char* paramName;
    const char* message;
};

class FileStreamArguments : public FileStreamTest, public ::testing::WithParamInterface<FileStreamArgumentCase> {};

TEST_P(FileStreamArguments, AreRefusedBeforeTheFileSystemIsTouched)
{
    const FileStreamArgumentCase& c = GetParam();
    const std::string path = c.path.empty() ? c.path : folder.Path(c.path);
    try {
        FileStream stream(path, static_cast<FileMode>(c.mode), static_cast<FileAccess>(c.access),
            static_cast<FileShare>(c.share));
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getHResultProperty(), c.hresult);
        EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        EXPECT_EQ(e.getMessageProperty(), std::string(c.message) + " (Parameter '" + c.paramName + "')");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

INSTANTIATE_TEST_SUITE_P(Open, FileStreamArguments,
    ::testing::Values(
        FileStreamArgumentCase{"EmptyPath", "", 3, 3, 1, ArgumentErrorCode, "path", "The path is empty."},
        FileStreamArgumentCase{"EmptyPathComesFirst", "", 0, 0, 8, ArgumentErrorCode, "path", "The path is empty."},
        FileStreamArgumentCase{"ModeZero", "f", 0, 3, 1, ArgumentOutOfRangeCode, "mode", "Invalid file mode."},
        FileStreamArgumentCase{"ModeSeven", "f", 7, 0, 1, ArgumentOutOfRangeCode, "mode", "Invalid file mode."},
        FileStreamArgumentCase{"AccessZero", "f", 2, 0, 8, ArgumentOutOfRangeCode, "access", "Invalid file access."},
        FileStreamArgumentCase{"AccessFour", "f", 2, 4, 1, ArgumentOutOfRangeCode, "access", "Invalid file access."},
        FileStreamArgumentCase{"ShareEight", "f", 2, 3, 8, ArgumentOutOfRangeCode, "share", "Invalid file sharing flags."},
        FileStreamArgumentCase{"ShareThirtyTwo", "f", 2, 3, 33, ArgumentOutOfRangeCode, "share", "Invalid file sharing flags."},
        FileStreamArgumentCase{"AppendWithReadWrite", "f", 6, 3, 1, ArgumentErrorCode, "access",
            "FileMode.Append is invalid with FileAccess.Read."},
        FileStreamArgumentCase{"AppendWithRead", "f", 6, 1, 1, ArgumentErrorCode, "access",
            "FileMode.Append is invalid with FileAccess.Read."},
        FileStreamArgumentCase{"CreateWithRead", "f", 2, 1, 1, ArgumentErrorCode, "access",
            "Combining FileMode and FileAccess values is invalid: this FileMode requires FileAccess.Write."},
        FileStreamArgumentCase{"CreateNewWithRead", "f", 1, 1, 1, ArgumentErrorCode, "access",
            "Combining FileMode and FileAccess values is invalid: this FileMode requires FileAccess.Write."},
        FileStreamArgumentCase{"TruncateWithRead", "f", 5, 1, 1, ArgumentErrorCode, "access",
            "Combining FileMode and FileAccess values is invalid: this FileMode requires FileAccess.Write."},
        FileStreamArgumentCase{"NulInPath", std::string("a\0b", 3), 2, 3, 1, ArgumentErrorCode, "path",
            "The path contains a null character."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStreamTest, AllValidShareFlagsAreAccepted)
{
    const FileShare all = FileShare::Read | FileShare::Write | FileShare::Delete | FileShare::Inheritable;
    for (const FileShare share : {FileShare::None, FileShare::Inheritable, all}) {
        FileStream stream(folder.Path("f"), FileMode::Create, FileAccess::Write, share);
        EXPECT_TRUE(stream.getCanWriteProperty());
    }
}

TEST_F(FileStreamTest, MalformedUtf8PathFailsBeforeAnythingIsCreated)
{
    try {
        FileStream stream(folder.Path("bad\xC3"), FileMode::Create);
        FAIL() << "expected a throw";
    } catch (const std::filesystem::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::illegal_byte_sequence);
        EXPECT_NE(std::string(e.what()).find("Cannot convert character sequence"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

// --- Opening failures ------------------------------------------------------

struct OpenFailure {
    const char* name;
    const char* path;  // below the test folder; holds "dir/" and "file"
    FileMode mode;
    int hresult;
    const char* messageFormat;  // %s stands for the full path
};

class FileStreamOpenFailures : public FileStreamTest, public ::testing::WithParamInterface<OpenFailure> {
protected:
    void SetUp() override
    {
        FileStreamTest::SetUp();
        std::filesystem::create_directory(folder.Root() / "dir");
        WriteFile(folder.Path("file"), "content");
        ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    }
};

TEST_P(FileStreamOpenFailures, RaiseTheirOwnExceptionAndLeaveFilesAlone)
{
    const OpenFailure& c = GetParam();
    const std::string path = folder.Path(c.path);
    std::string expected = c.messageFormat;
    if (const auto at = expected.find("%s"); at != std::string::npos) {
        expected.replace(at, 2, path);
    }
    try {
        const FileMode mode = c.mode;
        FileStream stream(path, mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite);
        FAIL() << "expected a throw";
    } catch (const Exception& e) {
        EXPECT_EQ(e.getHResultProperty(), c.hresult);
        EXPECT_EQ(e.getMessageProperty(), expected);
        if (const auto* notFound = dynamic_cast<const FileNotFoundException*>(&e)) {
            EXPECT_EQ(notFound->getFileNameProperty(), path);
        }
    }
    EXPECT_EQ(ReadFile(folder.Path("file")), "content");
    EXPECT_FALSE(std::filesystem::exists(folder.Root() / "missing"));
}

const char* const notFoundText = "Unable to find the specified file.";
const char* const partMissingText = "Could not find a part of the path '%s'.";
const char* const deniedText = "Access to the path '%s' is denied.";
const char* const existsText = "Cannot create '%s' because a file or directory with the same name already exists.";

INSTANTIATE_TEST_SUITE_P(Open, FileStreamOpenFailures,
    ::testing::Values(OpenFailure{"OpenMissingFile", "missing", FileMode::Open, FileNotFoundCode, notFoundText},
        OpenFailure{"TruncateMissingFile", "missing", FileMode::Truncate, FileNotFoundCode, notFoundText},
        OpenFailure{"OpenInMissingFolder", "missing/f", FileMode::Open, DirectoryNotFoundCode, partMissingText},
        OpenFailure{"CreateInMissingFolder", "missing/f", FileMode::Create, DirectoryNotFoundCode, partMissingText},
        OpenFailure{"OpenBelowAFile", "file/f", FileMode::Open, DirectoryNotFoundCode, partMissingText},
        OpenFailure{"CreateBelowAFile", "file/f", FileMode::Create, DirectoryNotFoundCode, partMissingText},
        OpenFailure{"OpenDirectory", "dir", FileMode::Open, AccessDeniedCode, deniedText},
        OpenFailure{"OpenDirectoryWithSlash", "dir/", FileMode::Open, AccessDeniedCode, deniedText},
        OpenFailure{"CreateOnDirectory", "dir", FileMode::Create, AccessDeniedCode, deniedText},
        OpenFailure{"OpenOrCreateOnDirectory", "dir", FileMode::OpenOrCreate, AccessDeniedCode, deniedText},
        OpenFailure{"AppendOnDirectory", "dir", FileMode::Append, AccessDeniedCode, deniedText},
        OpenFailure{"TruncateDirectory", "dir", FileMode::Truncate, AccessDeniedCode, deniedText},
        OpenFailure{"CreateNewOnDirectory", "dir", FileMode::CreateNew, IoErrorCode, existsText},
        OpenFailure{"CreateNewOnFile", "file", FileMode::CreateNew, IoErrorCode, existsText},
        // Only regular files count as present for Open; a pipe is not waited on.
        OpenFailure{"OpenPipe", "fifo", FileMode::Open, FileNotFoundCode, notFoundText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStreamTest, BareMissingFileNameIsNotFoundInTheCurrentFolder)
{
    const std::string name = "vra-missing-" + folder.Root().filename().string();
    try {
        FileStream stream(name, FileMode::Open);
        FAIL() << "expected a throw";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.getFileNameProperty(), name);
    }
}

TEST_F(FileStreamTest, OverlongNameIsPathTooLong)
{
    EXPECT_THROW(FileStream(folder.Path(std::string(300, 'n')), FileMode::Create), PathTooLongException);
}

TEST_F(FileStreamTest, ReadWriteOnReadOnlyFileIsDenied)
{
    if (RunningAsRoot()) {
        GTEST_SKIP() << "the superuser may write any file";
    }
    const std::string path = folder.Path("locked");
    WriteFile(path, "x");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    try {
        FileStream stream(path);
        FAIL() << "expected a throw";
    } catch (const UnauthorizedAccessException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Access to the path '" + path + "' is denied.");
    }
    FileStream reader(path, FileMode::Open, FileAccess::Read);
    EXPECT_EQ(ReadAll(reader, 4), "x");
}

// --- Modes -------------------------------------------------------------------

struct ModeCase {
    const char* name;
    FileMode mode;
    bool fileExists;
    const char* contentAfter;
    int positionAtOpen;
};

class FileStreamModes : public FileStreamTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FileStreamModes, CreateTruncateOrKeepTheFile)
{
    const ModeCase& c = GetParam();
    const std::string path = folder.Path("f");
    if (c.fileExists) {
        WriteFile(path, "hello");
    }
    {
        FileStream stream(path, c.mode);
        EXPECT_EQ(stream.getPositionProperty(), c.positionAtOpen);
        EXPECT_EQ(stream.getCanReadProperty(), c.mode != FileMode::Append);
        EXPECT_TRUE(stream.getCanWriteProperty());
        EXPECT_TRUE(stream.getCanSeekProperty());
    }
    EXPECT_EQ(ReadFile(path), c.contentAfter);
}

INSTANTIATE_TEST_SUITE_P(Open, FileStreamModes,
    ::testing::Values(ModeCase{"CreateNewOnMissing", FileMode::CreateNew, false, "", 0},
        ModeCase{"CreateOnMissing", FileMode::Create, false, "", 0},
        ModeCase{"CreateOnExisting", FileMode::Create, true, "", 0},
        ModeCase{"OpenExisting", FileMode::Open, true, "hello", 0},
        ModeCase{"OpenOrCreateOnMissing", FileMode::OpenOrCreate, false, "", 0},
        ModeCase{"OpenOrCreateOnExisting", FileMode::OpenOrCreate, true, "hello", 0},
        ModeCase{"TruncateExisting", FileMode::Truncate, true, "", 0},
        ModeCase{"AppendOnMissing", FileMode::Append, false, "", 0},
        ModeCase{"AppendOnExisting", FileMode::Append, true, "hello", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Transfers ---------------------------------------------------------------

TEST_F(FileStreamTest, ReadAfterWriteContinuesAfterTheWrittenBytes)
{
    const std::string path = folder.Path("f");
    WriteFile(path, "0123456789");
    FileStream stream(path);
    WriteText(stream, "abc");
    EXPECT_EQ(ReadAll(stream, 2), "34");
    EXPECT_EQ(ReadFile(path), "abc3456789");
    EXPECT_EQ(stream.getPositionProperty(), 5);
    WriteText(stream, "XY");
    EXPECT_EQ(ReadAll(stream, 100), "789");
    EXPECT_EQ(ReadFile(path), "abc34XY789");
}

TEST_F(FileStreamTest, ReadAtTheEndReturnsZeroUntilTheFileGrows)
{
    const std::string path = folder.Path("f");
    WriteFile(path, "ab");
    FileStream reader(path, FileMode::Open, FileAccess::Read, FileShare::Read | FileShare::Write);
    EXPECT_EQ(ReadAll(reader, 10), "ab");
    EXPECT_EQ(ReadAll(reader, 10), "");
    EXPECT_EQ(reader.ReadByte(), -1);
    {
        FileStream writer(path, FileMode::Append, FileAccess::Write, FileShare::Read | FileShare::Write);
        WriteText(writer, "cd");
    }
    EXPECT_EQ(ReadAll(reader, 10), "cd");
}

TEST_F(FileStreamTest, SeekFromTheEndSeesPendingWrites)
{
    FileStream stream(folder.Path("f"), FileMode::Create);
    WriteText(stream, "abcd");
    EXPECT_EQ(stream.getLengthProperty(), 4);
    EXPECT_EQ(stream.Seek(-1, SeekOrigin::End), 3);
    stream.WriteByte('Z');
    EXPECT_EQ(stream.Seek(0, SeekOrigin::Begin), 0);
    EXPECT_EQ(ReadAll(stream, 10), "abcZ");
}

TEST_F(FileStreamTest, WritingBeyondTheEndFillsTheGapWithZeros)
{
    const std::string path = folder.Path("f");
    FileStream stream(path, FileMode::Create);
    stream.setPositionProperty(3);
    EXPECT_EQ(stream.getLengthProperty(), 0);
    stream.WriteByte('x');
    stream.Close();
    EXPECT_EQ(ReadFile(path), std::string("\0\0\0x", 4));
}

struct SetLengthCase {
    std::string content;
    int position;
    int newLength;
    int positionAfter;
    std::string contentAfter;
};

TEST_F(FileStreamTest, SetLengthCutsOrExtendsAndKeepsThePositionInside)
{
    const std::vector<SetLengthCase> cases = {
        {"01234567", 5, 2, 2, "01"},
        {"012345", 5, 8, 5, std::string("012345\0\0", 8)},
        {"0123", 3, 3, 3, "012"},
        {"01", 6, 4, 4, std::string("01\0\0", 4)},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SetLengthCase& c = cases[i];
        const std::string path = folder.Path("f" + std::to_string(i));
        WriteFile(path, c.content);
        FileStream stream(path);
        stream.setPositionProperty(c.position);
        stream.SetLength(c.newLength);
        EXPECT_EQ(stream.getPositionProperty(), c.positionAfter) << "case " << i;
        EXPECT_EQ(stream.getLengthProperty(), c.newLength) << "case " << i;
        stream.setPositionProperty(0);
        EXPECT_EQ(ReadAll(stream, 100), c.contentAfter) << "case " << i;
    }
}

TEST_F(FileStreamTest, SetLengthWritesOutBufferedBytesFirst)
{
    const std::string path = folder.Path("f");
    FileStream stream(path, FileMode::Create);
    WriteText(stream, "abcdef");
    stream.SetLength(4);
    EXPECT_EQ(stream.getPositionProperty(), 4);
    stream.Close();
    EXPECT_EQ(ReadFile(path), "abcd");
}

TEST_F(FileStreamTest, AppendForbidsGoingBeforeTheOriginalEnd)
{
    const std::string path = folder.Path("f");
    WriteFile(path, "0123456789");
    FileStream stream(path, FileMode::Append);
    EXPECT_EQ(stream.getPositionProperty(), 10);
    EXPECT_FALSE(stream.getCanReadProperty());
    try {
        stream.setPositionProperty(9);
        FAIL() << "expected a throw";
    } catch (const IOException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Cannot seek before the start of a file opened for append.");
    }
    EXPECT_EQ(stream.getPositionProperty(), 10);
    try {
        stream.SetLength(9);
        FAIL() << "expected a throw";
    } catch (const IOException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Cannot truncate before the start of a file opened for append.");
    }
    EXPECT_THROW(stream.Seek(-1, SeekOrigin::End), IOException);
    stream.setPositionProperty(12);
    stream.setPositionProperty(10);
    stream.SetLength(10);
    WriteText(stream, "ab");
    stream.Close();
    EXPECT_EQ(ReadFile(path), "0123456789ab");
}

TEST_F(FileStreamTest, DirectionThatWasNotOpenedIsNotSupported)
{
    const std::string path = folder.Path("f");
    WriteFile(path, "abc");
    std::uint8_t buffer[4] = {};
    FileStream reader(path, FileMode::Open, FileAccess::Read);
    EXPECT_FALSE(reader.getCanWriteProperty());
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { reader.Write(buffer, 0, 1); },
             [&] { reader.WriteByte(1); },
             [&] { reader.SetLength(1); },
         }) {
        try {
            write();
            FAIL() << "expected a throw";
        } catch (const NotSupportedException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Stream does not support writing.");
        }
    }
    reader.Close();
    FileStream writer(path, FileMode::Open, FileAccess::Write);
    try {
        writer.Read(buffer, 0, 1);
        FAIL() << "expected a throw";
    } catch (const NotSupportedException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Stream does not support reading.");
    }
    EXPECT_EQ(ReadFile(path), "abc");
}

TEST_F(FileStreamTest, TransferArgumentsAreCheckedWithTheirNames)
{
    FileStream stream(folder.Path("f"), FileMode::Create);
    std::uint8_t buffer[4] = {};
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { stream.Read(nullptr, 0, 1); }, "buffer"},
        {[&] { stream.Read(buffer, -1, 1); }, "offset"},
        {[&] { stream.Read(buffer, 0, -1); }, "count"},
        {[&] { stream.Write(nullptr, 0, 1); }, "buffer"},
        {[&] { stream.Write(buffer, -1, 1); }, "offset"},
        {[&] { stream.Write(buffer, 0, -1); }, "count"},
        {[&] { stream.setPositionProperty(-1); }, "value"},
        {[&] { stream.SetLength(-1); }, "value"},
    };
    for (const auto& [call, paramName] : cases) {
        try {
            call();
            FAIL() << "expected a throw for " << paramName;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.getParamNameProperty(), paramName);
        }
    }
    EXPECT_EQ(stream.Read(buffer, 0, 0), 0);
    stream.Write(buffer, 0, 0);
    EXPECT_EQ(stream.getLengthProperty(), 0);
}

// --- Lifetime ----------------------------------------------------------------

TEST_F(FileStreamTest, ClosedStreamRefusesEveryOperation)
{
    FileStream stream(folder.Path("f"), FileMode::Create);
    stream.Close();
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_FALSE(stream.getCanReadProperty());
    EXPECT_FALSE(stream.getCanWriteProperty());
    EXPECT_FALSE(stream.getCanSeekProperty());
    std::uint8_t buffer[1] = {};
    const std::vector<std::function<void()>> operations = {
        [&] { stream.Read(buffer, 0, 1); },
        [&] { stream.Write(buffer, 0, 1); },
        [&] { stream.WriteByte(1); },
        [&] { stream.ReadByte(); },
        [&] { stream.getLengthProperty(); },
        [&] { stream.getPositionProperty(); },
        [&] { stream.setPositionProperty(0); },
        [&] { stream.Seek(0, SeekOrigin::Begin); },
        [&] { stream.SetLength(0); },
        [&] { stream.Flush(); },
        [&] { stream.EnsureNotClosed(); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        try {
            operations[i]();
            FAIL() << "operation " << i << " did not throw";
        } catch (const ObjectDisposedException& e) {
            EXPECT_EQ(e.getObjectNameProperty(), "Cannot access a closed file.") << "operation " << i;
        }
    }
}

TEST_F(FileStreamTest, MovedStreamKeepsTheFileAndLeavesTheSourceClosed)
{
    const std::string path = folder.Path("f");
    FileStream source(path, FileMode::Create);
    WriteText(source, "ab");
    FileStream target(std::move(source));
    EXPECT_FALSE(source.IsOpen());
    WriteText(target, "cd");
    FileStream other(folder.Path("g"), FileMode::Create);
    other = std::move(target);
    EXPECT_FALSE(target.IsOpen());
    EXPECT_EQ(other.getLengthProperty(), 4);
    other.Close();
    EXPECT_EQ(ReadFile(path), "abcd");
}

TEST_F(FileStreamTest, DestructorWritesOutBufferedBytes)
{
    const std::string path = folder.Path("f");
    {
        FileStream stream(path, FileMode::Create);
        WriteText(stream, "kept");
    }
    EXPECT_EQ(ReadFile(path), "kept");
}

// --- Sharing -----------------------------------------------------------------

constexpr const char* sharingViolationText =
    "The process cannot access the file because it is being used by another process.";

struct SharingCase {
    const char* name;
    FileAccess holderAccess;
    FileShare holderShare;
    FileAccess openerAccess;
    FileShare openerShare;
    bool refused;
};

class FileStreamSharing : public FileStreamTest, public ::testing::WithParamInterface<SharingCase> {};

// Both streams live in this process: each open has its own lock, so they
// exclude each other as two processes would.
TEST_P(FileStreamSharing, SecondOpenerIsAdmittedOrRefusedByTheFlags)
{
    const SharingCase& c = GetParam();
    const std::string path = folder.Path("save");
    WriteFile(path, "old");
    FileStream holder(path, FileMode::Open, c.holderAccess, c.holderShare);
    const auto openSecond = [&] { FileStream opener(path, FileMode::Open, c.openerAccess, c.openerShare); };
    if (c.refused) {
        ExpectFailure(openSecond, static_cast<int>(0x80070020),
            "Failed to open file '" + path + "': " + sharingViolationText);
    } else {
        EXPECT_NO_THROW(openSecond());
    }
}

constexpr FileShare shareAll = FileShare::Read | FileShare::Write;

INSTANTIATE_TEST_SUITE_P(Flags, FileStreamSharing,
    ::testing::Values(
        SharingCase{"ReadersSharingReading", FileAccess::Read, FileShare::Read, FileAccess::Read, FileShare::Read, false},
        SharingCase{"ReaderSharingNothing", FileAccess::Read, FileShare::None, FileAccess::Read, shareAll, true},
        SharingCase{"ReaderThenNonSharingReader", FileAccess::Read, shareAll, FileAccess::Read, FileShare::None, true},
        SharingCase{"OnlyDeleteSharedIsNothingShared", FileAccess::Read, FileShare::Delete, FileAccess::Read,
            shareAll, true},
        SharingCase{"WriterSharingReadingThenReader", FileAccess::ReadWrite, FileShare::Read, FileAccess::Read,
            shareAll, true},
        SharingCase{"ReaderThenWriterSharingReading", FileAccess::Read, shareAll, FileAccess::Write,
            FileShare::Read, true},
        SharingCase{"TwoWritersSharingReading", FileAccess::Write, FileShare::Read, FileAccess::Write,
            FileShare::Read, true},
        SharingCase{"TwoWritersSharingWriting", FileAccess::Write, shareAll, FileAccess::ReadWrite, shareAll, false},
        // Coarser than sharing modes: a shared lock cannot refuse another one.
        SharingCase{"ReaderThenWriterSharingWriting", FileAccess::Read, FileShare::Read, FileAccess::Write,
            shareAll, false}),
    [](const ::testing::TestParamInfo<SharingCase>& info) { return std::string(info.param.name); });

TEST_F(FileStreamTest, RefusedOpenerLeavesTheHoldersFileAlone)
{
    const std::string path = folder.Path("save");
    WriteFile(path, "old");
    FileStream holder(path, FileMode::Open, FileAccess::ReadWrite, FileShare::None);
    for (const FileMode mode : {FileMode::Create, FileMode::Truncate}) {
        EXPECT_THROW((FileStream{path, mode, FileAccess::Write, shareAll}), IOException);
    }
    EXPECT_EQ(ReadAll(holder, 16), "old");
}

TEST_F(FileStreamTest, ClosingReleasesTheLock)
{
    const std::string path = folder.Path("save");
    {
        FileStream writer(path, FileMode::Create, FileAccess::Write, FileShare::None);
        writer.Close();
        FileStream reader(path, FileMode::Open, FileAccess::Read, FileShare::None);
    }
    FileStream again(path, FileMode::Create, FileAccess::Write, FileShare::None);
    EXPECT_TRUE(again.IsOpen());
}

// --- Failing devices and large files ---------------------------------------

TEST_F(FileStreamTest, FullDeviceFailsOnFlushWriteAndClose)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::string full = "/dev/full";
    {
        FileStream stream(full, FileMode::OpenOrCreate, FileAccess::Write);
        stream.WriteByte(1);
        try {
            stream.Flush();
            FAIL() << "expected a throw";
        } catch (const IOException& e) {
            EXPECT_EQ(e.getMessageProperty().rfind("Unable to flush file: ", 0), 0u) << e.getMessageProperty();
        }
    }
    {
        FileStream stream(full, FileMode::OpenOrCreate, FileAccess::Write);
        const std::vector<std::uint8_t> block(1 << 20, 7);
        try {
            stream.Write(block.data(), 0, static_cast<int>(block.size()));
            FAIL() << "expected a throw";
        } catch (const IOException& e) {
            EXPECT_EQ(e.getMessageProperty().rfind("Unable to write file: ", 0), 0u) << e.getMessageProperty();
        }
    }
    FileStream stream(full, FileMode::OpenOrCreate, FileAccess::Write);
    stream.WriteByte(1);
    try {
        stream.Close();
        FAIL() << "expected a throw";
    } catch (const IOException& e) {
        EXPECT_EQ(e.getMessageProperty().rfind("Unable to close file: ", 0), 0u) << e.getMessageProperty();
    }
    EXPECT_FALSE(stream.IsOpen());
    stream.Close();
}

TEST_F(FileStreamTest, FileBeyondTheIntegerRangeStillReads)
{
    const std::string path = folder.Path("big");
    WriteFile(path, "head");
    std::error_code error;
    std::filesystem::resize_file(path, 0x80000010LL, error);
    if (error) {
        GTEST_SKIP() << "no sparse files here: " << error.message();
    }
    const std::string rangeText = "File length or position exceeds this Stream's integer range.";
    FileStream reader(path, FileMode::Open, FileAccess::Read);
    EXPECT_EQ(ReadAll(reader, 4), "head");
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { reader.getLengthProperty(); },
             [&] { reader.Seek(0, SeekOrigin::End); },
         }) {
        try {
            call();
            FAIL() << "expected a throw";
        } catch (const IOException& e) {
            EXPECT_EQ(e.getMessageProperty(), rangeText);
        }
    }
    EXPECT_EQ(reader.getPositionProperty(), 4);
    reader.Close();

    FileStream appender(path, FileMode::Append);
    try {
        appender.getPositionProperty();
        FAIL() << "expected a throw";
    } catch (const IOException& e) {
        EXPECT_EQ(e.getMessageProperty(), rangeText);
    }
    EXPECT_THROW(appender.setPositionProperty(INT32_MAX), IOException);
}

// --- Native paths --------------------------------------------------------------

TEST(NativePath, PassesWellFormedTextUnchanged)
{
    for (const std::string text : {"", "a/b\\c/", "\xEF\xBB\xBFname", "caf\xC3\xA9", "\xE2\x82\xAC",
             "\xF0\x9D\x84\x9E", "\xF4\x8F\xBF\xBF", "\xEE\x80\x80"}) {
        const std::filesystem::path native = Detail::NativePath(text);
        EXPECT_EQ(native.native(), text);
        EXPECT_EQ(Detail::Utf8Of(native), text);
    }
}

TEST(NativePath, RefusesMalformedUtf8)
{
    const std::vector<std::string> malformed = {
        "\x80",  // stray continuation
        "a\xBF",
        "\xC0\xAF",  // overlong
        "\xC1\xBF",
        "\xE0\x80\xAF",
        "\xF0\x80\x80\xAF",
        "\xED\xA0\x80",  // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF5\x80\x80\x80",
        "\xFF",
        "\xE2\x82",  // cut short
        "x\xF0\x9D\x84",
        "\xC3x",
    };
    for (const std::string& text : malformed) {
        try {
            Detail::NativePath(text);
            ADD_FAILURE() << "accepted " << ::testing::PrintToString(text);
        } catch (const std::filesystem::filesystem_error& e) {
            EXPECT_EQ(e.code(), std::errc::illegal_byte_sequence);
        }
    }
}

}  // namespace
