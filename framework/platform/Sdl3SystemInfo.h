#pragma once

#include "framework/platform/IPlatformSystemInfo.h"

namespace VRA::Platform::Sdl3 {

class Sdl3SystemInfo final : public IPlatformSystemInfo {
public:
    std::string GetPlatformName() const override;
    std::int32_t GetSystemMemoryMegabytes() const override;
    std::int32_t GetLogicalCoreCount() const override;
    std::vector<PreferredLocale> GetPreferredLocales() const override;
    PowerInfo GetPowerInfo() const override;
    bool OpenUrl(const std::string& url) override;

    // The framework's power state of SDL's.
    static PowerState ToPowerState(int sdlPowerState);
};

}  // namespace VRA::Platform::Sdl3
