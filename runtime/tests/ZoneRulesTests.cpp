#include "runtime/ZoneRules.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using System::detail::ZoneReading;
using System::detail::ZoneRules;
using System::detail::ZoneYear;
using DateTimeTestSupport::ScopedTimeZone;

namespace {

long long utcSecondsAt(int year, unsigned month, unsigned day, int hour, int minute, int second)
{
    const date::sys_days days{date::year{year} / date::month{month} / date::day{day}};
    return static_cast<long long>(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 + second;
}

// The same questions go to the process's zone (pinned with TZ) and to the zone
// read by name: two ways of reading the system's rules that must agree.
enum class Source { Current, Named };

class RulesOf {
public:
    RulesOf(Source source, const char* zone)
    {
        if (source == Source::Current) {
            pin_ = std::make_unique<ScopedTimeZone>(zone);
            rules_ = &ZoneRules::Current();
        } else {
            named_ = ZoneRules::FindNamed(zone);
            rules_ = named_.get();
        }
    }

    const ZoneRules* get() const { return rules_; }

private:
    std::unique_ptr<ScopedTimeZone> pin_;
    std::unique_ptr<const ZoneRules> named_;
    const ZoneRules* rules_ = nullptr;
};

std::string sourceName(const ::testing::TestParamInfo<Source>& info)
{
    return info.param == Source::Current ? "Current" : "Named";
}

struct LocalCase {
    const char* zone;
    int year;
    unsigned month;
    unsigned day;
    int hour;
    int minute;
    long long expectedOffset;
    const char* expectedAbbreviation;
    const char* what;
};

// Readings around the changes: turned forward (a gap) and turned back (twice).
const LocalCase kLocalCases[] = {
    {"Europe/Paris", 2024, 3, 31, 1, 59, 3600, "CET", "before the gap"},
    {"Europe/Paris", 2024, 3, 31, 2, 30, 3600, "CET", "in the gap: offset before the change"},
    {"Europe/Paris", 2024, 3, 31, 3, 0, 7200, "CEST", "end of the gap"},
    {"Europe/Paris", 2024, 10, 27, 1, 59, 7200, "CEST", "before the repeated hour"},
    {"Europe/Paris", 2024, 10, 27, 2, 30, 7200, "CEST", "repeated hour: the earlier instant"},
    {"Europe/Paris", 2024, 10, 27, 3, 0, 3600, "CET", "after the repeated hour"},
    {"America/New_York", 2024, 3, 10, 2, 30, -18000, "EST", "gap west of UTC"},
    {"America/New_York", 2024, 11, 3, 1, 30, -14400, "EDT", "repeated hour west of UTC"},
    {"Australia/Sydney", 2024, 10, 6, 2, 30, 36000, "AEST", "southern gap"},
    {"Australia/Sydney", 2024, 4, 7, 2, 30, 39600, "AEDT", "southern repeated hour"},
    {"Australia/Sydney", 2024, 1, 15, 12, 0, 39600, "AEDT", "southern summer"},
    {"Pacific/Apia", 2011, 12, 30, 12, 0, -36000, "-10", "a whole day skipped"},
};

class ZoneRulesAtLocal : public ::testing::TestWithParam<Source> {};

TEST_P(ZoneRulesAtLocal, ResolvesGapsAndRepeatsToTheOffsetBeforeTheChange)
{
    for (const LocalCase& c : kLocalCases) {
        SCOPED_TRACE(std::string(c.zone) + ": " + c.what);
        const RulesOf rules(GetParam(), c.zone);
        ASSERT_NE(rules.get(), nullptr);
        const std::optional<ZoneReading> reading
            = rules.get()->AtLocal(utcSecondsAt(c.year, c.month, c.day, c.hour, c.minute, 0));
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(reading->offsetSeconds, c.expectedOffset);
        EXPECT_EQ(reading->abbreviation, c.expectedAbbreviation);
    }
}

TEST_P(ZoneRulesAtLocal, ReadsTheInstantsOnEitherSideOfAChange)
{
    const RulesOf rules(GetParam(), "Europe/Paris");
    ASSERT_NE(rules.get(), nullptr);
    const long long change = utcSecondsAt(2024, 3, 31, 1, 0, 0);
    const std::optional<ZoneReading> winter = rules.get()->AtUniversal(change - 1);
    const std::optional<ZoneReading> summer = rules.get()->AtUniversal(change);
    ASSERT_TRUE(winter && summer);
    EXPECT_EQ(winter->offsetSeconds, 3600);
    EXPECT_FALSE(winter->isDaylight);
    EXPECT_EQ(summer->offsetSeconds, 7200);
    EXPECT_TRUE(summer->isDaylight);
}

INSTANTIATE_TEST_SUITE_P(BothSources, ZoneRulesAtLocal, ::testing::Values(Source::Current, Source::Named),
    sourceName);

struct YearCase {
    const char* zone;
    int year;
    long long standardOffset;
    const char* standardName;
    std::optional<long long> daylightOffset;
    const char* daylightName;
};

const YearCase kYearCases[] = {
    {"Europe/Paris", 2024, 3600, "CET", 7200, "CEST"},
    // The zone data flags the winter half as daylight saving here.
    {"Europe/Dublin", 2024, 0, "GMT", 3600, "IST"},
    {"Australia/Sydney", 2024, 36000, "AEST", 39600, "AEDT"},
    {"Asia/Kolkata", 2024, 19800, "IST", std::nullopt, ""},
    // Paris mean time, before the zone kept any daylight saving, in whole seconds.
    {"Europe/Paris", 1900, 561, "PMT", std::nullopt, ""},
};

class ZoneRulesForYear : public ::testing::TestWithParam<Source> {};

TEST_P(ZoneRulesForYear, SplitsTheYearIntoStandardAndDaylightTime)
{
    for (const YearCase& c : kYearCases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year));
        const RulesOf rules(GetParam(), c.zone);
        ASSERT_NE(rules.get(), nullptr);
        const std::optional<ZoneYear> year = rules.get()->ForYear(c.year);
        ASSERT_TRUE(year.has_value());
        EXPECT_EQ(year->standard.offsetSeconds, c.standardOffset);
        EXPECT_EQ(year->standard.abbreviation, c.standardName);
        ASSERT_EQ(year->daylight.has_value(), c.daylightOffset.has_value());
        if (c.daylightOffset) {
            EXPECT_EQ(year->daylight->offsetSeconds, *c.daylightOffset);
            EXPECT_EQ(year->daylight->abbreviation, c.daylightName);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSources, ZoneRulesForYear, ::testing::Values(Source::Current, Source::Named),
    sourceName);

TEST(CurrentZoneRules, FollowsAZoneGivenAsARuleString)
{
    const ScopedTimeZone pin("XST-3XDT,M3.5.0,M10.5.0/3");
    const std::optional<ZoneYear> year = ZoneRules::Current().ForYear(2024);
    ASSERT_TRUE(year && year->daylight);
    EXPECT_EQ(year->standard.abbreviation, "XST");
    EXPECT_EQ(year->standard.offsetSeconds, 10800);
    EXPECT_EQ(year->daylight->abbreviation, "XDT");
    EXPECT_EQ(year->daylight->offsetSeconds, 14400);
}

TEST(CurrentZoneRules, KeepsDaylightSavingBeyondTheListedChanges)
{
    const ScopedTimeZone pin("Europe/Paris");
    const std::optional<ZoneYear> year = ZoneRules::Current().ForYear(2050);
    ASSERT_TRUE(year && year->daylight);
    EXPECT_EQ(year->daylight->offsetSeconds, 7200);
}

TEST(CurrentZoneRules, NoticesAChangedTimeZoneAtOnce)
{
    const long long july = utcSecondsAt(2024, 7, 1, 12, 0, 0);
    const ScopedTimeZone paris("Europe/Paris");
    EXPECT_EQ(ZoneRules::Current().AtUniversal(july)->offsetSeconds, 7200);
    setenv("TZ", "Asia/Tokyo", 1);  // no tzset(): the rules call it themselves
    EXPECT_EQ(ZoneRules::Current().AtUniversal(july)->offsetSeconds, 32400);
}

TEST(NamedZoneRules, FindsZonesAndLinksThatLieInTheZoneFolder)
{
    for (const char* id : {"Europe/Paris", "Asia/Calcutta", "America/Argentina/Buenos_Aires", "Etc/GMT+5"}) {
        SCOPED_TRACE(id);
        EXPECT_NE(ZoneRules::FindNamed(id), nullptr);
    }
}

TEST(NamedZoneRules, RefusesNamesThatAreNotZonesInTheZoneFolder)
{
    const char* const ids[] = {
        "",
        "Nowhere/Zone",
        "europe/paris",
        "Europe",
        "../../../../etc/passwd",
        "Europe/../../../etc/passwd",
        "/etc/localtime",
        "/usr/share/zoneinfo/Europe/Paris",
        "Europe//Paris",
        "Europe/Paris/",
        "zone.tab",
        "leapseconds",
        "Europe\\Paris",
    };
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ZoneRules::FindNamed(id), nullptr);
    }
    EXPECT_EQ(ZoneRules::FindNamed(std::string("Europe/Paris\0/x", 15)), nullptr);
}

}  // namespace
