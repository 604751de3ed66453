#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

struct PreferredLocale {
    std::string Language;
    // Empty when the system names none.
    std::string Country;
};

enum class PowerState : std::int32_t {
    Unknown = 0,
    Error = 1,
    OnBattery = 2,
    Charging = 3,
    Charged = 4,
    NoBattery = 5,
};

struct PowerInfo {
    PowerState State = PowerState::Unknown;
    // Each -1 when unknown.
    std::int32_t Percent = -1;
    std::int32_t Seconds = -1;
};

class IPlatformSystemInfo {
public:
    virtual ~IPlatformSystemInfo() = default;

    virtual std::string GetPlatformName() const = 0;
    virtual std::int32_t GetSystemMemoryMegabytes() const = 0;
    virtual std::int32_t GetLogicalCoreCount() const = 0;
    // Most preferred first.
    virtual std::vector<PreferredLocale> GetPreferredLocales() const = 0;
    virtual PowerInfo GetPowerInfo() const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace VRA::Platform
