#pragma once

#include "runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace System {

namespace detail {
class ZoneRules;
}

// A time zone's identifier, names, standard offset and whether it keeps
// daylight-saving time, as the system's rules stood when it was read. It holds no
// rules itself: TimeZone::CurrentTimeZone() asks the system for each date.
// Names are the zone data's abbreviations ("CET", "CEST").
class TimeZoneInfo {
public:
    TimeZoneInfo(std::string id, std::string displayName, std::string standardName, std::string daylightName,
        const TimeSpan& baseUtcOffset, bool supportsDaylightSavingTime);

    // The system's zone as it stood at first use; the zone named "Local" with
    // offset zero when the system cannot tell.
    static const TimeZoneInfo& Local();
    static const TimeZoneInfo& Utc();
    // "utc" and "local" in any letter case, or an IANA identifier of the
    // Windows mapping table (exact case) whose zone is present on the system.
    // Throws TimeZoneNotFoundException otherwise, InvalidTimeZoneException when
    // the zone's data cannot be read.
    static std::shared_ptr<const TimeZoneInfo> FindSystemTimeZoneById(const std::string& id);
    // UTC, then the local zone; the system's other zones are not listed.
    static std::vector<std::shared_ptr<const TimeZoneInfo>> GetSystemTimeZones();
    // Over the fixed table only; the output is written on success alone.
    static bool TryConvertIanaIdToWindowsId(const std::string& ianaId, std::string& windowsId);
    static bool TryConvertWindowsIdToIanaId(const std::string& windowsId, std::string& ianaId);

    // The zone as `rules` stand in the UTC year of the instant (seconds from
    // 1970), named `id`; names the data lacks fall back to `id`. Empty when the
    // rules cannot be read.
    static std::optional<TimeZoneInfo> fromZoneRules(const std::string& id, const detail::ZoneRules& rules,
        long long unixSeconds);

    const std::string& getIdProperty() const { return id_; }
    const std::string& getDisplayNameProperty() const { return displayName_; }
    const std::string& getStandardNameProperty() const { return standardName_; }
    const std::string& getDaylightNameProperty() const { return daylightName_; }
    const TimeSpan& getBaseUtcOffsetProperty() const { return baseUtcOffset_; }
    bool getSupportsDaylightSavingTimeProperty() const { return supportsDaylightSavingTime_; }

private:
    std::string id_;
    std::string displayName_;
    std::string standardName_;
    std::string daylightName_;
    TimeSpan baseUtcOffset_;
    bool supportsDaylightSavingTime_;
};

}  // namespace System
