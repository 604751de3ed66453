#include "framework/audio/media/MediaResolutionBase.h"

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatform.h"
#include "framework/platform/IPlatformFileSystem.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/TitlePathRegistry.h"

#include <filesystem>
#include <optional>

namespace Microsoft::Xna::Framework::Media {

std::string MediaResolutionBase()
{
    if (const std::optional<std::string> titlePath = VRA::Internal::TryGetTitlePath()) {
        return *titlePath;
    }
    std::string basePath = VRA::Platform::GetCurrentPlatform()->GetFileSystem()->GetBasePath();
    if (!basePath.empty()) {
        return basePath;
    }
    return VRA::Internal::PathToGenericUtf8(std::filesystem::current_path());
}

}  // namespace Microsoft::Xna::Framework::Media
