#include "framework/platform/SaveFileStream.h"

#include "runtime/DirectoryNotFoundException.h"
#include "runtime/File.h"
#include "runtime/NativePath.h"
#include "runtime/UnauthorizedAccessException.h"

#include <array>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace VRA::Internal {

namespace {

namespace fs = std::filesystem;
using System::IO::FileAccess;
using System::IO::FileMode;
using System::IO::FileShare;
using System::IO::FileStream;

constexpr std::string_view temporarySuffix = ".tmp";

// Refuses what opening the save itself would refuse, and opens the save when
// its content is kept. Done before the temporary exists, so a refusal leaves
// nothing behind.
std::optional<FileStream> openSaveSource(const std::string& path, FileMode mode)
{
    if (!System::IO::Detail::ParentDirectoryExists(path)) {
        throw System::IO::DirectoryNotFoundException("Could not find a part of the path '" + path + "'.");
    }
    std::error_code error;
    const fs::file_status status = fs::status(System::IO::Detail::NativePath(path), error);
    const bool exists = !error && fs::exists(status);
    const auto openSave = [&] {
        return FileStream(path, FileMode::Open, FileAccess::Read, FileShare::Read | FileShare::Write);
    };
    switch (mode) {
    case FileMode::CreateNew:
        if (exists) {
            throw System::IO::IOException(
                "Cannot create '" + path + "' because a file or directory with the same name already exists.");
        }
        return std::nullopt;
    case FileMode::Create:
        if (fs::is_directory(status)) {
            throw System::UnauthorizedAccessException("Access to the path '" + path + "' is denied.");
        }
        return std::nullopt;
    case FileMode::Truncate:
        openSave();
        return std::nullopt;
    case FileMode::OpenOrCreate:
        if (!exists) {
            return std::nullopt;
        }
        return openSave();
    default:
        return openSave();
    }
}

// The temporary is always locked exclusively; invalid bits stay so that the
// stream still refuses them.
FileShare exclusiveShare(FileShare share)
{
    constexpr int sharing = static_cast<int>(FileShare::Read | FileShare::Write | FileShare::Delete);
    return static_cast<FileShare>(static_cast<int>(share) & ~sharing);
}

// The operating system's text that ends a sharing-violation message.
std::string sharingViolationReason(const std::string& message)
{
    const std::size_t separator = message.rfind("': ");
    return separator == std::string::npos ? message : message.substr(separator + 3);
}

}  // namespace

bool SaveFileStream::Replaces(FileMode mode, FileAccess access)
{
    const bool writes = access == FileAccess::Write || access == FileAccess::ReadWrite;
    const bool rewrites = mode == FileMode::CreateNew || mode == FileMode::Create || mode == FileMode::Open
        || mode == FileMode::OpenOrCreate || mode == FileMode::Truncate;
    return writes && rewrites;
}

std::string SaveFileStream::TemporaryPathOf(const std::string& path)
{
    return path + std::string(temporarySuffix);
}

bool SaveFileStream::IsTemporaryName(std::string_view name)
{
    return name.size() >= temporarySuffix.size()
        && name.substr(name.size() - temporarySuffix.size()) == temporarySuffix;
}

// A writer refused on the temporary is refused on the save.
SaveFileStream::SaveFileStream(const std::string& path, FileMode mode, FileAccess access, FileShare share) try
    : SaveFileStream(path, access, share, openSaveSource(path, mode)) {
} catch (const System::IO::IOException& e) {
    if (e.getHResultProperty() != SharingViolationHResult) {
        throw;
    }
    throw System::IO::IOException(
        "Failed to open file '" + path + "': " + sharingViolationReason(e.getMessageProperty()),
        SharingViolationHResult);
}

SaveFileStream::SaveFileStream(
    const std::string& path, FileAccess access, FileShare share, std::optional<FileStream> source)
    : FileStream(TemporaryPathOf(path), FileMode::Create, access, exclusiveShare(share))
    , path_(path)
    , temporaryPath_(TemporaryPathOf(path))
    , exceptionsAtOpening_(std::uncaught_exceptions())
{
    if (!source) {
        return;
    }
    try {
        copyFrom(*source);
    } catch (...) {
        discard();
        throw;
    }
}

SaveFileStream::~SaveFileStream()
{
    if (!IsOpen()) {
        return;
    }
    // An exception leaving the writer's scope means the save is incomplete.
    if (std::uncaught_exceptions() > exceptionsAtOpening_) {
        discard();
        return;
    }
    try {
        Close();
    } catch (...) {
        // Close has already kept the old save; a destructor cannot report.
    }
}

int SaveFileStream::Read(std::uint8_t* buffer, int offset, int count)
{
    return recordingFailure([&] { return FileStream::Read(buffer, offset, count); });
}

void SaveFileStream::Write(const std::uint8_t* buffer, int offset, int count)
{
    recordingFailure([&] { FileStream::Write(buffer, offset, count); });
}

int SaveFileStream::getLengthProperty() const
{
    return recordingFailure([&] { return FileStream::getLengthProperty(); });
}

void SaveFileStream::setPositionProperty(int value)
{
    recordingFailure([&] { FileStream::setPositionProperty(value); });
}

void SaveFileStream::SetLength(int value)
{
    recordingFailure([&] { FileStream::SetLength(value); });
}

void SaveFileStream::Flush()
{
    recordingFailure([&] { FileStream::Flush(); });
}

void SaveFileStream::Close()
{
    if (!IsOpen()) {
        return;
    }
    if (failed_) {
        discard();
        throw System::IO::IOException("The save '" + path_ + "' was not written: an earlier transfer failed.");
    }
    // Renamed while still locked, so no other writer can start on the
    // temporary in between.
    try {
        FileStream::Flush();
        System::IO::File::ReplaceEXT(temporaryPath_, path_);
    } catch (...) {
        discard();
        throw;
    }
    FileStream::Close();
}

void SaveFileStream::copyFrom(FileStream& source)
{
    std::array<std::uint8_t, 16384> chunk {};
    for (int read = source.Read(chunk.data(), 0, static_cast<int>(chunk.size())); read > 0;
         read = source.Read(chunk.data(), 0, static_cast<int>(chunk.size()))) {
        FileStream::Write(chunk.data(), 0, read);
    }
    FileStream::setPositionProperty(0);
}

// Removed while still locked: a writer that opened the temporary meanwhile
// finds it gone once it holds the lock, and starts afresh.
void SaveFileStream::discard() noexcept
{
    std::error_code ignored;
    fs::remove(fs::path(temporaryPath_), ignored);
    try {
        FileStream::Close();
    } catch (...) {
        // The temporary is gone already; nothing of the save depends on it.
    }
}

}  // namespace VRA::Internal
