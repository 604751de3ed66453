#include "runtime/IanaWindowsZoneMap.h"
#include "runtime/InvalidTimeZoneException.h"
#include "runtime/TimeZoneInfo.h"
#include "runtime/TimeZoneNotFoundException.h"
#include "runtime/ZoneRules.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <date/date.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

using namespace System;
using DateTimeTestSupport::ScopedTimeZone;
using DateTimeTestSupport::ticksPerMinute;

namespace {

long long midnightSecondsAt(int year, unsigned month, unsigned day)
{
    const date::sys_days days{date::year{year} / date::month{month} / date::day{day}};
    return static_cast<long long>(days.time_since_epoch().count()) * 86400 + 12 * 3600;
}

TEST(IanaWindowsZoneMap, IsSortedByteWiseWithEachIanaIdentifierOnce)
{
    std::size_t pairs = 0;
    const char* previous = "";
    for (const System::detail::IanaWindowsZonePair* pair = System::detail::kIanaWindowsMap; pair->ianaId != nullptr; ++pair) {
        SCOPED_TRACE(pair->ianaId);
        EXPECT_LT(std::strcmp(previous, pair->ianaId), 0);
        ASSERT_NE(pair->windowsId, nullptr);
        previous = pair->ianaId;
        ++pairs;
    }
    EXPECT_EQ(pairs, 91U);
}

struct ConversionCase {
    const char* from;
    bool ianaToWindows;
    const char* expected;  // null: no conversion
};

const ConversionCase kConversions[] = {
    {"Asia/Kolkata", true, "India Standard Time"},
    {"Asia/Calcutta", true, "India Standard Time"},
    {"Europe/Paris", true, "Romance Standard Time"},
    {"America/Argentina/Buenos_Aires", true, "Argentina Standard Time"},
    {"Pacific/Tongatapu", true, "Tonga Standard Time"},
    {"India Standard Time", false, "Asia/Calcutta"},
    {"W. Europe Standard Time", false, "Europe/Amsterdam"},
    {"Pacific Standard Time", false, "America/Los_Angeles"},
    {"GMT Standard Time", false, "Europe/Dublin"},
    {"Central Standard Time (Mexico)", false, "America/Mexico_City"},
    {"", true, nullptr},
    {"", false, nullptr},
    {"asia/kolkata", true, nullptr},
    {"Europe/Oslo", true, nullptr},
    {"india standard time", false, nullptr},
    {"India Standard Time ", false, nullptr},
    {"Romance Standard Time", true, nullptr},
    {"Europe/Paris", false, nullptr},
};

TEST(TimeZoneInfoIdentifiers, ConvertOverTheFixedTableOnly)
{
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(std::string(c.from) + (c.ianaToWindows ? " to Windows" : " to IANA"));
        std::string output = "untouched";
        const bool converted = c.ianaToWindows ? TimeZoneInfo::TryConvertIanaIdToWindowsId(c.from, output)
                                               : TimeZoneInfo::TryConvertWindowsIdToIanaId(c.from, output);
        EXPECT_EQ(converted, c.expected != nullptr);
        EXPECT_EQ(output, c.expected != nullptr ? c.expected : "untouched");
    }
    std::string output = "untouched";
    EXPECT_FALSE(TimeZoneInfo::TryConvertIanaIdToWindowsId(std::string("Asia/Kolkata\0", 13), output));
    EXPECT_EQ(output, "untouched");
}

TEST(TimeZoneInfoStatics, UtcAndLocalAreBuiltOnceAndListedInThatOrder)
{
    const TimeZoneInfo& utc = TimeZoneInfo::Utc();
    EXPECT_EQ(utc.getIdProperty(), "UTC");
    EXPECT_EQ(utc.getDisplayNameProperty(), "Coordinated Universal Time");
    EXPECT_EQ(utc.getStandardNameProperty(), "Coordinated Universal Time");
    EXPECT_EQ(utc.getDaylightNameProperty(), "Coordinated Universal Time");
    EXPECT_EQ(utc.getBaseUtcOffsetProperty(), TimeSpan::Zero);
    EXPECT_FALSE(utc.getSupportsDaylightSavingTimeProperty());

    const TimeZoneInfo& local = TimeZoneInfo::Local();
    EXPECT_EQ(&local, &TimeZoneInfo::Local());
    EXPECT_EQ(local.getIdProperty(), "Local");
    EXPECT_EQ(local.getDisplayNameProperty(), local.getStandardNameProperty());

    const auto zones = TimeZoneInfo::GetSystemTimeZones();
    ASSERT_EQ(zones.size(), 2U);
    EXPECT_EQ(zones[0].get(), &utc);
    EXPECT_EQ(zones[1]->getIdProperty(), "Local");
    EXPECT_NE(zones[1].get(), &local);
    EXPECT_EQ(zones[1]->getStandardNameProperty(), local.getStandardNameProperty());
}

