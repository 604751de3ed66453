#include "runtime/File.h"

#include "runtime/ArgumentException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/ErrnoText.h"
#include "runtime/FileNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/NativePath.h"
#include "runtime/PathTooLongException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace System::IO {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using FilePointer = std::unique_ptr<std::FILE, CloseFile>;

std::string errorText(int errorNumber)
{
    return std::generic_category().message(errorNumber);
}

void throwIfEmpty(const std::string& path, const char* paramName)
{
    if (path.empty()) {
        throw ArgumentException("Path cannot be the empty string.", paramName);
    }
}

void throwIfNul(const std::string& path, const char* paramName)
{
    if (path.find('\0') != std::string::npos) {
        throw ArgumentException("Null character in path.", paramName);
    }
}

void checkTransferPaths(const std::string& source, const std::string& destination)
{
    throwIfEmpty(source, "sourceFileName");
    throwIfEmpty(destination, "destFileName");
    throwIfNul(destination, "destFileName");
}

void requireSourceFile(const std::string& source)
{
    if (!File::Exists(source)) {
        throw FileNotFoundException("Could not find file '" + source + "'.", source);
    }
}

FilePointer openForReading(const std::string& path)
{
    if (!File::Exists(path)) {
        throw FileNotFoundException("Unable to find the specified file.", path);
    }
    FilePointer file(std::fopen(Detail::NativePath(path).c_str(), "rbe"));
    if (!file) {
        throw IOException("Failed to open file: " + path);
    }
    return file;
}

[[noreturn]] void throwReadFailure(const std::string& path, const std::string& reason)
{
    throw IOException("Failed to read file: " + path + ": " + reason);
}

std::string readToEnd(std::FILE* file, const std::string& path)
{
    std::string text;
    char chunk[16384];
    std::size_t read = 0;
    do {
        errno = 0;
        read = std::fread(chunk, 1, sizeof chunk, file);
        text.append(chunk, read);
    } while (read == sizeof chunk);
    if (std::ferror(file) != 0) {
        throwReadFailure(path, errorText(errorNumberOr(EIO)));
    }
    return text;
}

// A file being written. Every failure after the open, closing included,
// throws: a save that did not reach the file must never look complete.
class OutputFile {
public:
    OutputFile(const std::string& path, const char* mode, const char* openFailure)
        : path_(path)
    {
        throwIfNul(path, "path");
        file_.reset(std::fopen(Detail::NativePath(path).c_str(), mode));
        if (!file_) {
            throw IOException(openFailure + path);
        }
    }

    void Put(std::string_view bytes)
    {
        if (bytes.empty()) {
            return;
        }
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
            throwWriteFailure();
        }
    }

    void Close()
    {
        errno = 0;
        if (std::fclose(file_.release()) != 0) {
            throwWriteFailure();
        }
    }

private:
    [[noreturn]] void throwWriteFailure() const
    {
        throw IOException("Failed to write file: " + path_ + ": " + errorText(errorNumberOr(EIO)));
    }

    std::string path_;
    FilePointer file_;
};

constexpr const char* writeFailure = "Failed to open file for writing: ";

// 0 when the file's bytes are on the disk, else the error number.
int syncFileToDisk(const std::filesystem::path& native)
{
    const FilePointer file(std::fopen(native.c_str(), "rbe"));
    if (!file) {
        return errorNumberOr(EIO);
    }
    return ::fsync(::fileno(file.get())) == 0 ? 0 : errno;
}

// Makes a renamed entry itself durable. Some file systems cannot sync a
// folder; the replace has happened either way, so failures are ignored.
void syncFolderOf(const std::filesystem::path& native)
{
    const std::filesystem::path folder = native.has_parent_path() ? native.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

FileStream File::Create(const std::string& path)
{
    return FileStream(path, FileMode::Create, FileAccess::ReadWrite, FileShare::None);
}

FileStream File::OpenRead(const std::string& path)
{
    return FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read);
}

bool File::Exists(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        return false;
    }
    std::filesystem::path native;
    try {
        native = Detail::NativePath(path);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(native, error);
    return !error && std::filesystem::is_regular_file(status);
}

