#include "framework/app/TitlePath.h"

#include "framework/platform/NativePaths.h"

#include <algorithm>
#include <filesystem>

namespace VRA::Internal {

std::string ResolveExistingXnaPath(std::string_view text)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '\\', '/');
    std::filesystem::path native;
    try {
        native = PathFromUtf8(copy);
    } catch (const std::filesystem::filesystem_error&) {
        return copy;
    }
    return PathToGenericUtf8(ResolveExistingNativePath(native));
}

}  // namespace VRA::Internal
