#include "runtime/FileStream.h"

#include "runtime/ArgumentChecks.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/ErrnoText.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/NativePath.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/PathErrorMessages.h"
#include "runtime/PathTooLongException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace System::IO {

struct FileStream::NativeFile {
    enum class Operation { None, Read, Write };

    NativeFile() = default;
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;
    ~NativeFile()
    {
        if (stream != nullptr) {
            std::fclose(stream);
        }
    }

    std::FILE* stream = nullptr;
    Operation lastOperation = Operation::None;
    // File length at opening for Append; positions below it are refused.
    std::int64_t appendStart = -1;
};

namespace {

constexpr const char* rangeMessage = "File length or position exceeds this Stream's integer range.";

[[noreturn]] void ThrowIo(const char* description, int errorNumber)
{
    throw IOException(std::string(description) + ": " + std::generic_category().message(errorNumber));
}

// A missing file in an existing folder is "file not found"; otherwise a folder
// on the way is missing.
[[noreturn]] void throwFileNotFound(const std::string& path)
{
    if (Detail::ParentDirectoryExists(path)) {
        throw FileNotFoundException("Unable to find the specified file.", path);
    }
    throw DirectoryNotFoundException(partNotFoundMessage(path));
}

bool includesRead(FileAccess access)
{
    return (static_cast<int>(access) & static_cast<int>(FileAccess::Read)) != 0;
}

bool includesWrite(FileAccess access)
{
    return (static_cast<int>(access) & static_cast<int>(FileAccess::Write)) != 0;
}

void checkOpenArguments(const std::string& path, FileMode mode, FileAccess access, FileShare share)
{
    if (path.empty()) {
        throw ArgumentException("The path is empty.", "path");
    }
    const int modeValue = static_cast<int>(mode);
    if (modeValue < static_cast<int>(FileMode::CreateNew) || modeValue > static_cast<int>(FileMode::Append)) {
        throw ArgumentOutOfRangeException("mode", "Invalid file mode.");
    }
    const int accessValue = static_cast<int>(access);
    if (accessValue < static_cast<int>(FileAccess::Read) || accessValue > static_cast<int>(FileAccess::ReadWrite)) {
        throw ArgumentOutOfRangeException("access", "Invalid file access.");
    }
    constexpr FileShare validShare = FileShare::Read | FileShare::Write | FileShare::Delete | FileShare::Inheritable;
    if ((static_cast<int>(share) & ~static_cast<int>(validShare)) != 0) {
        throw ArgumentOutOfRangeException("share", "Invalid file sharing flags.");
    }
    if (includesRead(access) && mode == FileMode::Append) {
        throw ArgumentException("FileMode.Append is invalid with FileAccess.Read.", "access");
    }
    if (access == FileAccess::Read
        && (mode == FileMode::CreateNew || mode == FileMode::Create || mode == FileMode::Truncate)) {
        throw ArgumentException(
            "Combining FileMode and FileAccess values is invalid: this FileMode requires FileAccess.Write.", "access");
    }
    if (path.find('\0') != std::string::npos) {
        throw ArgumentException("The path contains a null character.", "path");
    }
}

enum class Found { Missing, Directory, RegularFile, OtherKind };

Found probe(const std::string& path, const std::filesystem::path& native)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(native, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
            return Found::Missing;
        }
        if (error == std::errc::filename_too_long) {
            throw PathTooLongException("The file name or path is too long.");
        }
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
            throw UnauthorizedAccessException(accessDeniedMessage(path));
        }
        throw IOException("Failed to inspect file '" + path + "': " + error.message());
    }
    switch (status.type()) {
    case std::filesystem::file_type::directory:
        return Found::Directory;
    case std::filesystem::file_type::regular:
        return Found::RegularFile;
    default:
        return Found::OtherKind;
    }
}

void applyExistenceRules(const std::string& path, FileMode mode, Found found)
{
    if (mode == FileMode::CreateNew) {
        if (found == Found::Directory || found == Found::RegularFile) {
            throw IOException(
                "Cannot create '" + path + "' because a file or directory with the same name already exists.");
        }
        return;
    }
    if (found == Found::Directory) {
        throw UnauthorizedAccessException(accessDeniedMessage(path));
    }
    if ((mode == FileMode::Open || mode == FileMode::Truncate) && found != Found::RegularFile) {
        throwFileNotFound(path);
    }
}