void File::Move(const std::string& sourceFileName, const std::string& destFileName)
{
    checkTransferPaths(sourceFileName, destFileName);
    requireSourceFile(sourceFileName);
    if (Exists(destFileName)) {
        throw IOException(
            "Cannot create '" + destFileName + "' because a file or directory with the same name already exists.");
    }
    const std::filesystem::path destination = Detail::NativePath(destFileName);
    const std::filesystem::path source = Detail::NativePath(sourceFileName);
    std::error_code error;
    std::filesystem::rename(source, destination, error);
    if (error) {
        throw IOException(
            "Failed to move file '" + sourceFileName + "' to '" + destFileName + "': " + error.message());
    }
}

void File::ReplaceEXT(const std::string& sourceFileName, const std::string& destFileName)
{
    checkTransferPaths(sourceFileName, destFileName);
    requireSourceFile(sourceFileName);
    const std::filesystem::path destination = Detail::NativePath(destFileName);
    const std::filesystem::path source = Detail::NativePath(sourceFileName);
    const auto fail = [&](int errorNumber) {
        throw IOException(
            "Failed to replace file '" + destFileName + "' with '" + sourceFileName + "': " + errorText(errorNumber));
    };
    // Renaming before the bytes are on disk can leave an empty file after a crash.
    if (const int error = syncFileToDisk(source); error != 0) {
        fail(error);
    }
    if (::rename(source.c_str(), destination.c_str()) != 0) {
        fail(errno);
    }
    syncFolderOf(destination);
}

void File::Copy(const std::string& sourceFileName, const std::string& destFileName, bool overwrite)
{
    checkTransferPaths(sourceFileName, destFileName);
    requireSourceFile(sourceFileName);
    const std::filesystem::path destination = Detail::NativePath(destFileName);
    const std::filesystem::path source = Detail::NativePath(sourceFileName);
    const auto options
        = overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    std::error_code error;
    std::filesystem::copy_file(source, destination, options, error);
    if (error) {
        throw IOException(
            "Failed to copy file '" + sourceFileName + "' to '" + destFileName + "': " + error.message());
    }
}

void File::Delete(const std::string& path)
{
    throwIfEmpty(path, "path");
    throwIfNul(path, "path");
    const std::filesystem::path native = Detail::NativePath(path);
    if (::unlink(native.c_str()) == 0) {
        return;
    }
    const int error = errno;
    switch (error) {
    case ENOENT:
        // Deleting a missing file succeeds as long as its folder exists.
        if (Detail::ParentDirectoryExists(path)) {
            return;
        }
        [[fallthrough]];
    case ENOTDIR:
        throw DirectoryNotFoundException("Could not find a part of the path '" + path + "'.");
    case EACCES:
    case EPERM:
    case EISDIR:
        throw UnauthorizedAccessException("Access to the path '" + path + "' is denied.");
    case ENAMETOOLONG:
        throw PathTooLongException("The file name or path is too long.");
    default:
        throw IOException("Failed to delete file '" + path + "': " + errorText(error));
    }
}

std::vector<std::uint8_t> File::ReadAllBytes(const std::string& path)
{
    const FilePointer file = openForReading(path);
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) != 0) {
        throwReadFailure(path, errorText(errno));
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    if (bytes.empty()) {
        return bytes;
    }
    errno = 0;
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()) != 0) {
        throwReadFailure(path, errorText(errorNumberOr(EIO)));
    }
    if (read != bytes.size()) {
        throwReadFailure(path, "the file ended before its measured length");
    }
    return bytes;
}

void File::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    OutputFile file(path, "wbe", writeFailure);
    file.Put(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    file.Close();
}

std::string File::ReadAllText(const std::string& path)
{
    const FilePointer file = openForReading(path);
    return readToEnd(file.get(), path);
}

void File::WriteAllText(const std::string& path, const std::string& contents)
{
    OutputFile file(path, "wbe", writeFailure);
    file.Put(contents);
    file.Close();
}

void File::AppendAllText(const std::string& path, const std::string& contents)
{
    OutputFile file(path, "abe", "Failed to open file for appending: ");
    file.Put(contents);
    file.Close();
}

std::vector<std::string> File::ReadAllLines(const std::string& path)
{
    const std::string text = ReadAllText(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void File::WriteAllLines(const std::string& path, const std::vector<std::string>& lines)
{
    OutputFile file(path, "wbe", writeFailure);
    for (const std::string& line : lines) {
        file.Put(line);
        file.Put("\n");
    }
    file.Close();
}

}  // namespace System::IO
