#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace VRA::Internal {

// UTF-8 text as a native path; malformed UTF-8 throws
// std::filesystem::filesystem_error.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// The path with "/" separators as UTF-8 text; a path that is not UTF-8
// throws std::filesystem::filesystem_error.
std::string PathToGenericUtf8(const std::filesystem::path& path);

// The existing file whose path differs from `path` only in ASCII letter
// case, component by component. The path comes back unchanged when it
// exists as written, or when some component has no match or more than one.
std::filesystem::path ResolveExistingNativePath(const std::filesystem::path& path);

// The same for UTF-8 text with either separator; text that is not UTF-8
// comes back with its backslashes replaced and otherwise unchanged.
std::string ResolveExistingXnaPath(std::string_view text);

}  // namespace VRA::Internal
