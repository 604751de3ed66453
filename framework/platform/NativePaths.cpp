#include "framework/platform/NativePaths.h"

#include "runtime/NativePath.h"
#include "runtime/String.h"

#include <optional>
#include <system_error>

namespace VRA::Internal {

namespace {

bool existsAsWritten(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status);
}

// The name of the single entry of `folder` that equals `component` ignoring
// ASCII case; nothing when there is none, more than one, or the listing fails.
std::optional<std::filesystem::path> uniqueCaseVariant(
    const std::filesystem::path& folder, const std::filesystem::path& component)
{
    const std::string wanted = PathToUtf8(component);
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error);
    if (error) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> match;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path name = it->path().filename();
        if (System::String::Equals(PathToUtf8(name), wanted, true)) {
            if (match) {
                return std::nullopt;
            }
            match = name;
        }
    }
    if (error) {
        return std::nullopt;
    }
    return match;
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return System::IO::Detail::NativePath(utf8);
}

std::optional<std::filesystem::path> TryPathFromUtf8(std::string_view utf8)
{
    try {
        return PathFromUtf8(utf8);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PathToGenericUtf8(const std::filesystem::path& path)
{
    return path.generic_string();
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    return System::IO::Detail::Utf8Of(path);
}

std::filesystem::path ResolveExistingNativePath(const std::filesystem::path& path)
{
    if (existsAsWritten(path)) {
        return path;
    }
    std::filesystem::path rebuilt = path.is_absolute() ? path.root_path() : std::filesystem::path();
    for (const std::filesystem::path& component : path.relative_path()) {
        if (existsAsWritten(rebuilt / component)) {
            rebuilt /= component;
            continue;
        }
        const std::optional<std::filesystem::path> variant = uniqueCaseVariant(rebuilt, component);
        if (!variant) {
            return path;
        }
        rebuilt /= *variant;
    }
    return rebuilt;
}

}  // namespace VRA::Internal