int openFlags(FileMode mode, FileAccess access)
{
    int flags = O_CLOEXEC;
    switch (access) {
    case FileAccess::Read:
        flags |= O_RDONLY;
        break;
    case FileAccess::Write:
        flags |= O_WRONLY;
        break;
    case FileAccess::ReadWrite:
        flags |= O_RDWR;
        break;
    }
    switch (mode) {
    case FileMode::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileMode::Create:
        flags |= O_CREAT;
        break;
    case FileMode::Open:
        break;
    case FileMode::OpenOrCreate:
    case FileMode::Append:
        flags |= O_CREAT;
        break;
    case FileMode::Truncate:
        break;
    }
    // Truncation waits for the sharing lock: a refused opener must not empty
    // the holder's file.
    return flags;
}

[[noreturn]] void throwOpenError(const std::string& path, int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        throwFileNotFound(path);
    case ENOTDIR:
        throw DirectoryNotFoundException(partNotFoundMessage(path));
    case EACCES:
    case EPERM:
    case EISDIR:
        throw UnauthorizedAccessException(accessDeniedMessage(path));
    case ENAMETOOLONG:
        throw PathTooLongException("The file name or path is too long.");
    default:
        throw IOException("Failed to open file '" + path + "': " + std::generic_category().message(errorNumber));
    }
}

class UniqueDescriptor {
public:
    explicit UniqueDescriptor(int descriptor)
        : descriptor_(descriptor)
    {
    }
    UniqueDescriptor(UniqueDescriptor&& other) noexcept
        : descriptor_(other.release())
    {
    }
    UniqueDescriptor& operator=(UniqueDescriptor&&) = delete;
    ~UniqueDescriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }

    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

