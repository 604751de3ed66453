#include "framework/platform/StorageContainer.h"

#include "framework/platform/ContainedNativePath.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/SaveFileStream.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/AsciiText.h"
#include "runtime/Directory.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/File.h"
#include "runtime/IOException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>

namespace Microsoft::Xna::Framework::Storage {

namespace {

namespace fs = std::filesystem;

constexpr const char* containerPathMessage = "The storage path must be relative and remain within the container.";
constexpr const char* titlePathMessage = "The storage container name must resolve within the storage root.";
constexpr const char* deletionTitleMessage =
    "titleName must be a simple name within the storage root, not an absolute path or one that escapes it.";
constexpr const char* missingTitleMessage = "You must pass in a non-null title name.";
constexpr const char* climbingPatternMessage =
    "Search pattern cannot contain \"..\" to move up directories and can be contained only internally in "
    "file/directory names, as in \"a..b\".";

// Longer chains are refused rather than followed.
constexpr int maximumLinkSteps = 40;

void requireTitle(const std::string& titleName)
{
    if (titleName.empty()) {
        throw System::ArgumentNullException("", missingTitleMessage);
    }
}

// The container folder of a title. The title must name a folder strictly
// below the root by itself, so "." or "x/.." can never turn a player folder
// directly below the root into a container.
fs::path containerFolder(const fs::path& root, const std::string& titleName, int playerIndex, const char* message)
{
    StorageContainer::ResolveBelow(root, titleName, message, "");
    return StorageContainer::ResolveBelow(
        root, titleName + "/" + StorageContainer::PlayerFolder(playerIndex), message, "");
}

[[noreturn]] void ThrowDirectoryDeletionError(const char* operation, const fs::path& path, std::error_code error)
{
    const std::string message =
        "Unable to delete directory '" + VRA::Internal::PathToUtf8(path) + "': " + error.message();
    const std::exception_ptr inner = std::make_exception_ptr(fs::filesystem_error(operation, path, error));
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        throw System::IO::DirectoryNotFoundException(message, inner);
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        throw System::UnauthorizedAccessException(message, inner);
    }
    throw System::IO::IOException(message, inner);
}

std::error_code noSuchEntry()
{
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

// Deletes without following links: a link is removed, never its target.
void RemoveTree(const fs::path& path, std::error_code& error)
{
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) {
        return;
    }
    if (fs::is_directory(status)) {
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(path, error); !error && it != fs::directory_iterator(); it.increment(error)) {
            entries.push_back(it->path());
        }
        for (const fs::path& entry : entries) {
            if (error) {
                return;
            }
            RemoveTree(entry, error);
        }
        if (error) {
            return;
        }
    }
    fs::remove(path, error);
}

bool isLink(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error)) && !error;
}

// Whether a name that ends in a symbolic link leads, through the whole chain,
// to a place strictly below the base. A link that cannot be read, a target
// that cannot be made canonical, or a chain too long to follow is refused.
bool finalLinkStaysBelow(const fs::path& base, const fs::path& candidate)
{
    fs::path current = candidate;
    for (int step = 0; step < maximumLinkSteps && isLink(current); ++step) {
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            return false;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    if (isLink(current)) {
        return false;
    }
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(current, error);
    return !error && VRA::Internal::ValidateContainedNativePath(base, canonical, true).contained;
}

// Drops trailing ASCII white space, U+0085 and U+00A0.
std::string trimTrailingWhiteSpace(std::string text)
{
    while (!text.empty()) {
        const std::size_t size = text.size();
        if (System::detail::IsAsciiWhiteSpace(text[size - 1])) {
            text.pop_back();
        } else if (size >= 2 && text[size - 2] == '\xC2' && (text[size - 1] == '\x85' || text[size - 1] == '\xA0')) {
            text.resize(size - 2);
        } else {
            break;
        }
    }
    return text;
}

void refuseClimbingPattern(const std::string& pattern)
{
    for (std::size_t at = pattern.find(".."); at != std::string::npos; at = pattern.find("..", at + 1)) {
        const std::size_t next = at + 2;
        if (next == pattern.size() || pattern[next] == '/' || pattern[next] == '\\') {
            throw System::ArgumentException(climbingPatternMessage);
        }
    }
}

// Byte-wise and case-sensitive; backtracks to the most recent `*` only.
bool matchesWildcard(const std::string& name, const std::string& pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string::npos) {
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// Unfinished saves are never listed.
std::vector<std::string> listing(const fs::path& folder, bool files)
{
    const std::string text = VRA::Internal::PathToGenericUtf8(folder);
    if (!files) {
        return System::IO::Directory::GetDirectories(text);
    }
    std::vector<std::string> names = System::IO::Directory::GetFiles(text);
    names.erase(std::remove_if(names.begin(), names.end(), VRA::Internal::SaveFileStream::IsTemporaryName), names.end());
    return names;
}

void refuseTemporaryName(const std::string& name)
{
    if (VRA::Internal::SaveFileStream::IsTemporaryName(name)) {
        throw System::ArgumentException("Names ending in \".tmp\" are kept for saves being written.", "file");
    }
}

// A temporary that no writer holds is what a crash left behind.
void removeAbandonedTemporary(const std::string& path)
{
    const std::string temporary = VRA::Internal::SaveFileStream::TemporaryPathOf(path);
    try {
        System::IO::FileStream held(temporary, System::IO::FileMode::Open, System::IO::FileAccess::Read,
            System::IO::FileShare::None);
        System::IO::File::Delete(temporary);
    } catch (const System::IO::IOException&) {
        // Missing, or a writer is still at work.
    }
}

}  // namespace

StorageContainer::StorageContainer(
    StorageDevice* device, const std::string& titleName, const std::string& storageRoot, int playerIndex)
    : device_(device)
    , displayName_(titleName)
{
    requireTitle(titleName);
    const fs::path folder =
        containerFolder(VRA::Internal::PathFromUtf8(storageRoot), titleName, playerIndex, titlePathMessage);
    path_ = VRA::Internal::PathToGenericUtf8(folder);
    System::IO::Directory::CreateDirectory(path_);
}

StorageContainer::~StorageContainer()
{
    try {
        Dispose();
    } catch (...) {
        // A throwing handler must not end the program from a destructor.
    }
}

const std::string& StorageContainer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Storage.StorageContainer";
    return name;
}