TEST(TimeZoneInfoFind, UtcInAnyCaseIsTheStaticZoneAndLocalAFreshCopy)
{
    for (const char* id : {"UTC", "utc", "Utc"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TimeZoneInfo::FindSystemTimeZoneById(id).get(), &TimeZoneInfo::Utc());
    }
    const std::shared_ptr<const TimeZoneInfo> local = TimeZoneInfo::FindSystemTimeZoneById("LOCAL");
    EXPECT_NE(local.get(), &TimeZoneInfo::Local());
    EXPECT_EQ(local->getIdProperty(), "Local");
    EXPECT_EQ(local->getDaylightNameProperty(), TimeZoneInfo::Local().getDaylightNameProperty());
    EXPECT_EQ(local->getBaseUtcOffsetProperty(), TimeZoneInfo::Local().getBaseUtcOffsetProperty());
}

struct FoundCase {
    const char* id;
    const char* standardName;
    const char* daylightName;
    long long offsetMinutes;
    bool daylightSaving;
};

TEST(TimeZoneInfoFind, ReadsTableZonesFromTheSystemUnderTheirOwnIdentifier)
{
    const FoundCase cases[] = {
        {"Europe/Paris", "CET", "CEST", 60, true},
        {"Asia/Calcutta", "IST", "IST", 330, false},
        {"Asia/Kathmandu", "+0545", "+0545", 345, false},
        {"America/St_Johns", "NST", "NDT", -210, true},
    };
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::shared_ptr<const TimeZoneInfo> zone = TimeZoneInfo::FindSystemTimeZoneById(c.id);
        EXPECT_EQ(zone->getIdProperty(), c.id);
        EXPECT_EQ(zone->getDisplayNameProperty(), c.id);
        EXPECT_EQ(zone->getStandardNameProperty(), c.standardName);
        EXPECT_EQ(zone->getDaylightNameProperty(), c.daylightName);
        EXPECT_EQ(zone->getBaseUtcOffsetProperty().getTicksProperty(), c.offsetMinutes * ticksPerMinute);
        EXPECT_EQ(zone->getSupportsDaylightSavingTimeProperty(), c.daylightSaving);
    }
}

TEST(TimeZoneInfoFind, RefusesIdentifiersOutsideTheTableQuotingThemUnchanged)
{
    const std::string ids[] = {
        "",
        "europe/paris",
        "Romance Standard Time",
        "Europe/Oslo",
        "../../../../etc/passwd",
        "Europe/Paris/../../../../etc/passwd",
        std::string("Europe/Paris\0", 13),
    };
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        try {
            TimeZoneInfo::FindSystemTimeZoneById(id);
            ADD_FAILURE() << "no exception";
        } catch (const TimeZoneNotFoundException& e) {
            EXPECT_EQ(e.getMessageProperty(), "The time zone ID '" + id + "' was not found on the local computer.");
            EXPECT_EQ(e.getHResultProperty(), Exception::HResult);
        }
    }
}

TEST(TimeZoneInfoFromRules, TakesTheRulesOfTheInstantsYear)
{
    const ScopedTimeZone pin("Europe/Paris");
    const std::optional<TimeZoneInfo> zone
        = TimeZoneInfo::fromZoneRules("Local", System::detail::ZoneRules::Current(), midnightSecondsAt(2024, 7, 1));
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->getStandardNameProperty(), "CET");
    EXPECT_EQ(zone->getDaylightNameProperty(), "CEST");
    EXPECT_EQ(zone->getBaseUtcOffsetProperty().getTicksProperty(), 60 * ticksPerMinute);
    EXPECT_TRUE(zone->getSupportsDaylightSavingTimeProperty());

    // Paris kept no daylight saving in 1900, and its mean time has seconds.
    const std::optional<TimeZoneInfo> old
        = TimeZoneInfo::fromZoneRules("Local", System::detail::ZoneRules::Current(), midnightSecondsAt(1900, 7, 1));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->getStandardNameProperty(), "PMT");
    EXPECT_EQ(old->getDaylightNameProperty(), "PMT");
    EXPECT_EQ(old->getBaseUtcOffsetProperty().getTicksProperty(), 9 * ticksPerMinute);
    EXPECT_FALSE(old->getSupportsDaylightSavingTimeProperty());
}

TEST(TimeZoneInfoFromRules, AYearWithoutDaylightSavingTakesTheOffsetInForceAtTheInstant)
{
    // Volgograd moved from +04 to +03 on 2020-12-27 without daylight saving.
    const std::unique_ptr<const System::detail::ZoneRules> rules = System::detail::ZoneRules::FindNamed("Europe/Volgograd");
    ASSERT_NE(rules, nullptr);
    const auto june = TimeZoneInfo::fromZoneRules("Europe/Volgograd", *rules, midnightSecondsAt(2020, 6, 1));
    const auto december = TimeZoneInfo::fromZoneRules("Europe/Volgograd", *rules, midnightSecondsAt(2020, 12, 30));
    ASSERT_TRUE(june && december);
    EXPECT_EQ(june->getBaseUtcOffsetProperty().getTicksProperty(), 240 * ticksPerMinute);
    EXPECT_EQ(december->getBaseUtcOffsetProperty().getTicksProperty(), 180 * ticksPerMinute);
    EXPECT_FALSE(december->getSupportsDaylightSavingTimeProperty());
}

}  // namespace
