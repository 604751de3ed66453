#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DateTimeOffset.h"
#include "runtime/TimeZone.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using namespace System;
using DateTimeTestSupport::ScopedTimeZone;
using DateTimeTestSupport::minutes;
using DateTimeTestSupport::ticksPerHour;
using DateTimeTestSupport::ticksPerMinute;

namespace {

TimeSpan hours(long long count)
{
    return TimeSpan(count * ticksPerHour);
}

// "yyyy-MM-dd HH:mm:ss+hh:mm" of a value, enough to pin clock and offset at once.
std::string offsetTextOf(const DateTimeOffset& value)
{
    return value.ToString();
}

class DateTimeOffsetChecks : public DateTimeTestSupport::ModernArgumentMessages {};

struct RefusedCase {
    const char* what;
    std::function<void()> build;
    bool outOfRange;  // ArgumentOutOfRangeException rather than a plain ArgumentException
    std::string message;
};

TEST_F(DateTimeOffsetChecks, RefuseOffsetsAndInstantsOutsideTheirRangeInOrder)
{
    const std::string wholeMinutes = "Offset must be specified in whole minutes. (Parameter 'offset')";
    const std::string within14 = "Offset must be within plus or minus 14 hours. (Parameter 'offset')";
    const std::string utcRange
        = "The UTC time represented when the offset is applied must be between year 0 and 10,000. (Parameter "
          "'offset')";
    const RefusedCase cases[] = {
        {"seconds in the offset", [] { DateTimeOffset(DateTime(2020, 1, 1, 12, 0, 0, 0), TimeSpan(1, 0, 30)); },
            false, wholeMinutes},
        {"one minute beyond +14:00", [] { DateTimeOffset(DateTime(2020, 1, 1), minutes(841)); }, true, within14},
        {"one minute beyond -14:00", [] { DateTimeOffset(DateTime(2020, 1, 1), minutes(-841)); }, true, within14},
        {"UTC before year 1", [] { DateTimeOffset(DateTime(1, 1, 1, 0, 0, 0, 0), hours(1)); }, true, utcRange},
        {"UTC after year 9999", [] { DateTimeOffset(DateTime::MaxValue, minutes(-1)); }, true, utcRange},
        {"Utc reading with an offset",
            [] { DateTimeOffset(DateTime(0, DateTimeKind::Utc), hours(1)); }, false,
            "The UTC Offset for Utc DateTime instances must be 0. (Parameter 'offset')"},
        {"ticks: the offset is checked before the ticks", [] { DateTimeOffset(-1, TimeSpan(1, 0, 30)); }, false,
            wholeMinutes},
        {"ticks out of range", [] { DateTimeOffset(-1, TimeSpan::Zero); }, true,
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')"},
        {"fields: the offset is checked before the date", [] { DateTimeOffset(2023, 2, 29, 0, 0, 0, hours(15)); },
            true, within14},
        {"fields: no such day", [] { DateTimeOffset(2023, 2, 29, 0, 0, 0, 0, TimeSpan::Zero); }, true,
            "DateTime: day out of range for given month (Parameter 'day')"},
        {"moved clock time in range, its instant not", [] {
             DateTimeOffset(DateTime(9999, 12, 31, 22, 0, 0), hours(-1)).AddHours(1);
         }, true, utcRange},
        {"moved clock time out of range: DateTime's own failure",
            [] { DateTimeOffset::MaxValue.AddTicks(1); }, true, "Value to add was out of range. (Parameter 'value')"},
        {"ToOffset moves the clock before checking",
            [] { DateTimeOffset::MaxValue.ToOffset(hours(1)); }, true,
            "Value to add was out of range. (Parameter 'value')"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.build();
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_TRUE(c.outOfRange);
            EXPECT_EQ(e.getMessageProperty(), c.message);
        } catch (const ArgumentException& e) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_EQ(e.getMessageProperty(), c.message);
        }
    }
}

TEST_F(DateTimeOffsetChecks, AcceptTheEdgesAndStoreTheClockWithoutKind)
{
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(2020, 1, 1), hours(14))), "2020-01-01 00:00:00+14:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(2020, 1, 1), hours(-14))), "2020-01-01 00:00:00-14:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(1, 1, 1), hours(-1))), "0001-01-01 00:00:00-01:00");
    const DateTimeOffset fromUtc(DateTime(DateTime(2020, 1, 1).getTicksProperty(), DateTimeKind::Utc), TimeSpan::Zero);
    EXPECT_EQ(fromUtc.getDateTimeProperty().getKindProperty(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 10, 0, 0, 250, hours(2)).getMillisecondProperty(), 250);
}

