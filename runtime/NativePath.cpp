#include "runtime/NativePath.h"

#include "runtime/Utf8.h"

#include <cstddef>
#include <system_error>

namespace System::IO::Detail {

std::filesystem::path NativePath(std::string_view utf8)
{
    if (!System::detail::IsWellFormedUtf8(utf8)) {
        throw std::filesystem::filesystem_error(
            "Cannot convert character sequence", std::make_error_code(std::errc::illegal_byte_sequence));
    }
    return std::filesystem::path(utf8);
}

std::string Utf8Of(const std::filesystem::path& path)
{
    return path.native();
}

bool ParentDirectoryExists(const std::string& utf8)
{
    std::filesystem::path native;
    try {
        native = NativePath(utf8);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    const std::filesystem::path parent = native.parent_path();
    if (parent.empty()) {
        return true;
    }
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::status(parent, error)) && !error;
}

}  // namespace System::IO::Detail
