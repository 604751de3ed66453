#include "runtime/ZoneRules.h"

#include <date/date.h>

#include <array>
#include <chrono>

namespace System::detail {

namespace {

constexpr long long kSecondsPerDay = 86400;

// Every offset ever used lies within a day of UTC, so every instant that can
// show a given local reading lies within a day of it too.
constexpr long long kSearchReach = kSecondsPerDay;

long long unixSecondsOfCivilDate(int year, unsigned month, unsigned day)
{
    const date::sys_days days{date::year{year} / date::month{month} / date::day{day}};
    return static_cast<long long>(days.time_since_epoch().count()) * kSecondsPerDay;
}

}  // namespace

TimeSpan wholeMinuteOffset(const ZoneReading& reading)
{
    return TimeSpan(reading.offsetSeconds / 60 * TimeSpan::TicksPerMinute);
}

std::optional<ZoneReading> ZoneRules::AtLocal(long long localSeconds) const
{
    const std::optional<ZoneReading> before = AtUniversal(localSeconds - kSearchReach);
    const std::optional<ZoneReading> after = AtUniversal(localSeconds + kSearchReach);
    if (!before || !after) {
        return std::nullopt;
    }
    // The offsets on either side of a change, and those found by trying them, cover
    // up to two changes within the reach.
    std::array<long long, 4> candidates{before->offsetSeconds, after->offsetSeconds, 0, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<ZoneReading> tried = AtUniversal(localSeconds - candidates[i]);
        candidates[i + 2] = tried ? tried->offsetSeconds : candidates[i];
    }
    std::optional<ZoneReading> earliest;
    for (const long long offset : candidates) {
        std::optional<ZoneReading> reading = AtUniversal(localSeconds - offset);
        const bool showsThisReading = reading && reading->offsetSeconds == offset;
        // The larger offset maps the reading to the earlier instant.
        if (showsThisReading && (!earliest || offset > earliest->offsetSeconds)) {
            earliest = std::move(reading);
        }
    }
    if (earliest) {
        return earliest;
    }
    return before;
}

std::optional<ZoneYear> ZoneRules::ForYear(int year) const
{
    constexpr long long kNoon = kSecondsPerDay / 2;
    std::optional<ZoneReading> lowest;
    std::optional<ZoneReading> highest;
    bool flagsDaylight = false;
    for (unsigned month = 1; month <= 12; ++month) {
        for (const unsigned day : {1U, 16U}) {
            std::optional<ZoneReading> reading = AtUniversal(unixSecondsOfCivilDate(year, month, day) + kNoon);
            if (!reading) {
                return std::nullopt;
            }
            flagsDaylight = flagsDaylight || reading->isDaylight;
            if (!lowest || reading->offsetSeconds < lowest->offsetSeconds) {
                lowest = reading;
            }
            if (!highest || reading->offsetSeconds > highest->offsetSeconds) {
                highest = std::move(reading);
            }
        }
    }
    ZoneYear rules{*lowest, std::nullopt};
    if (flagsDaylight && highest->offsetSeconds != lowest->offsetSeconds) {
        rules.daylight = std::move(highest);
    }
    return rules;
}

}  // namespace System::detail
