#include "runtime/Directory.h"

#include "runtime/ArgumentException.h"
#include "runtime/DirectoryNotFoundException.h"
#include "runtime/IOException.h"
#include "runtime/NativePath.h"
#include "runtime/PathErrorMessages.h"
#include "runtime/PathTooLongException.h"
#include "runtime/UnauthorizedAccessException.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace System::IO {

namespace {

enum class EntryKind { RegularFile, Directory };

void ThrowIfNullOrEmpty(const std::string& value, const char* paramName)
{
    if (value.empty()) {
        throw ArgumentException("Path cannot be the empty string.", paramName);
    }
}

std::filesystem::path CreationOrEnumerationPath(const std::string& path)
{
    ThrowIfNullOrEmpty(path, "path");
    if (path.find('\0') != std::string::npos) {
        throw ArgumentException("Null character in path.", "path");
    }
    return std::filesystem::path(path);
}

[[noreturn]] void ThrowEnumerationError(const std::string& path, const std::error_code& error)
{
    if (error == std::errc::permission_denied) {
        throw UnauthorizedAccessException(accessDeniedMessage(path));
    }
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        throw DirectoryNotFoundException(partNotFoundMessage(path));
    }
    throw IOException("Failed to enumerate directory '" + path + "': " + error.message());
}

// The type comes from the listing itself; only links and entries of unknown
// type cost a status query, which follows the link.
bool isOfKind(const std::filesystem::directory_entry& entry, EntryKind kind, const std::string& path)
{
    std::error_code error;
    const bool matches = kind == EntryKind::RegularFile ? entry.is_regular_file(error) : entry.is_directory(error);
    if (error) {
        ThrowEnumerationError(path, error);
    }
    return matches;
}

// A wildcard search pattern: `*` stands for any run of bytes and `?` for one
// byte, neither of them a line feed or carriage return; ASCII letters match
// in either case; every other byte stands for itself. "*.*" means "*".
class WildcardPattern {
public:
    explicit WildcardPattern(const std::string& pattern)
        : pattern_(pattern == "*.*" ? "*" : pattern)
    {
    }

    // Whole-name match, tracking every pattern position reachable so far.
    bool Matches(std::string_view name) const
    {
        std::vector<bool> reachable(pattern_.size() + 1, false);
        std::vector<bool> next(pattern_.size() + 1, false);
        reachable[0] = true;
        skipStars(reachable);
        for (const char c : name) {
            next.assign(next.size(), false);
            for (std::size_t p = 0; p < pattern_.size(); ++p) {
                if (!reachable[p]) {
                    continue;
                }
                if (pattern_[p] == '*') {
                    if (!isLineBreak(c)) {
                        next[p] = true;
                    }
                } else if (matchesOne(pattern_[p], c)) {
                    next[p + 1] = true;
                }
            }
            skipStars(next);
            reachable.swap(next);
        }
        return reachable[pattern_.size()];
    }

private:
    static bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

    static char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    static bool matchesOne(char patternByte, char c)
    {
        return patternByte == '?' ? !isLineBreak(c) : foldCase(patternByte) == foldCase(c);
    }

    // A star may also stand for nothing.
    void skipStars(std::vector<bool>& reachable) const
    {
        for (std::size_t p = 0; p < pattern_.size(); ++p) {
            if (reachable[p] && pattern_[p] == '*') {
                reachable[p + 1] = true;
            }
        }
    }

    std::string pattern_;
};

std::vector<std::string> listEntries(const std::string& path, EntryKind kind, const WildcardPattern* namePattern)
{
    const std::filesystem::path folder = CreationOrEnumerationPath(path);
    std::error_code error;
    std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::none, error);
    if (error) {
        ThrowEnumerationError(path, error);
    }
    std::vector<std::string> entries;
    for (const std::filesystem::directory_iterator end; it != end;) {
        const std::filesystem::directory_entry& entry = *it;
        if (isOfKind(entry, kind, path)
            && (namePattern == nullptr || namePattern->Matches(Detail::Utf8Of(entry.path().filename())))) {
            entries.push_back(Detail::Utf8Of(entry.path()));
        }
        it.increment(error);
        if (error) {
            ThrowEnumerationError(path, error);
        }
    }
    return entries;
}

}  // namespace

bool Directory::Exists(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_directory(status);
}

void Directory::CreateDirectory(const std::string& path)
{
    const std::filesystem::path folder = CreationOrEnumerationPath(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        return;
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        throw UnauthorizedAccessException(accessDeniedMessage(path));
    }
    if (error == std::errc::filename_too_long) {
        throw PathTooLongException("The file name or path is too long.");
    }
    throw IOException("Failed to create directory: " + error.message());
}

void Directory::Delete(const std::string& path, bool recursive)
{
    ThrowIfNullOrEmpty(path, "path");
    if (!Exists(path)) {
        throw DirectoryNotFoundException(partNotFoundMessage(path));
    }
    std::error_code error;
    if (recursive) {
        std::filesystem::remove_all(path, error);
    } else {
        std::filesystem::remove(path, error);
    }
    if (error) {
        throw IOException("Failed to delete directory: " + error.message());
    }
}

void Directory::Move(const std::string& sourceDirName, const std::string& destDirName)
{
    ThrowIfNullOrEmpty(sourceDirName, "sourceDirName");
    ThrowIfNullOrEmpty(destDirName, "destDirName");
    if (!Exists(sourceDirName)) {
        throw DirectoryNotFoundException(partNotFoundMessage(sourceDirName));
    }
    if (Exists(destDirName)) {
        throw IOException(
            "Cannot create '" + destDirName + "' because a file or directory with the same name already exists.");
    }
    std::error_code error;
    std::filesystem::rename(sourceDirName, destDirName, error);
    if (error) {
        throw IOException("Failed to move directory: " + error.message());
    }
}

std::vector<std::string> Directory::GetFiles(const std::string& path)
{
    return listEntries(path, EntryKind::RegularFile, nullptr);
}

std::vector<std::string> Directory::GetFiles(const std::string& path, const std::string& searchPattern)
{
    const WildcardPattern namePattern(searchPattern);
    return listEntries(path, EntryKind::RegularFile, &namePattern);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path)
{
    return listEntries(path, EntryKind::Directory, nullptr);
}

std::string Directory::GetCurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) {
        throw IOException("Failed to get current directory: " + error.message());
    }
    return Detail::Utf8Of(current);
}

void Directory::SetCurrentDirectory(const std::string& path)
{
    std::error_code error;
    std::filesystem::current_path(path, error);
    if (error) {
        throw IOException("Failed to set current directory: " + error.message());
    }
}

}  // namespace System::IO
