#include "runtime/ZoneRules.h"

#include <date/tz.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <system_error>

namespace System::detail {

namespace {

constexpr const char* kZoneInfoFolder = "/usr/share/zoneinfo";

bool isZoneNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '+' || c == '/';
}

// Identifiers come from callers and name a file: only "Area/Location" shapes made
// of the characters IANA names use can stay inside the zone folder. Without '.'
// there is no "..", and empty parts would allow a leading or doubled '/'.
bool isPlainZoneName(const std::string& id)
{
    if (id.empty() || id.size() > 255 || id.front() == '/' || id.back() == '/'
        || id.find("//") != std::string::npos) {
        return false;
    }
    for (const char c : id) {
        if (!isZoneNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

class NamedZoneRules final : public ZoneRules {
public:
    explicit NamedZoneRules(const date::time_zone& zone)
        : zone_(zone)
    {
    }

    std::optional<ZoneReading> AtUniversal(long long unixSeconds) const override
    {
        try {
            const date::sys_info info = zone_.get_info(date::sys_seconds{std::chrono::seconds{unixSeconds}});
            return ZoneReading{static_cast<long long>(info.offset.count()), info.save.count() != 0, info.abbrev};
        } catch (const std::exception&) {
            // The zone file is read on first use and may turn out to be damaged.
            return std::nullopt;
        }
    }

private:
    const date::time_zone& zone_;
};

}  // namespace

std::unique_ptr<const ZoneRules> ZoneRules::FindNamed(const std::string& ianaId)
{
    if (!isPlainZoneName(ianaId)) {
        return nullptr;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(kZoneInfoFolder) / ianaId, error)) {
        return nullptr;
    }
    try {
        return std::make_unique<NamedZoneRules>(*date::locate_zone(ianaId));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace System::detail