TEST(DateTimeOffsetStatics, HoldTheRangeAndTheEpoch)
{
    EXPECT_EQ(DateTimeOffset::MinValue.getUtcTicksProperty(), 0);
    EXPECT_EQ(DateTimeOffset::MaxValue.getUtcTicksProperty(), DateTime::MaxTicks);
    EXPECT_EQ(DateTimeOffset::UnixEpoch.getUtcTicksProperty(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTimeOffset::UnixEpoch.GetHashCode(), -13959179);
    EXPECT_EQ(DateTimeOffset::MinValue.GetTypeName(), "System::DateTimeOffset");
    const DateTimeOffset unset;
    EXPECT_EQ(unset.getTicksProperty(), 0);
    EXPECT_EQ(unset.getOffsetProperty(), TimeSpan::Zero);
}

TEST(DateTimeOffsetComparison, GoesByTheInstantNotTheClock)
{
    const DateTimeOffset tenAtPlusTwo(2020, 6, 15, 10, 0, 0, hours(2));
    const DateTimeOffset eightAtZero(2020, 6, 15, 8, 0, 0, TimeSpan::Zero);
    const DateTimeOffset nineAtZero(2020, 6, 15, 9, 0, 0, TimeSpan::Zero);

    EXPECT_TRUE(tenAtPlusTwo == eightAtZero);
    EXPECT_TRUE(tenAtPlusTwo.Equals(eightAtZero));
    EXPECT_TRUE(DateTimeOffset::Equals(tenAtPlusTwo, eightAtZero));
    EXPECT_EQ(tenAtPlusTwo.CompareTo(eightAtZero), 0);
    EXPECT_EQ(tenAtPlusTwo.GetHashCode(), eightAtZero.GetHashCode());
    EXPECT_FALSE(tenAtPlusTwo.EqualsExact(eightAtZero));
    EXPECT_TRUE(tenAtPlusTwo.EqualsExact(DateTimeOffset(tenAtPlusTwo)));

    // 10:00 at +02:00 is earlier than 09:00 at +00:00.
    EXPECT_TRUE(tenAtPlusTwo < nineAtZero);
    EXPECT_TRUE(nineAtZero > tenAtPlusTwo);
    EXPECT_TRUE(tenAtPlusTwo <= eightAtZero && tenAtPlusTwo >= eightAtZero);
    EXPECT_EQ(DateTimeOffset::Compare(tenAtPlusTwo, nineAtZero), -1);
    EXPECT_EQ(DateTimeOffset::Compare(nineAtZero, tenAtPlusTwo), 1);
    EXPECT_EQ((nineAtZero - tenAtPlusTwo).getTicksProperty(), ticksPerHour);

    const DateTimeOffset copy = tenAtPlusTwo;
    EXPECT_FALSE(copy.Equals(static_cast<const Object*>(&tenAtPlusTwo)));
    EXPECT_TRUE(copy.Equals(static_cast<const Object*>(&copy)));
}

TEST(DateTimeOffsetAccessors, ReadTheClockOrTheInstant)
{
    const DateTimeOffset value(2020, 6, 15, 10, 0, 0, hours(2));
    EXPECT_EQ(value.getTicksProperty(), DateTime(2020, 6, 15, 10, 0, 0).getTicksProperty());
    EXPECT_EQ(value.getUtcTicksProperty(), DateTime(2020, 6, 15, 8, 0, 0).getTicksProperty());
    EXPECT_EQ(value.getUtcDateTimeProperty().getKindProperty(), DateTimeKind::Utc);
    EXPECT_EQ(value.getUtcDateTimeProperty().getHourProperty(), 8);
    EXPECT_EQ(value.getTotalOffsetMinutesProperty(), 120);
    EXPECT_EQ(value.getDateProperty().ToString(), "2020-06-15 00:00:00");
    EXPECT_EQ(value.getDayOfWeekProperty(), 1);
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 10, 0, 0, hours(-5)).getTotalOffsetMinutesProperty(), -300);
}

