#pragma once

#include <cstdint>
#include <string>
#include <vector>

// System information and files, as SDL3 offers them.
namespace VRA::Platform::Sdl {

const char* GetPlatform();
int GetSystemRAM();
int GetNumLogicalCPUCores();

struct Locale {
    std::string language;
    std::string country;
};
std::vector<Locale> GetPreferredLocales();

// SDL3's power states.
inline constexpr int POWERSTATE_ON_BATTERY = 1;
inline constexpr int POWERSTATE_NO_BATTERY = 2;
inline constexpr int POWERSTATE_CHARGING = 3;
inline constexpr int POWERSTATE_CHARGED = 4;
int GetPowerInfo(int* seconds, int* percent);

bool OpenURL(const char* url);

// Empty when SDL cannot tell.
std::string GetBasePath();
std::string GetPrefPath(const char* organisation, const char* application);

enum class Folder {
    Music,
    Pictures,
};
// SDL2 knows no user folders: empty.
std::string GetUserFolder(Folder folder);

// Regular files no larger than 2147483647 bytes only.
bool LoadFile(const char* path, std::vector<std::uint8_t>& bytes);
// Creates missing parents too.
bool CreateDirectory(const char* path);

}  // namespace VRA::Platform::Sdl
