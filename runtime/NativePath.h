#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace System::IO::Detail {

// UTF-8 path text to the platform's path. Native paths here are bytes, so the
// text passes unchanged once it is known to be well-formed UTF-8; otherwise a
// std::filesystem::filesystem_error "Cannot convert character sequence" with
// the code illegal_byte_sequence is thrown.
std::filesystem::path NativePath(std::string_view utf8);

// The platform's path as UTF-8 text.
std::string Utf8Of(const std::filesystem::path& path);

// True when the folder that would hold `utf8` exists (a bare name lives in the
// current folder); false for text that cannot be converted.
bool ParentDirectoryExists(const std::string& utf8);

}  // namespace System::IO::Detail