TEST(DateTimeOffsetConversion, MovesBetweenOffsetsKeepingTheInstant)
{
    const DateTimeOffset value(2020, 6, 15, 10, 0, 0, hours(2));
    EXPECT_EQ(offsetTextOf(value.ToUniversalTime()), "2020-06-15 08:00:00+00:00");
    EXPECT_EQ(offsetTextOf(value.ToOffset(minutes(330))), "2020-06-15 13:30:00+05:30");
    EXPECT_EQ(offsetTextOf(value.AddDays(0.5)), "2020-06-15 22:00:00+02:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(2020, 2, 29, 10, 0, 0, hours(1)).AddYears(1)), "2021-02-28 10:00:00+01:00");
    EXPECT_EQ(offsetTextOf(value.AddMonths(-4)), "2020-02-15 10:00:00+02:00");
    EXPECT_EQ(offsetTextOf(value - hours(11)), "2020-06-14 23:00:00+02:00");
    EXPECT_EQ(value.AddMilliseconds(1500).getTicksProperty() - value.getTicksProperty(), 15000000);
}

TEST(DateTimeOffsetUnixTime, CountsFromTheEpochRoundingDown)
{
    EXPECT_EQ(DateTimeOffset::UnixEpoch.ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTimeOffset::MinValue.ToUnixTimeSeconds(), -62135596800);
    EXPECT_EQ(DateTimeOffset::MaxValue.ToUnixTimeSeconds(), 253402300799);
    EXPECT_EQ(DateTimeOffset::MaxValue.ToUnixTimeMilliseconds(), 253402300799999);
    const DateTimeOffset tickBefore = DateTimeOffset::UnixEpoch.AddTicks(-1);
    EXPECT_EQ(tickBefore.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(tickBefore.ToUnixTimeMilliseconds(), -1);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(-62135596800), DateTimeOffset::MinValue);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(253402300799999).getUtcTicksProperty(),
        DateTime::MaxTicks - 9999);
    EXPECT_EQ(offsetTextOf(DateTimeOffset::FromUnixTimeSeconds(1592217000)), "2020-06-15 10:30:00+00:00");
}

TEST_F(DateTimeOffsetChecks, UnixTimeOutsideTheRangeNamesBoundsAndValue)
{
    struct Case {
        std::function<void()> convert;
        const char* param;
        std::string message;
    };
    const std::string seconds = "Valid values are between -62135596800 and 253402300799, inclusive.";
    const std::string millis = "Valid values are between -62135596800000 and 253402300799999, inclusive.";
    const Case cases[] = {
        {[] { DateTimeOffset::FromUnixTimeSeconds(253402300800); }, "seconds",
            seconds + " (Parameter 'seconds')\nActual value was 253402300800."},
        {[] { DateTimeOffset::FromUnixTimeSeconds(-62135596801); }, "seconds",
            seconds + " (Parameter 'seconds')\nActual value was -62135596801."},
        {[] { DateTimeOffset::FromUnixTimeSeconds(LLONG_MAX); }, "seconds",
            seconds + " (Parameter 'seconds')\nActual value was 9223372036854775807."},
        {[] { DateTimeOffset::FromUnixTimeMilliseconds(253402300800000); }, "milliseconds",
            millis + " (Parameter 'milliseconds')\nActual value was 253402300800000."},
        {[] { DateTimeOffset::FromUnixTimeMilliseconds(LLONG_MIN); }, "milliseconds",
            millis + " (Parameter 'milliseconds')\nActual value was -9223372036854775808."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.convert();
            ADD_FAILURE() << "no exception";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), c.param);
            EXPECT_EQ(e.getMessageProperty(), c.message);
        }
    }
}

