#include "runtime/DateTime.h"
#include "runtime/TimeZone.h"
#include "runtime/TimeZoneInfo.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using DateTimeTestSupport::ScopedTimeZone;
using DateTimeTestSupport::ticksPerMinute;

namespace {

const TimeZone& current()
{
    return *TimeZone::CurrentTimeZone();
}

long long offsetMinutes(const TimeSpan& offset)
{
    return offset.getTicksProperty() / ticksPerMinute;
}

struct OffsetCase {
    const char* zone;
    DateTime reading;
    long long expectedMinutes;
    bool expectedDaylight;
    const char* what;
};

TEST(CurrentTimeZone, OffsetOfALocalReadingFollowsTheRulesOfItsDate)
{
    const OffsetCase cases[] = {
        {"Europe/Paris", DateTime(2024, 7, 1, 12, 0, 0), 120, true, "summer"},
        {"Europe/Paris", DateTime(2024, 1, 1, 0, 0, 0), 60, false, "winter"},
        {"Europe/Paris", DateTime::SpecifyKind(DateTime(2024, 7, 1), DateTimeKind::Local), 120, true, "kind Local"},
        {"Europe/Paris", DateTime(2024, 3, 31, 2, 30, 0), 60, false, "skipped hour: offset before the change"},
        {"Europe/Paris", DateTime(2024, 10, 27, 2, 30, 0), 120, true, "repeated hour: the earlier instant"},
        {"Europe/Paris", DateTime(1900, 1, 1), 9, false, "mean time, seconds dropped"},
        {"Europe/Paris", DateTime(2090, 7, 1), 120, true, "far future"},
        {"Europe/Dublin", DateTime(2024, 7, 1), 60, true, "summer time flagged as standard in the data"},
        {"Europe/Dublin", DateTime(2024, 1, 1), 0, false, "winter time flagged as daylight in the data"},
        {"Asia/Kolkata", DateTime(2024, 7, 1), 330, false, "no daylight saving"},
        {"America/New_York", DateTime(2024, 7, 1), -240, true, "west of UTC"},
        {"Australia/Sydney", DateTime(2024, 1, 1), 660, true, "southern summer"},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ": " + c.what);
        const ScopedTimeZone pin(c.zone);
        EXPECT_EQ(offsetMinutes(current().GetUtcOffset(c.reading)), c.expectedMinutes);
        EXPECT_EQ(current().IsDaylightSavingTime(c.reading), c.expectedDaylight);
    }
}

TEST(CurrentTimeZone, AUtcReadingHasNoOffsetAndIsNeverDaylightTime)
{
    const ScopedTimeZone pin("Europe/Paris");
    const DateTime summer(DateTime(2024, 7, 1, 12, 0, 0).getTicksProperty(), DateTimeKind::Utc);
    EXPECT_EQ(current().GetUtcOffset(summer), TimeSpan::Zero);
    EXPECT_FALSE(current().IsDaylightSavingTime(summer));
}

TEST(CurrentTimeZone, OffsetOfAUniversalReadingIsThatOfItsInstant)
{
    const ScopedTimeZone pin("Europe/Paris");
    // Clocks went back at 01:00 UTC on 2024-10-27.
    const DateTime before(DateTime(2024, 10, 27, 0, 59, 59).getTicksProperty(), DateTimeKind::Utc);
    const DateTime after(DateTime(2024, 10, 27, 1, 0, 0).getTicksProperty(), DateTimeKind::Utc);
    EXPECT_EQ(offsetMinutes(current().GetUtcOffsetFromUniversalTime(before)), 120);
    EXPECT_EQ(offsetMinutes(current().GetUtcOffsetFromUniversalTime(after)), 60);
    // The kind plays no part here.
    EXPECT_EQ(offsetMinutes(current().GetUtcOffsetFromUniversalTime(DateTime(2024, 10, 27, 1, 0, 0))), 60);
}

TEST(CurrentTimeZone, ConvertsBetweenLocalAndUniversalTimeThroughDateTime)
{
    const ScopedTimeZone pin("Europe/Paris");
    const DateTime local(2024, 10, 27, 0, 30, 0);
    const DateTime utc(DateTime(2024, 10, 27, 0, 30, 0).getTicksProperty(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(current()).ToString(), "2024-10-27 02:30:00");
    EXPECT_EQ(utc.ToLocalTime(current()).getKindProperty(), DateTimeKind::Local);
    // The skipped 02:30 of 2024-03-31 reads as winter time: 01:30 UTC.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0).ToUniversalTime(current()).ToString(), "2024-03-31 01:30:00");
    EXPECT_EQ(local.ToUniversalTime(current()).ToString(), "2024-10-26 22:30:00");
}

TEST(CurrentTimeZone, IsOneAdapterNamedAfterTheLocalZone)
{
    EXPECT_EQ(TimeZone::CurrentTimeZone(), TimeZone::CurrentTimeZone());
    const ILocalTimeZone* asInterface = TimeZone::CurrentTimeZone();
    EXPECT_NE(asInterface, nullptr);
    EXPECT_EQ(current().getStandardNameProperty(), TimeZoneInfo::Local().getStandardNameProperty());
    EXPECT_EQ(current().getDaylightNameProperty(), TimeZoneInfo::Local().getDaylightNameProperty());
}

}  // namespace
