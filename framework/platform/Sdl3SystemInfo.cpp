#include "framework/platform/Sdl3SystemInfo.h"

#include "framework/platform/sdl3compat/SdlSystem.h"

namespace VRA::Platform::Sdl3 {

PowerState Sdl3SystemInfo::ToPowerState(int sdlPowerState)
{
    switch (sdlPowerState) {
    case -1: return PowerState::Error;
    case Sdl::POWERSTATE_ON_BATTERY: return PowerState::OnBattery;
    case Sdl::POWERSTATE_NO_BATTERY: return PowerState::NoBattery;
    case Sdl::POWERSTATE_CHARGING: return PowerState::Charging;
    case Sdl::POWERSTATE_CHARGED: return PowerState::Charged;
    default: return PowerState::Unknown;
    }
}

std::string Sdl3SystemInfo::GetPlatformName() const
{
    const char* name = Sdl::GetPlatform();
    return name != nullptr ? std::string(name) : std::string();
}

std::int32_t Sdl3SystemInfo::GetSystemMemoryMegabytes() const
{
    return Sdl::GetSystemRAM();
}

std::int32_t Sdl3SystemInfo::GetLogicalCoreCount() const
{
    return Sdl::GetNumLogicalCPUCores();
}

std::vector<PreferredLocale> Sdl3SystemInfo::GetPreferredLocales() const
{
    std::vector<PreferredLocale> locales;
    for (const Sdl::Locale& locale : Sdl::GetPreferredLocales()) {
        if (!locale.language.empty()) {
            locales.push_back(PreferredLocale{locale.language, locale.country});
        }
    }
    return locales;
}

PowerInfo Sdl3SystemInfo::GetPowerInfo() const
{
    int seconds = -1;
    int percent = -1;
    const int state = Sdl::GetPowerInfo(&seconds, &percent);
    return PowerInfo{ToPowerState(state), percent, seconds};
}

bool Sdl3SystemInfo::OpenUrl(const std::string& url)
{
    return Sdl::OpenURL(url.c_str());
}

}  // namespace VRA::Platform::Sdl3
