#include "framework/platform/Sdl3FileSystem.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/StandardFileSystem.h"
#include "framework/platform/sdl3compat/SdlSystem.h"

namespace VRA::Platform::Sdl3 {

std::string Sdl3FileSystem::GetBasePath() const
{
    return Sdl::GetBasePath();
}

std::string Sdl3FileSystem::GetPreferencesPath(const std::string& organisation, const std::string& application) const
{
    std::string path = Sdl::GetPrefPath(organisation.c_str(), application.c_str());
    if (path.empty()) {
        throw PlatformException("FileSystem::GetPreferencesPath", LastSdlError());
    }
    return path;
}

std::string Sdl3FileSystem::GetUserFolder(UserFolder folder) const
{
    const bool pictures = folder == UserFolder::Pictures;
    std::string path = Sdl::GetUserFolder(pictures ? Sdl::Folder::Pictures : Sdl::Folder::Music);
    if (!path.empty()) {
        return path;
    }
    // SDL2 knows no user folders; the desktop's own settings name them.
    return Common::StandardFileSystem().GetUserFolder(pictures ? UserFolder::Pictures : UserFolder::Music);
}

bool Sdl3FileSystem::TryLoadFile(const std::string& path, std::vector<std::uint8_t>& bytes) const
{
    return Sdl::LoadFile(path.c_str(), bytes);
}

bool Sdl3FileSystem::TryLoadFileIgnoringCase(const std::string& path, std::vector<std::uint8_t>& bytes) const
{
    return TryLoadFile(path, bytes) || Common::TryLoadStandardFileIgnoringCase(path, bytes);
}

void Sdl3FileSystem::CreateDirectory(const std::string& path)
{
    if (!Sdl::CreateDirectory(path.c_str())) {
        throw PlatformException("FileSystem::CreateDirectory(" + path + ")", LastSdlError());
    }
}

}  // namespace VRA::Platform::Sdl3
