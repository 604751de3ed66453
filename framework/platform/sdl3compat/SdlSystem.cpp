#include "framework/platform/sdl3compat/SdlSystem.h"

#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/TakenSdlText.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include <sys/stat.h>

namespace VRA::Platform::Sdl {

namespace {

constexpr std::uint64_t kLargestLoad = 0x7FFFFFFF;

}  // namespace

const char* GetPlatform()
{
    return SDL_GetPlatform();
}

int GetSystemRAM()
{
    return SDL_GetSystemRAM();
}

int GetNumLogicalCPUCores()
{
    return SDL_GetCPUCount();
}

std::vector<Locale> GetPreferredLocales()
{
    std::vector<Locale> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (const SDL_Locale* entry = list; entry != nullptr && entry->language != nullptr; ++entry) {
        locales.push_back(Locale{entry->language, entry->country != nullptr ? entry->country : ""});
    }
    SDL_free(list);
    return locales;
}

int GetPowerInfo(int* seconds, int* percent)
{
    return Numbering::PowerStateFromSdl2(static_cast<std::int32_t>(SDL_GetPowerInfo(seconds, percent)));
}

bool OpenURL(const char* url)
{
    return SDL_OpenURL(url) == 0;
}

std::string GetBasePath()
{
    return Detail::TakeSdlText(SDL_GetBasePath());
}

std::string GetPrefPath(const char* organisation, const char* application)
{
    return Detail::TakeSdlText(SDL_GetPrefPath(organisation, application));
}

std::string GetUserFolder(Folder)
{
    SetError("user folders are not available");
    return {};
}

bool LoadFile(const char* path, std::vector<std::uint8_t>& bytes)
{
    // A folder opens as a stream on Linux and a pipe would block: regular files only.
    struct stat info {};
    if (path == nullptr || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode)
        || static_cast<std::uint64_t>(info.st_size) > kLargestLoad) {
        return SetError("not a readable regular file");
    }
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> data(SDL_LoadFile(path, &size), SDL_free);
    if (data == nullptr) {
        return false;
    }
    const auto* first = static_cast<const std::uint8_t*>(data.get());
    bytes.assign(first, first + size);
    return true;
}

bool CreateDirectory(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return SetError("the path is empty");
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        return SetError(error.message().c_str());
    }
    if (!std::filesystem::is_directory(path, error)) {
        return SetError("the path names something that is not a folder");
    }
    return true;
}

}  // namespace VRA::Platform::Sdl
