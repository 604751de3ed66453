#include "framework/app/TitlePath.h"

#include "runtime/NativePath.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace VRA::Internal {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return !error && fs::status_known(status) && status.type() != fs::file_type::not_found;
}

std::string FoldAsciiCase(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The one entry of `folder` named `component` ignoring ASCII case. Nothing
// when there is none, when two match, or when the folder cannot be listed.
std::optional<fs::path> FindSingleCaseVariant(const fs::path& folder, const fs::path& component)
{
    const std::string wanted = FoldAsciiCase(component.native());
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) {
        return std::nullopt;
    }
    std::optional<fs::path> match;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) {
            return std::nullopt;
        }
        const fs::path name = entries->path().filename();
        if (FoldAsciiCase(name.native()) != wanted) {
            continue;
        }
        if (match) {
            return std::nullopt;
        }
        match = name;
    }
    if (error) {
        return std::nullopt;
    }
    return match;
}

}  // namespace

fs::path PathFromUtf8(std::string_view utf8)
{
    return System::IO::Detail::NativePath(utf8);
}

std::string PathToGenericUtf8(const fs::path& path)
{
    std::string text = path.generic_string();
    if (!System::detail::IsWellFormedUtf8(text)) {
        throw fs::filesystem_error(
            "Cannot convert character sequence", std::make_error_code(std::errc::illegal_byte_sequence));
    }
    return text;
}

fs::path ResolveExistingNativePath(const fs::path& path)
{
    if (Exists(path)) {
        return path;
    }
    fs::path rebuilt = path.is_absolute() ? path.root_path() : fs::path();
    for (const fs::path& component : path.relative_path()) {
        fs::path exact = rebuilt / component;
        if (Exists(exact)) {
            rebuilt = std::move(exact);
            continue;
        }
        const std::optional<fs::path> variant = FindSingleCaseVariant(rebuilt, component);
        if (!variant) {
            return path;
        }
        rebuilt /= *variant;
    }
    return rebuilt;
}

std::string ResolveExistingXnaPath(std::string_view text)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '\\', '/');
    fs::path native;
    try {
        native = PathFromUtf8(copy);
    } catch (const fs::filesystem_error&) {
        return copy;
    }
    return PathToGenericUtf8(ResolveExistingNativePath(native));
}

}  // namespace VRA::Internal
