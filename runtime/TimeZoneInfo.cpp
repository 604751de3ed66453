#include "runtime/TimeZoneInfo.h"

#include "runtime/AsciiText.h"
#include "runtime/IanaWindowsZoneMap.h"
#include "runtime/InvalidTimeZoneException.h"
#include "runtime/TimeZoneNotFoundException.h"
#include "runtime/UriDetail.h"
#include "runtime/ZoneRules.h"

#include <date/date.h>

#include <chrono>
#include <utility>

namespace System {

namespace {

constexpr const char* kUtcName = "Coordinated Universal Time";
constexpr const char* kLocalName = "Local";

std::string zoneNameOrFallback(const std::string& name, const std::string& fallback)
{
    return name.empty() ? fallback : name;
}

long long unixSecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int utcYearOf(long long unixSeconds)
{
    const date::sys_seconds instant{std::chrono::seconds{unixSeconds}};
    return static_cast<int>(date::year_month_day{date::floor<date::days>(instant)}.year());
}

// The static zones outlive every holder, so the pointer owns nothing.
std::shared_ptr<const TimeZoneInfo> borrowStaticZone(const TimeZoneInfo& zone)
{
    return std::shared_ptr<const TimeZoneInfo>(&zone, [](const TimeZoneInfo*) {});
}

using PairText = const char* detail::IanaWindowsZonePair::*;

// Walks the table from the start; the first pair whose `key` text equals `text` wins.
const detail::IanaWindowsZonePair* findPair(const std::string& text, PairText key)
{
    for (const detail::IanaWindowsZonePair* pair = detail::kIanaWindowsMap; pair->ianaId != nullptr; ++pair) {
        if (text == pair->*key) {
            return pair;
        }
    }
    return nullptr;
}

bool convertOverTable(const std::string& text, PairText from, PairText to, std::string& output)
{
    const detail::IanaWindowsZonePair* pair = findPair(text, from);
    if (pair == nullptr) {
        return false;
    }
    output = pair->*to;
    return true;
}

TimeZoneInfo readLocalZone()
{
    const std::optional<TimeZoneInfo> read
        = TimeZoneInfo::fromZoneRules(kLocalName, detail::ZoneRules::Current(), unixSecondsNow());
    if (!read) {
        return TimeZoneInfo(kLocalName, kLocalName, kLocalName, kLocalName, TimeSpan::Zero, false);
    }
    return TimeZoneInfo(kLocalName, read->getStandardNameProperty(), read->getStandardNameProperty(),
        read->getDaylightNameProperty(), read->getBaseUtcOffsetProperty(),
        read->getSupportsDaylightSavingTimeProperty());
}

[[noreturn]] void throwTimeZoneNotFound(const std::string& id)
{
    throw TimeZoneNotFoundException("The time zone ID '" + id + "' was not found on the local computer.");
}

}  // namespace

TimeZoneInfo::TimeZoneInfo(std::string id, std::string displayName, std::string standardName,
    std::string daylightName, const TimeSpan& baseUtcOffset, bool supportsDaylightSavingTime)
    : id_(std::move(id)),
      displayName_(std::move(displayName)),
      standardName_(std::move(standardName)),
      daylightName_(std::move(daylightName)),
      baseUtcOffset_(baseUtcOffset),
      supportsDaylightSavingTime_(supportsDaylightSavingTime)
{
}

const TimeZoneInfo& TimeZoneInfo::Local()
{
    static const TimeZoneInfo local = readLocalZone();
    return local;
}

const TimeZoneInfo& TimeZoneInfo::Utc()
{
    static const TimeZoneInfo utc("UTC", kUtcName, kUtcName, kUtcName, TimeSpan::Zero, false);
    return utc;
}

std::optional<TimeZoneInfo> TimeZoneInfo::fromZoneRules(const std::string& id, const detail::ZoneRules& rules,
    long long unixSeconds)
{
    const std::optional<detail::ZoneYear> year = rules.ForYear(utcYearOf(unixSeconds));
    if (!year) {
        return std::nullopt;
    }
    // Without daylight saving the year may still have changed its standard offset:
    // the offset in force at the instant is the current rule.
    std::optional<detail::ZoneReading> standard = year->standard;
    if (!year->daylight) {
        if (std::optional<detail::ZoneReading> now = rules.AtUniversal(unixSeconds)) {
            standard = std::move(now);
        }
    }
    std::string standardName = zoneNameOrFallback(standard->abbreviation, id);
    std::string daylightName
        = year->daylight ? zoneNameOrFallback(year->daylight->abbreviation, standardName) : standardName;
    return TimeZoneInfo(id, id, std::move(standardName), std::move(daylightName), detail::wholeMinuteOffset(*standard),
        year->daylight.has_value());
}

std::shared_ptr<const TimeZoneInfo> TimeZoneInfo::FindSystemTimeZoneById(const std::string& id)
{
    const std::string lowered = detail::ToAsciiLower(id);
    if (lowered == "utc") {
        return borrowStaticZone(Utc());
    }
    if (lowered == "local") {
        return std::make_shared<const TimeZoneInfo>(Local());
    }
    if (findPair(id, &detail::IanaWindowsZonePair::ianaId) == nullptr) {
        throwTimeZoneNotFound(id);
    }
    const std::unique_ptr<const detail::ZoneRules> rules = detail::ZoneRules::FindNamed(id);
    if (!rules) {
        throwTimeZoneNotFound(id);
    }
    std::optional<TimeZoneInfo> zone = fromZoneRules(id, *rules, unixSecondsNow());
    if (!zone) {
        throw InvalidTimeZoneException("The time zone data for '" + id + "' could not be read.");
    }
    return std::make_shared<const TimeZoneInfo>(std::move(*zone));
}

std::vector<std::shared_ptr<const TimeZoneInfo>> TimeZoneInfo::GetSystemTimeZones()
{
    return {borrowStaticZone(Utc()), std::make_shared<const TimeZoneInfo>(Local())};
}

bool TimeZoneInfo::TryConvertIanaIdToWindowsId(const std::string& ianaId, std::string& windowsId)
{
    return convertOverTable(ianaId, &detail::IanaWindowsZonePair::ianaId, &detail::IanaWindowsZonePair::windowsId,
        windowsId);
}

bool TimeZoneInfo::TryConvertWindowsIdToIanaId(const std::string& windowsId, std::string& ianaId)
{
    return convertOverTable(windowsId, &detail::IanaWindowsZonePair::windowsId, &detail::IanaWindowsZonePair::ianaId,
        ianaId);
}

}  // namespace System