// The local offset is that of the system zone at the date in question, never
// the offset in force today.
class DateTimeOffsetLocal : public DateTimeOffsetChecks {
protected:
    ScopedTimeZone paris{"Europe/Paris"};
};

TEST_F(DateTimeOffsetLocal, TakesTheOffsetOfTheReadingsOwnDate)
{
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(2024, 7, 1, 12, 0, 0))), "2024-07-01 12:00:00+02:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(2024, 1, 1))), "2024-01-01 00:00:00+01:00");
    const DateTime summerLocal = DateTime::SpecifyKind(DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Local);
    EXPECT_EQ(offsetTextOf(DateTimeOffset(summerLocal)), "2024-07-01 12:00:00+02:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(summerLocal, hours(2))), "2024-07-01 12:00:00+02:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(DateTime(DateTime(2024, 7, 1).getTicksProperty(), DateTimeKind::Utc))),
        "2024-07-01 00:00:00+00:00");
}

TEST_F(DateTimeOffsetLocal, RefusesALocalReadingWithAnotherOffset)
{
    const DateTime summerLocal = DateTime::SpecifyKind(DateTime(2024, 7, 1, 12, 0, 0), DateTimeKind::Local);
    const std::string message = DateTimeTestSupport::messageOf<ArgumentException>(
        [&] { DateTimeOffset(summerLocal, hours(1)); });
    EXPECT_EQ(message,
        "The UTC Offset of the local dateTime parameter does not match the offset argument. (Parameter 'offset')");
}

TEST_F(DateTimeOffsetLocal, ConvertsAnInstantToTheOffsetOfThatInstant)
{
    EXPECT_EQ(offsetTextOf(DateTimeOffset(2024, 7, 1, 10, 0, 0, TimeSpan::Zero).ToLocalTime()), "2024-07-01 12:00:00+02:00");
    EXPECT_EQ(offsetTextOf(DateTimeOffset(2024, 1, 1, 10, 0, 0, hours(-5)).ToLocalTime()), "2024-01-01 16:00:00+01:00");
    const DateTime local = DateTimeOffset(2024, 7, 1, 10, 0, 0, TimeSpan::Zero).getLocalDateTimeProperty();
    EXPECT_EQ(local.ToString(), "2024-07-01 12:00:00");
    EXPECT_EQ(local.getKindProperty(), DateTimeKind::Local);
    // The end of the range clamps the clock instead of failing.
    const DateTimeOffset last = DateTimeOffset::MaxValue.ToLocalTime();
    EXPECT_EQ(last.getTicksProperty(), DateTime::MaxTicks);
    EXPECT_EQ(last.getOffsetProperty(), hours(1));
}

TEST_F(DateTimeOffsetLocal, NowIsTheUtcClockAtTheOffsetInForceNow)
{
    const DateTimeOffset utcNow = DateTimeOffset::getUtcNowProperty();
    const DateTimeOffset now = DateTimeOffset::getNowProperty();
    EXPECT_EQ(utcNow.getOffsetProperty(), TimeSpan::Zero);
    EXPECT_EQ(now.getOffsetProperty(),
        TimeZone::CurrentTimeZone()->GetUtcOffsetFromUniversalTime(now.getUtcDateTimeProperty()));
    const long long apart = now.getUtcTicksProperty() - utcNow.getUtcTicksProperty();
    EXPECT_GE(apart, 0);
    EXPECT_LT(apart, 60 * TimeSpan::TicksPerSecond);
}

TEST(DateTimeOffsetLocalWest, ClampsTheStartOfTheRange)
{
    const ScopedTimeZone newYork("America/New_York");
    const DateTimeOffset first = DateTimeOffset::MinValue.ToLocalTime();
    EXPECT_EQ(first.getTicksProperty(), 0);
    // Local mean time, 4:56:02 behind UTC, in whole minutes.
    EXPECT_EQ(first.getTotalOffsetMinutesProperty(), -296);
}

}  // namespace
