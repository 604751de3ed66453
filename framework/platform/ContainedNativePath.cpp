#include "framework/platform/ContainedNativePath.h"

#include "framework/platform/NativePaths.h"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>

namespace VRA::Internal {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool hasDrivePrefix(const std::string& text)
{
    return text.size() >= 2 && isAsciiLetter(text[0]) && text[1] == ':';
}

std::filesystem::path orCurrentFolder(const std::filesystem::path& path)
{
    return path.empty() ? std::filesystem::path(".") : path;
}

}  // namespace

ContainedNativePathResult ValidateContainedNativePath(
    const std::filesystem::path& root, const std::filesystem::path& candidate, bool resolveLinks)
{
    if (candidate.empty()) {
        return {};
    }
    const std::filesystem::path normalRoot = orCurrentFolder(root).lexically_normal();
    const std::filesystem::path normalCandidate = candidate.lexically_normal();
    std::filesystem::path comparedRoot = normalRoot;
    std::filesystem::path comparedCandidate = normalCandidate;
    if (resolveLinks) {
        std::error_code rootError;
        std::error_code candidateError;
        comparedRoot = std::filesystem::weakly_canonical(normalRoot, rootError);
        comparedCandidate = std::filesystem::weakly_canonical(normalCandidate, candidateError);
        if (rootError || candidateError) {
            return {};
        }
    }
    const std::filesystem::path relative = comparedCandidate.lexically_relative(comparedRoot);
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        return {};
    }
    return {true, normalCandidate};
}

ContainedNativePathResult ResolveContainedNativePathFromBase(const std::filesystem::path& root,
    const std::filesystem::path& base, std::string_view relativePath, bool resolveLinks)
{
    std::string text(relativePath);
    if (text.empty()) {
        return {};
    }
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.front() == '/' || hasDrivePrefix(text)) {
        return {};
    }
    std::filesystem::path relative;
    try {
        relative = PathFromUtf8(text);
    } catch (const std::exception&) {
        return {};
    }
    const std::filesystem::path joined = (orCurrentFolder(base) / relative).lexically_normal();
    return ValidateContainedNativePath(orCurrentFolder(root), joined, resolveLinks);
}

}  // namespace VRA::Internal
