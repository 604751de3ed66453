#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VRA::Internal {

// UTF-8 text to a native path. Text that is not well-formed UTF-8 throws the
// file-system library's conversion error.
std::filesystem::path PathFromUtf8(std::string_view utf8);
// As PathFromUtf8, but empty instead of throwing.
std::optional<std::filesystem::path> TryPathFromUtf8(std::string_view utf8);

// The path with "/" between its components, as UTF-8.
std::string PathToGenericUtf8(const std::filesystem::path& path);

// The path with its native separators, as UTF-8.
std::string PathToUtf8(const std::filesystem::path& path);

// The path itself when it exists; otherwise the one existing path that differs
// from it only in the case of the letters A to Z. When a component matches no
// entry or more than one, or a folder cannot be listed, the path comes back
// unchanged. Never throws for missing or unreadable files.
std::filesystem::path ResolveExistingNativePath(const std::filesystem::path& path);

}  // namespace VRA::Internal
