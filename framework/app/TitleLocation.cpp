#include "framework/app/TitleLocation.h"

#include "framework/platform/TitlePathRegistry.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformFileSystem.h"
#include "framework/platform/NativePaths.h"

#include <filesystem>

namespace Microsoft::Xna::Framework {

std::string TitleLocation::path_;
bool TitleLocation::initialized_ = false;

const std::string& TitleLocation::Path()
{
    EnsureInitialized();
    return path_;
}

const std::string& TitleLocation::getPathProperty()
{
    return Path();
}

void TitleLocation::setPathProperty(std::string_view value)
{
    path_.assign(value);
    initialized_ = true;
    VRA::Internal::SetTitlePath(path_);
}

void TitleLocation::EnsureInitialized()
{
    if (initialized_) {
        return;
    }
    path_ = DetectBasePath();
    initialized_ = true;
    VRA::Internal::SetTitlePath(path_);
}

std::string TitleLocation::DetectBasePath()
{
    const VRA::Platform::IPlatformFileSystem* fileSystem = VRA::Platform::GetCurrentPlatform()->GetFileSystem();
    std::string basePath = fileSystem != nullptr ? fileSystem->GetBasePath() : std::string();
    if (!basePath.empty()) {
        return basePath;
    }
    return VRA::Internal::PathToGenericUtf8(std::filesystem::current_path());
}

}  // namespace Microsoft::Xna::Framework