void StorageContainer::Dispose()
{
    if (disposed_) {
        return;
    }
    disposed_ = true;
    Disposing.Raise(this, System::EventArgs::Empty);
}

const std::string& StorageContainer::getDisplayNameProperty() const
{
    throwIfDisposed();
    return displayName_;
}

StorageDevice* StorageContainer::getStorageDeviceProperty() const
{
    throwIfDisposed();
    return device_;
}

bool StorageContainer::FileExists(const std::string& file) const
{
    throwIfDisposed();
    const fs::path path = ResolveNativePath(file, "file");
    if (VRA::Internal::SaveFileStream::IsTemporaryName(file)) {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::is_regular_file(status);
}

bool StorageContainer::DirectoryExists(const std::string& directory) const
{
    throwIfDisposed();
    std::error_code error;
    const fs::file_status status = fs::status(ResolveNativePath(directory, "directory"), error);
    return !error && fs::is_directory(status);
}

void StorageContainer::CreateDirectory(const std::string& directory)
{
    throwIfDisposed();
    System::IO::Directory::CreateDirectory(ResolvePath(directory, "directory"));
}

void StorageContainer::DeleteFile(const std::string& file)
{
    throwIfDisposed();
    const std::string path = ResolvePath(file, "file");
    refuseTemporaryName(file);
    System::IO::File::Delete(path);
    removeAbandonedTemporary(path);
}

void StorageContainer::DeleteDirectory(const std::string& directory)
{
    throwIfDisposed();
    const fs::path path = ResolveNativePath(directory, "directory");
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) {
        ThrowDirectoryDeletionError("DeleteDirectory", path, error);
    }
    if (!fs::exists(status)) {
        ThrowDirectoryDeletionError("DeleteDirectory", path, noSuchEntry());
    }
    if (!fs::is_directory(status)) {
        throw System::IO::IOException("The path names a file, not a directory.");
    }
    if (!fs::remove(path, error)) {
        ThrowDirectoryDeletionError("DeleteDirectory", path, error ? error : noSuchEntry());
    }
}

std::unique_ptr<System::IO::FileStream> StorageContainer::OpenFile(const std::string& file, System::IO::FileMode mode)
{
    const System::IO::FileAccess access =
        mode == System::IO::FileMode::Append ? System::IO::FileAccess::Write : System::IO::FileAccess::ReadWrite;
    return OpenFile(file, mode, access, System::IO::FileShare::None);
}

std::unique_ptr<System::IO::FileStream> StorageContainer::OpenFile(
    const std::string& file, System::IO::FileMode mode, System::IO::FileAccess access)
{
    return OpenFile(file, mode, access, System::IO::FileShare::None);
}

std::unique_ptr<System::IO::FileStream> StorageContainer::OpenFile(const std::string& file, System::IO::FileMode mode,
    System::IO::FileAccess access, System::IO::FileShare share)
{
    throwIfDisposed();
    const std::string path = ResolvePath(file, "file");
    refuseTemporaryName(file);
    if (VRA::Internal::SaveFileStream::Replaces(mode, access)) {
        return std::make_unique<VRA::Internal::SaveFileStream>(path, mode, access, share);
    }
    return std::make_unique<System::IO::FileStream>(path, mode, access, share);
}

std::unique_ptr<System::IO::FileStream> StorageContainer::CreateFile(const std::string& file)
{
    return OpenFile(file, System::IO::FileMode::Create, System::IO::FileAccess::ReadWrite);
}

std::vector<std::string> StorageContainer::GetFileNames() const
{
    return listNames(EntryKind::File);
}

