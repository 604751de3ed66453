#pragma once

#include <filesystem>
#include <string_view>

namespace VRA::Internal {

struct ContainedNativePathResult {
    bool contained = false;
    std::filesystem::path path;  // empty unless contained
};

// Whether `candidate` lies strictly below `root` (the root itself is refused).
// With `resolveLinks` both are made weakly canonical first, and a failure to do
// so refuses; otherwise the test is lexical. The accepted path is the lexically
// normal candidate, never its canonical form. Never throws for a refusal.
ContainedNativePathResult ValidateContainedNativePath(
    const std::filesystem::path& root, const std::filesystem::path& candidate, bool resolveLinks);

// Joins a relative UTF-8 name ("\" counts as "/") to `base` and tests the
// result against `root`. Empty names, names starting with "/" or with a drive
// letter and colon, and text that is not UTF-8 are refused.
ContainedNativePathResult ResolveContainedNativePathFromBase(const std::filesystem::path& root,
    const std::filesystem::path& base, std::string_view relativePath, bool resolveLinks);

}  // namespace VRA::Internal
