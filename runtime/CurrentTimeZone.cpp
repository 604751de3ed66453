#include "runtime/DateTime.h"
#include "runtime/TimeZone.h"
#include "runtime/TimeZoneInfo.h"
#include "runtime/ZoneRules.h"

#include <optional>
#include <string>

namespace System {

namespace {

long long unixSecondsOfDateTime(const DateTime& value)
{
    const long long sinceEpoch = value.getTicksProperty() - DateTime::UnixEpochTicks;
    long long seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) {
        --seconds;
    }
    return seconds;
}

class SystemTimeZoneAdapter final : public TimeZone {
public:
    explicit SystemTimeZoneAdapter(const TimeZoneInfo& local)
        : standardName_(local.getStandardNameProperty()),
          daylightName_(local.getDaylightNameProperty()),
          baseUtcOffset_(local.getBaseUtcOffsetProperty())
    {
    }

    TimeSpan GetUtcOffset(const DateTime& dateTime) const override
    {
        if (dateTime.getKindProperty() == DateTimeKind::Utc) {
            return TimeSpan::Zero;
        }
        return offsetOr(detail::ZoneRules::Current().AtLocal(unixSecondsOfDateTime(dateTime)));
    }

    TimeSpan GetUtcOffsetFromUniversalTime(const DateTime& utc) const override
    {
        return offsetOr(detail::ZoneRules::Current().AtUniversal(unixSecondsOfDateTime(utc)));
    }

    bool IsDaylightSavingTime(const DateTime& dateTime) const override
    {
        if (dateTime.getKindProperty() == DateTimeKind::Utc) {
            return false;
        }
        const std::optional<detail::ZoneYear> year = detail::ZoneRules::Current().ForYear(dateTime.getYearProperty());
        if (!year || !year->daylight) {
            return false;
        }
        return GetUtcOffset(dateTime) != detail::wholeMinuteOffset(year->standard);
    }

    const std::string& getStandardNameProperty() const override { return standardName_; }
    const std::string& getDaylightNameProperty() const override { return daylightName_; }

private:
    TimeSpan offsetOr(const std::optional<detail::ZoneReading>& reading) const
    {
        return reading ? detail::wholeMinuteOffset(*reading) : baseUtcOffset_;
    }

    std::string standardName_;
    std::string daylightName_;
    TimeSpan baseUtcOffset_;
};

}  // namespace

const TimeZone* TimeZone::CurrentTimeZone()
{
    static const SystemTimeZoneAdapter adapter(TimeZoneInfo::Local());
    return &adapter;
}

}  // namespace System