std::vector<std::string> StorageContainer::GetDirectoryNames() const
{
    return listNames(EntryKind::Directory);
}

std::vector<std::string> StorageContainer::GetFileNames(const std::string& searchPattern) const
{
    return listMatches(EntryKind::File, searchPattern);
}

std::vector<std::string> StorageContainer::GetDirectoryNames(const std::string& searchPattern) const
{
    return listMatches(EntryKind::Directory, searchPattern);
}

fs::path StorageContainer::ResolveNativePath(const std::string& name, const std::string& paramName) const
{
    if (name.empty()) {
        throw System::ArgumentNullException(paramName);
    }
    return ResolveBelow(VRA::Internal::PathFromUtf8(path_), name, containerPathMessage, paramName);
}

std::string StorageContainer::ResolvePath(const std::string& name, const std::string& paramName) const
{
    return VRA::Internal::PathToGenericUtf8(ResolveNativePath(name, paramName));
}

void StorageContainer::DeleteContainer(const std::string& storageRoot, const std::string& titleName, int playerIndex)
{
    requireTitle(titleName);
    const fs::path folder =
        containerFolder(VRA::Internal::PathFromUtf8(storageRoot), titleName, playerIndex, deletionTitleMessage);
    std::error_code error;
    if (!fs::is_directory(fs::status(folder, error)) || error) {
        return;
    }
    RemoveTree(folder, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        ThrowDirectoryDeletionError("DeleteContainer", folder, error);
    }
}

std::string StorageContainer::PlayerFolder(int playerIndex)
{
    // Widened first: the largest index would overflow an int.
    return playerIndex < 0 ? "AllPlayers" : "Player" + std::to_string(static_cast<long long>(playerIndex) + 1);
}

void StorageContainer::RequireValidPathChars(const std::string& name)
{
    const bool illegal = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || c == '"' || c == '<' || c == '>' || c == '|';
    });
    if (illegal) {
        throw System::ArgumentException("Illegal characters in path.");
    }
}

SearchPatternParts StorageContainer::SplitSearchPattern(const std::string& pattern)
{
    std::string text = trimTrailingWhiteSpace(pattern);
    if (text == ".") {
        text = "*";
    }
    refuseClimbingPattern(text);
    SearchPatternParts parts;
    if (text.empty()) {
        return parts;
    }
    RequireValidPathChars(text);
    std::replace(text.begin(), text.end(), '\\', '/');
    while (text.size() >= 2 && text.compare(0, 2, "./") == 0) {
        text.erase(0, 2);
    }
    if (text.empty()) {
        text = "*";
    }
    if (text.back() == '/') {
        text += '*';
    }
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) {
        parts.pattern = text;
    } else {
        parts.hasDirectory = true;
        parts.directory = text.substr(0, slash);
        parts.pattern = text.substr(slash + 1);
    }
    parts.valid = true;
    return parts;
}

fs::path StorageContainer::ResolveBelow(
    const fs::path& base, const std::string& name, const std::string& message, const std::string& paramName)
{
    RequireValidPathChars(name);
    const fs::path effectiveBase = base.empty() ? fs::path(".") : base;
    const VRA::Internal::ContainedNativePathResult strict =
        VRA::Internal::ResolveContainedNativePathFromBase(effectiveBase, effectiveBase, name, true);
    if (!strict.contained || !finalLinkStaysBelow(effectiveBase, strict.path)) {
        throw System::ArgumentException(message, paramName);
    }
    return strict.path;
}

void StorageContainer::throwIfDisposed() const
{
    System::ObjectDisposedException::ThrowIf(disposed_, "StorageContainer");
}

std::vector<std::string> StorageContainer::listNames(EntryKind kind) const
{
    throwIfDisposed();
    std::vector<std::string> names = listing(VRA::Internal::PathFromUtf8(path_), kind == EntryKind::File);
    for (std::string& name : names) {
        name = VRA::Internal::PathToUtf8(fs::path(name).filename());
    }
    return names;
}

std::vector<std::string> StorageContainer::listMatches(EntryKind kind, const std::string& searchPattern) const
{
    throwIfDisposed();
    if (searchPattern.empty()) {
        return {};
    }
    const SearchPatternParts parts = SplitSearchPattern(searchPattern);
    if (!parts.valid) {
        return {};
    }
    const fs::path container = VRA::Internal::PathFromUtf8(path_);
    const fs::path folder = parts.hasDirectory
        ? ResolveBelow(container, parts.directory.empty() ? "/" : parts.directory, containerPathMessage, "searchPattern")
        : container;
    std::vector<std::string> matches;
    for (const std::string& entry : listing(folder, kind == EntryKind::File)) {
        const fs::path entryPath(entry);
        if (matchesWildcard(VRA::Internal::PathToUtf8(entryPath.filename()), parts.pattern)) {
            matches.push_back(VRA::Internal::PathToGenericUtf8(entryPath.lexically_relative(container)));
        }
    }
    return matches;
}

}  // namespace Microsoft::Xna::Framework::Storage
