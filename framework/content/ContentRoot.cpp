#include "framework/content/ContentRoot.h"

#include "framework/platform/NativePaths.h"

#include <optional>
#include <system_error>

namespace VRA::Internal {

bool IsAnchoredPath(const std::filesystem::path& path)
{
    return path.has_root_name() || path.is_absolute();
}

std::string ResolveContentRoot(const std::string& rootDirectory, const std::string& titleBase)
{
    if (rootDirectory.empty()) {
        return {};
    }
    if (titleBase.empty()) {
        return rootDirectory;
    }
    const std::optional<std::filesystem::path> root = TryPathFromUtf8(rootDirectory);
    const std::optional<std::filesystem::path> base = TryPathFromUtf8(titleBase);
    if (!root || !base || IsAnchoredPath(*root)) {
        return rootDirectory;
    }
    const std::filesystem::path joined = (*base / *root).lexically_normal();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(joined, error);
    if (error || !std::filesystem::is_directory(status)) {
        return rootDirectory;
    }
    return PathToGenericUtf8(joined);
}

}  // namespace VRA::Internal