UniqueDescriptor openDescriptor(
    const std::string& path, const std::filesystem::path& native, FileMode mode, FileAccess access)
{
    int descriptor = -1;
    do {
        descriptor = ::open(native.c_str(), openFlags(mode, access), 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        throwOpenError(path, errno);
    }
    UniqueDescriptor owned(descriptor);
    // The probe ran before the open: a folder may have taken the file's place.
    struct stat info {};
    if (::fstat(owned.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw UnauthorizedAccessException(accessDeniedMessage(path));
    }
    return owned;
}

[[noreturn]] void throwSharingViolation(const std::string& path)
{
    throw IOException("Failed to open file '" + path
            + "': The process cannot access the file because it is being used by another process.",
        FileStream::SharingViolationHResult);
}

// See the mapping in the header.
int sharingLockKind(FileAccess access, FileShare share)
{
    const bool sharesNothing = (share & (FileShare::Read | FileShare::Write)) == FileShare::None;
    const bool writesAlone = includesWrite(access) && (share & FileShare::Write) == FileShare::None;
    return sharesNothing || writesAlone ? LOCK_EX : LOCK_SH;
}

// False when another open file holds a lock that excludes this one. File
// systems that cannot lock leave the file unlocked rather than unusable.
bool lockForSharing(int descriptor, FileAccess access, FileShare share)
{
    int result = 0;
    do {
        result = ::flock(descriptor, sharingLockKind(access, share) | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

// Whether the path still names the locked file: a file renamed away between
// the open and the lock (a save being committed) must not be used.
bool pathStillNames(const std::filesystem::path& native, int descriptor)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(native.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

bool truncatesOnOpen(FileMode mode)
{
    return mode == FileMode::Create || mode == FileMode::Truncate;
}

// Bounded: a path replaced on every attempt counts as in use.
constexpr int maximumOpenAttempts = 8;

UniqueDescriptor openSharedDescriptor(
    const std::string& path, const std::filesystem::path& native, FileMode mode, FileAccess access, FileShare share)
{
    for (int attempt = 0; attempt < maximumOpenAttempts; ++attempt) {
        UniqueDescriptor descriptor = openDescriptor(path, native, mode, access);
        if (!lockForSharing(descriptor.get(), access, share)) {
            throwSharingViolation(path);
        }
        if (!pathStillNames(native, descriptor.get())) {
            continue;
        }
        if (truncatesOnOpen(mode) && ::ftruncate(descriptor.get(), 0) != 0) {
            throwOpenError(path, errno);
        }
        return descriptor;
    }
    throwSharingViolation(path);
}

const char* bufferedMode(FileAccess access)
{
    switch (access) {
    case FileAccess::Read:
        return "rb";
    case FileAccess::Write:
        return "wb";
    default:
        return "r+b";
    }
}

std::int64_t TellFile(std::FILE* stream)
{
    errno = 0;
    const off_t position = ::ftello(stream);
    if (position < 0) {
        ThrowIo("Unable to query file position", errorNumberOr(EIO));
    }
    return position;
}

void seekFile(std::FILE* stream, std::int64_t position, int whence, const char* failure)
{
    errno = 0;
    if (::fseeko(stream, static_cast<off_t>(position), whence) != 0) {
        ThrowIo(failure, errorNumberOr(EIO));
    }
}

void flushFile(std::FILE* stream)
{
    errno = 0;
    if (std::fflush(stream) != 0) {
        ThrowIo("Unable to flush file", errorNumberOr(EIO));
    }
}

int toStreamRange(std::int64_t value)
{
    if (value > INT32_MAX) {
        throw IOException(rangeMessage);
    }
    return static_cast<int>(value);
}

}  // namespace

FileStream::FileStream(const std::string& path)
    : FileStream(path, FileMode::Open, FileAccess::ReadWrite, FileShare::Read)
{
}

FileStream::FileStream(const std::string& path, FileMode mode)
    : FileStream(path, mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite, FileShare::Read)
{
}

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access)
    : FileStream(path, mode, access, FileShare::Read)
{
}

// Descriptors are never inherited by child processes.
FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access, FileShare share)
{
    checkOpenArguments(path, mode, access, share);
    const std::filesystem::path native = Detail::NativePath(path);
    applyExistenceRules(path, mode, probe(path, native));

    auto file = std::make_unique<NativeFile>();
    UniqueDescriptor descriptor = openSharedDescriptor(path, native, mode, access, share);
    errno = 0;
    file->stream = ::fdopen(descriptor.get(), bufferedMode(access));
    if (file->stream == nullptr) {
        ThrowIo("Unable to buffer file", errorNumberOr(EIO));
    }
    descriptor.release();
    if (mode == FileMode::Append) {
        seekFile(file->stream, 0, SEEK_END, "Unable to append to file");
        file->appendStart = TellFile(file->stream);
    }
    nativeFile_ = std::move(file);
    canRead_ = includesRead(access);
    canWrite_ = includesWrite(access);
}

FileStream::FileStream(FileStream&& other) noexcept
    : nativeFile_(std::move(other.nativeFile_)), canRead_(other.canRead_), canWrite_(other.canWrite_)
{
}

FileStream& FileStream::operator=(FileStream&& other) noexcept
{
    nativeFile_ = std::move(other.nativeFile_);
    canRead_ = other.canRead_;
    canWrite_ = other.canWrite_;
    return *this;
}

FileStream::~FileStream() = default;

int FileStream::Read(std::uint8_t* buffer, int offset, int count)
{
    EnsureNotClosed();
    if (!canRead_) {
        throw NotSupportedException("Stream does not support reading.");
    }
    detail::RequireBlockArguments(buffer, offset, count);
    if (count == 0) {
        return 0;
    }
    NativeFile& file = *nativeFile_;
    if (file.lastOperation == NativeFile::Operation::Write) {
        flushFile(file.stream);
        file.lastOperation = NativeFile::Operation::None;
    }
    file.lastOperation = NativeFile::Operation::Read;
    errno = 0;
    const std::size_t read = std::fread(buffer + offset, 1, static_cast<std::size_t>(count), file.stream);
    if (std::ferror(file.stream) != 0) {
        ThrowIo("Unable to read file", errorNumberOr(EIO));
    }
    // Data appended to the file later can still be read through this stream.
    if (std::feof(file.stream) != 0) {
        std::clearerr(file.stream);
    }
    return static_cast<int>(read);
}

void FileStream::Close()
{
    const std::unique_ptr<NativeFile> file = std::move(nativeFile_);
    if (!file) {
        return;
    }
    std::FILE* stream = std::exchange(file->stream, nullptr);
    errno = 0;
    if (std::fclose(stream) != 0) {
        ThrowIo("Unable to close file", errorNumberOr(EIO));
    }
}

int FileStream::getLengthProperty() const
{
    EnsureNotClosed();
    NativeFile& file = *nativeFile_;
    if (file.lastOperation == NativeFile::Operation::Write) {
        flushFile(file.stream);
        file.lastOperation = NativeFile::Operation::None;
    }
    struct stat info {};
    if (::fstat(::fileno(file.stream), &info) != 0) {
        throw IOException("Unable to query file length: " + std::generic_category().message(errno));
    }
    return toStreamRange(info.st_size);
}

void FileStream::Write(const std::uint8_t* buffer, int offset, int count)
{
    EnsureNotClosed();
    if (!canWrite_) {
        throw NotSupportedException("Stream does not support writing.");
    }
    detail::RequireBlockArguments(buffer, offset, count);
    if (count == 0) {
        return;
    }
    NativeFile& file = *nativeFile_;
    // The C stream needs a seek between reading and writing.
    if (file.lastOperation == NativeFile::Operation::Read) {
        seekFile(file.stream, 0, SEEK_CUR, "Unable to switch file to writing");
    }
    file.lastOperation = NativeFile::Operation::Write;
    errno = 0;
    const auto size = static_cast<std::size_t>(count);
    if (std::fwrite(buffer + offset, 1, size, file.stream) < size) {
        ThrowIo("Unable to write file", errorNumberOr(EIO));
    }
}

bool FileStream::getCanWriteProperty() const
{
    return canWrite_ && IsOpen();
}

bool FileStream::getCanReadProperty() const
{
    return canRead_ && IsOpen();
}

int FileStream::getPositionProperty() const
{
    EnsureNotClosed();
    return toStreamRange(TellFile(nativeFile_->stream));
}

void FileStream::setPositionProperty(int value)
{
    EnsureNotClosed();
    detail::RequireNonNegativeNumber(value, "value");
    NativeFile& file = *nativeFile_;
    if (value < file.appendStart) {
        throw IOException("Cannot seek before the start of a file opened for append.");
    }
    seekFile(file.stream, value, SEEK_SET, "Unable to seek file");
    file.lastOperation = NativeFile::Operation::None;
}

bool FileStream::getCanSeekProperty() const
{
    return IsOpen();
}

void FileStream::SetLength(int value)
{
    EnsureNotClosed();
    detail::RequireNonNegativeNumber(value, "value");
    if (!canWrite_) {
        throw NotSupportedException("Stream does not support writing.");
    }
    NativeFile& file = *nativeFile_;
    if (value < file.appendStart) {
        throw IOException("Cannot truncate before the start of a file opened for append.");
    }
    const std::int64_t position = TellFile(file.stream);
    // Seeking in place writes out buffered data. The C library keeps read-ahead
    // across seeks that land inside its buffer; a flush discards it, so bytes
    // cut off below cannot be read back from the buffer.
    seekFile(file.stream, position, SEEK_SET, "Unable to seek file");
    flushFile(file.stream);
    if (::ftruncate(::fileno(file.stream), value) != 0) {
        ThrowIo("Unable to set file length", errno);
    }
    seekFile(file.stream, std::min<std::int64_t>(position, value), SEEK_SET, "Unable to restore file position");
    file.lastOperation = NativeFile::Operation::None;
}

void FileStream::Flush()
{
    EnsureNotClosed();
    NativeFile& file = *nativeFile_;
    if (file.lastOperation == NativeFile::Operation::Write) {
        flushFile(file.stream);
        file.lastOperation = NativeFile::Operation::None;
    }
}

void FileStream::EnsureNotClosed() const
{
    if (!nativeFile_) {
        throw ObjectDisposedException("Cannot access a closed file.");
    }
}

bool FileStream::IsOpen() const
{
    return nativeFile_ != nullptr;
}

}  // namespace System::IO
