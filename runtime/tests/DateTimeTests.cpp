#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DateTime.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>

using namespace System;
using namespace DateTimeTestSupport;

namespace {

constexpr long long maxDateTimeTicks = 3155378975999999999;
constexpr long long ticksPerDay = 864000000000;

class DateTimeErrors : public ModernArgumentMessages {};

TEST(DateTime, StaticValuesAreReadyBeforeMain)
{
    EXPECT_EQ(DateTime::MinValue.getTicksProperty(), 0);
    EXPECT_EQ(DateTime::MinValue.getKindProperty(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::MaxValue.getTicksProperty(), maxDateTimeTicks);
    EXPECT_EQ(DateTime::MaxValue.getKindProperty(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::UnixEpoch.getTicksProperty(), 621355968000000000);
    EXPECT_EQ(DateTime::UnixEpoch.getKindProperty(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UnixEpoch.ToString(), "1970-01-01 00:00:00");
}

// Walks every day of the calendar with a plain counter and checks that the
// decomposition of its ticks, and the ticks of its fields, agree with it.
TEST(DateTime, EveryDayDecomposesToTheCalendarItWasBuiltFrom)
{
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
    int dayOfWeek = 1;  // 0001-01-01 was a Monday
    for (long long days = 0; days <= maxDateTimeTicks / ticksPerDay; ++days) {
        const DateTime value(days * ticksPerDay);
        const std::tm fields = value.toTm();
        if (fields.tm_year + 1900 != year || fields.tm_mon + 1 != month || fields.tm_mday != day
            || fields.tm_yday + 1 != dayOfYear || fields.tm_wday != dayOfWeek
            || DateTime::dateToTicks(year, month, day, 0, 0, 0, 0) != days * ticksPerDay) {
            FAIL() << "day " << days << " should be " << year << "-" << month << "-" << day << ", read "
                   << value.ToString() << " yday " << fields.tm_yday << " wday " << fields.tm_wday;
        }
        dayOfWeek = (dayOfWeek + 1) % 7;
        ++dayOfYear;
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
    EXPECT_EQ(year, 10000);
}

struct CalendarCase {
    DateTime value;
    int year, month, day, dayOfYear, dayOfWeek;
};

TEST(DateTime, GettersAtTheCorrectionsOfTheCalendar)
{
    const CalendarCase cases[] = {
        {DateTime(2000, 12, 31), 2000, 12, 31, 366, 0},  // last day of a 400-year period
        {DateTime(1996, 12, 31), 1996, 12, 31, 366, 2},  // last day of a 4-year group
        {DateTime(1900, 12, 31), 1900, 12, 31, 365, 1},
        {DateTime(2024, 2, 29), 2024, 2, 29, 60, 4},
        {DateTime::MinValue, 1, 1, 1, 1, 1},
        {DateTime::MaxValue, 9999, 12, 31, 365, 5},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(c.value.getYearProperty(), c.year);
        EXPECT_EQ(c.value.getMonthProperty(), c.month);
        EXPECT_EQ(c.value.getDayProperty(), c.day);
        EXPECT_EQ(c.value.getDayOfYearProperty(), c.dayOfYear);
        EXPECT_EQ(c.value.getDayOfWeekProperty(), c.dayOfWeek);
    }
}

TEST(DateTime, TimeOfDayGettersOfTheLastTick)
{
    const DateTime& last = DateTime::MaxValue;
    EXPECT_EQ(last.getHourProperty(), 23);
    EXPECT_EQ(last.getMinuteProperty(), 59);
    EXPECT_EQ(last.getSecondProperty(), 59);
    EXPECT_EQ(last.getMillisecondProperty(), 999);
    EXPECT_EQ(last.getTimeOfDayProperty().getTicksProperty(), ticksPerDay - 1);
    EXPECT_EQ(last.ToString(), "9999-12-31 23:59:59");

    const DateTime value(2024, 3, 7, 5, 6, 9, 123);
    EXPECT_EQ(value.getHourProperty(), 5);
    EXPECT_EQ(value.getMinuteProperty(), 6);
    EXPECT_EQ(value.getSecondProperty(), 9);
    EXPECT_EQ(value.getMillisecondProperty(), 123);
    EXPECT_EQ(value.ToString(), "2024-03-07 05:06:09");
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, KindLivesBesideTheTicksAndIsIgnoredByComparisons)
{
    const DateTime utc(5, DateTimeKind::Utc);
    const DateTime local(5, DateTimeKind::Local);
    EXPECT_EQ(utc.getKindProperty(), DateTimeKind::Utc);
    EXPECT_EQ(local.getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(local.getTicksProperty(), 5);
    EXPECT_TRUE(utc == local);
    EXPECT_TRUE(utc.Equals(local));
    EXPECT_FALSE(utc.Equals(static_cast<const Object*>(&local)));
    EXPECT_EQ(utc.GetHashCode(), local.GetHashCode());
    EXPECT_TRUE(DateTime(4) < utc && utc <= local && local >= utc && DateTime(6) > local && DateTime(6) != local);

    const DateTime specified = DateTime::SpecifyKind(DateTime(maxDateTimeTicks, DateTimeKind::Utc), DateTimeKind::Local);
    EXPECT_EQ(specified.getTicksProperty(), maxDateTimeTicks);
    EXPECT_EQ(specified.getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(maxDateTimeTicks, DateTimeKind::Local).GetHashCode(),
        static_cast<std::int32_t>(static_cast<std::uint32_t>(maxDateTimeTicks) ^ static_cast<std::uint32_t>(maxDateTimeTicks >> 32)));
    EXPECT_EQ(DateTime().GetTypeName(), "System::DateTime");
}

TEST(DateTime, ArithmeticKeepsTheKind)
{
    const DateTime start(2024, 3, 7, 5, 6, 9);
    const DateTime local = DateTime::SpecifyKind(start, DateTimeKind::Local);
    EXPECT_EQ(local.AddTicks(1).getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(local.AddMonths(1).getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(local.withTicksPreservingKind(7).getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(local.Subtract(TimeSpan(1)).getKindProperty(), DateTimeKind::Local);

    EXPECT_EQ(start.AddMilliseconds(-1).getTicksProperty(), start.getTicksProperty() - 10000);
    EXPECT_EQ(start.AddSeconds(2).ToString(), "2024-03-07 05:06:11");
    EXPECT_EQ(start.AddMinutes(-7).ToString(), "2024-03-07 04:59:09");
    EXPECT_EQ(start.AddHours(19).ToString(), "2024-03-08 00:06:09");
    EXPECT_EQ(start.AddDays(-67).ToString(), "2023-12-31 05:06:09");
    EXPECT_EQ(start.Add(TimeSpan(1, 0, 0, 0, 0, 0)).ToString(), "2024-03-08 05:06:09");
    EXPECT_EQ(start.Subtract(DateTime(2024, 3, 6)).getTicksProperty(), ticksPerDay + TimeSpan(5, 6, 9).getTicksProperty());
    EXPECT_EQ(DateTime(2024, 3, 6).Subtract(start).getTicksProperty(), -(ticksPerDay + TimeSpan(5, 6, 9).getTicksProperty()));
    EXPECT_EQ(DateTime::MinValue.AddDays(3652058).ToString(), "9999-12-31 00:00:00");
    EXPECT_EQ(DateTime::MinValue.AddHours(87649415).getTicksProperty(), 87649415 * ticksPerHour);
}

struct MonthCase {
    DateTime start;
    int months;
    const char* expected;
};

TEST(DateTime, AddMonthsCutsTheDayAndKeepsTheTimeOfDay)
{
    const MonthCase cases[] = {
        {DateTime(2024, 1, 31, 10, 30, 0), 1, "2024-02-29 10:30:00"},
        {DateTime(2023, 1, 31), 1, "2023-02-28 00:00:00"},
        {DateTime(2024, 1, 15), -13, "2022-12-15 00:00:00"},
        {DateTime(2024, 1, 15), -1, "2023-12-15 00:00:00"},
        {DateTime(2024, 1, 15), -12, "2023-01-15 00:00:00"},
        {DateTime(2024, 12, 15), 1, "2025-01-15 00:00:00"},
        {DateTime(2024, 3, 31, 23, 59, 59), -1, "2024-02-29 23:59:59"},
        {DateTime(1, 1, 1), 119987, "9999-12-01 00:00:00"},
        {DateTime(9999, 12, 31), -119987, "0001-01-31 00:00:00"},
    };
    for (const MonthCase& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months).ToString(), c.expected) << c.start.ToString() << " + " << c.months;
    }
    const DateTime withFraction = DateTime(2024, 1, 31).AddTicks(1234567);
    EXPECT_EQ(withFraction.AddMonths(1).getTicksProperty() % ticksPerDay, 1234567);
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1).ToString(), "2025-02-28 00:00:00");
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4).ToString(), "2020-02-29 00:00:00");
}

struct ErrorCase {
    const char* name;
    std::function<void()> action;
    const char* paramName;
    const char* message;
};

void expectOutOfRange(const ErrorCase& c)
{
    SCOPED_TRACE(c.name);
    try {
        c.action();
        ADD_FAILURE() << "expected a throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        EXPECT_EQ(e.getMessageProperty(), c.message);
    }
}

TEST_F(DateTimeErrors, CalendarFieldsOutOfRange)
{
    const ErrorCase cases[] = {
        {"February 29 of a common year", [] { DateTime(2023, 2, 29); }, "day",
            "DateTime: day out of range for given month (Parameter 'day')"},
        {"month 13", [] { DateTime(2023, 13, 1); }, "year", "DateTime: date component out of range (Parameter 'year')"},
        {"day 0", [] { DateTime(2023, 1, 0); }, "year", "DateTime: date component out of range (Parameter 'year')"},
        {"year 10000", [] { DateTime(10000, 1, 1); }, "year",
            "DateTime: date component out of range (Parameter 'year')"},
        {"hour 24", [] { DateTime(2024, 1, 1, 24, 0, 0); }, "",
            "Hour, Minute, and Second parameters describe an un-representable DateTime."},
        {"minute -1", [] { DateTime(2024, 1, 1, 0, -1, 0); }, "",
            "Hour, Minute, and Second parameters describe an un-representable DateTime."},
        {"second 60", [] { DateTime(2024, 1, 1, 0, 0, 60); }, "",
            "Hour, Minute, and Second parameters describe an un-representable DateTime."},
        {"millisecond 1000", [] { DateTime(2024, 1, 1, 0, 0, 0, 1000); }, "millisecond",
            "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')"},
        {"leap year 0", [] { DateTime::IsLeapYear(0); }, "year", "DateTime: year out of range (Parameter 'year')"},
        {"month before year", [] { DateTime::DaysInMonth(0, 13); }, "month",
            "DateTime: month out of range (Parameter 'month')"},
        {"days in month of year 10000", [] { DateTime::DaysInMonth(10000, 1); }, "year",
            "DateTime: year out of range (Parameter 'year')"},
    };
    for (const ErrorCase& c : cases) {
        expectOutOfRange(c);
    }
}

TEST_F(DateTimeErrors, TicksAndKindAreCheckedInThatOrder)
{
    const std::string ticksMessage =
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')";
    const auto badKind = static_cast<DateTimeKind>(3);
    const ErrorCase cases[] = {
        {"negative ticks", [] { DateTime(-1); }, "ticks", ticksMessage.c_str()},
        {"one past the end", [] { DateTime(maxDateTimeTicks + 1); }, "ticks", ticksMessage.c_str()},
        {"ticks before kind", [badKind] { DateTime(-1, badKind); }, "ticks", ticksMessage.c_str()},
        {"ticks replaced", [] { DateTime::MinValue.withTicksPreservingKind(maxDateTimeTicks + 1); }, "ticks",
            ticksMessage.c_str()},
    };
    for (const ErrorCase& c : cases) {
        expectOutOfRange(c);
    }
    EXPECT_EQ(messageOf<ArgumentException>([badKind] { DateTime(0, badKind); }),
        "Invalid DateTimeKind value. (Parameter 'kind')");
    EXPECT_EQ(messageOf<ArgumentException>([badKind] { DateTime::SpecifyKind(DateTime::MaxValue, badKind); }),
        "Invalid DateTimeKind value. (Parameter 'kind')");
}

TEST_F(DateTimeErrors, ArithmeticOutOfRange)
{
    const char* valueToAdd = "Value to add was out of range. (Parameter 'value')";
    const long long longMax = std::numeric_limits<long long>::max();
    const long long longMin = std::numeric_limits<long long>::min();
    const ErrorCase cases[] = {
        {"tick past the end", [] { DateTime::MaxValue.AddTicks(1); }, "value", valueToAdd},
        {"tick before the start", [] { DateTime::MinValue.AddTicks(-1); }, "value", valueToAdd},
        // Sums that would overflow 64 bits must not wrap back into range.
        {"largest tick step", [longMax] { DateTime(1).AddTicks(longMax); }, "value", valueToAdd},
        {"smallest tick step", [longMin] { DateTime::MaxValue.AddTicks(longMin); }, "value", valueToAdd},
        {"subtract the smallest span", [longMin] { DateTime::MaxValue.Subtract(TimeSpan(longMin)); }, "value",
            valueToAdd},
        {"subtract the largest span", [longMax] { DateTime::MinValue.Subtract(TimeSpan(longMax)); }, "value",
            valueToAdd},
        {"add the largest span", [longMax] { DateTime::MaxValue.Add(TimeSpan(longMax)); }, "value", valueToAdd},
        {"days beyond the bound", [] { DateTime::MinValue.AddDays(3652059); }, "value", valueToAdd},
        {"days within the bound, result beyond", [] { DateTime(1, 1, 2).AddDays(3652058); }, "value", valueToAdd},
        {"hours beyond the bound", [] { DateTime::MaxValue.AddHours(-87649416); }, "value", valueToAdd},
        {"minutes", [] { DateTime::MinValue.AddMinutes(-1); }, "value", valueToAdd},
        {"seconds", [] { DateTime::MaxValue.AddSeconds(1); }, "value", valueToAdd},
        {"milliseconds", [] { DateTime::MinValue.AddMilliseconds(-1); }, "value", valueToAdd},
        {"months beyond the bound", [] { DateTime(2024, 1, 1).AddMonths(120001); }, "months",
            "DateTime: months out of range (Parameter 'months')"},
        {"month before year 1", [] { DateTime(1, 1, 15).AddMonths(-1); }, "months",
            "DateTime: resulting year out of range (Parameter 'months')"},
        {"year after 9999", [] { DateTime(9999, 12, 1).AddYears(1); }, "months",
            "DateTime: resulting year out of range (Parameter 'months')"},
        {"years beyond the bound", [] { DateTime(2024, 1, 1).AddYears(-10001); }, "value",
            "DateTime: years out of range (Parameter 'value')"},
    };
    for (const ErrorCase& c : cases) {
        expectOutOfRange(c);
    }
}

TEST(DateTimeZoneConversion, LocalValuesStayAndOthersReadAsUtc)
{
    const TwoOffsetZone zone(2 * ticksPerHour, 3 * ticksPerHour);
    const DateTime local(1000, DateTimeKind::Local);
    const DateTime converted = local.ToLocalTime(zone);
    EXPECT_EQ(converted.getTicksProperty(), 1000);
    EXPECT_TRUE(zone.universalQuestions.empty() && zone.localQuestions.empty());

    const DateTime noon(2024, 7, 1, 12, 0, 0);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
        const DateTime result = DateTime::SpecifyKind(noon, kind).ToLocalTime(zone);
        EXPECT_EQ(result.ToString(), "2024-07-01 15:00:00");
        EXPECT_EQ(result.getKindProperty(), DateTimeKind::Local);
    }
    ASSERT_EQ(zone.universalQuestions.size(), 2u);
    EXPECT_EQ(zone.universalQuestions[0].getKindProperty(), DateTimeKind::Utc);

    const DateTime utc = DateTime::SpecifyKind(noon, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(zone).getKindProperty(), DateTimeKind::Utc);
    EXPECT_TRUE(zone.localQuestions.empty());
    for (DateTimeKind kind : {DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime result = DateTime::SpecifyKind(noon, kind).ToUniversalTime(zone);
        EXPECT_EQ(result.ToString(), "2024-07-01 10:00:00");
        EXPECT_EQ(result.getKindProperty(), DateTimeKind::Utc);
    }
    EXPECT_EQ(zone.localQuestions.size(), 2u);
}

TEST(DateTimeZoneConversion, ZoneWithoutUniversalAnswerIsAskedWithTheUtcReading)
{
    const FixedOffsetZone zone(-5 * ticksPerHour);
    const DateTime utc(2024, 1, 1, 3, 0, 0);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Utc).ToLocalTime(zone).ToString(), "2023-12-31 22:00:00");
    ASSERT_EQ(zone.localQuestions.size(), 1u);
    EXPECT_EQ(zone.localQuestions[0], utc);
    EXPECT_EQ(zone.localQuestions[0].getKindProperty(), DateTimeKind::Utc);
}

struct ClampCase {
    const char* name;
    DateTime value;
    long long offset;
    bool toLocal;
    long long ticks;
};

TEST(DateTimeZoneConversion, ResultsBeyondTheRangeAreClamped)
{
    const long long longMax = std::numeric_limits<long long>::max();
    const long long longMin = std::numeric_limits<long long>::min();
    const ClampCase cases[] = {
        {"max to local, ahead", DateTime::MaxValue, ticksPerHour, true, maxDateTimeTicks},
        {"min to local, behind", DateTime::MinValue, -ticksPerHour, true, 0},
        {"min to universal, ahead", DateTime::MinValue, ticksPerHour, false, 0},
        {"max to universal, behind", DateTime::MaxValue, -ticksPerHour, false, maxDateTimeTicks},
        {"absurd offsets do not overflow", DateTime(5), longMax, true, maxDateTimeTicks},
        {"absurd negative offset", DateTime(5), longMin, true, 0},
        {"absurd offset to universal", DateTime(5), longMin, false, maxDateTimeTicks},
        {"largest exact", DateTime(maxDateTimeTicks - 10), 10, true, maxDateTimeTicks},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FixedOffsetZone zone(c.offset);
        const DateTime result = c.toLocal ? c.value.ToLocalTime(zone) : c.value.ToUniversalTime(zone);
        EXPECT_EQ(result.getTicksProperty(), c.ticks);
        EXPECT_EQ(result.getKindProperty(), c.toLocal ? DateTimeKind::Local : DateTimeKind::Utc);
    }
}

long long nanosecondsOf(const DateTime& utc)
{
    return (utc.getTicksProperty() - DateTime::UnixEpochTicks) * 100;
}

bool systemBreakdown(std::time_t seconds, std::tm& local)
{
    return localtime_r(&seconds, &local) != nullptr;
}

bool failingBreakdown(std::time_t, std::tm&)
{
    return false;
}

TEST(DateTimeClock, LocalReadingFollowsTheZoneRulesOfThatDate)
{
    const ScopedTimeZone paris("Europe/Paris");
    const DateTime summer = System::detail::localTimeAt(nanosecondsOf(DateTime(2024, 7, 1, 10, 0, 0)) + 123456789, systemBreakdown);
    EXPECT_EQ(summer.ToString(), "2024-07-01 12:00:00");
    EXPECT_EQ(summer.getTicksProperty() % TimeSpan::TicksPerSecond, 1234567);
    EXPECT_EQ(summer.getKindProperty(), DateTimeKind::Local);

    EXPECT_EQ(System::detail::localTimeAt(nanosecondsOf(DateTime(2024, 1, 1)), systemBreakdown).ToString(),
        "2024-01-01 01:00:00");

    // A reading before 1970 rounds down to the whole second before it.
    const DateTime beforeEpoch = System::detail::localTimeAt(-1, systemBreakdown);
    EXPECT_EQ(beforeEpoch.ToString(), "1970-01-01 00:59:59");
    EXPECT_EQ(beforeEpoch.getTicksProperty() % TimeSpan::TicksPerSecond, 9999999);
}

TEST(DateTimeClock, FailedLocalTimeIsReportedNotPassedOffAsLocal)
{
    try {
        System::detail::localTimeAt(0, failingBreakdown);
        ADD_FAILURE() << "expected a throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.getMessageProperty(), "DateTime: the local time could not be determined");
    }
}

TEST(DateTimeClock, NowIsLocalAndTodayIsItsMidnight)
{
    const ScopedTimeZone tokyo("Asia/Tokyo");  // no daylight saving: a fixed +9 h
    const auto before = std::chrono::system_clock::now();
    const DateTime now = DateTime::getNowProperty();
    const auto after = std::chrono::system_clock::now();
    const DateTime today = DateTime::getTodayProperty();

    const auto ticksOf = [](std::chrono::system_clock::time_point point) {
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(point.time_since_epoch()).count();
        return ns / 100 + DateTime::UnixEpochTicks + 9 * ticksPerHour;
    };
    EXPECT_EQ(now.getKindProperty(), DateTimeKind::Local);
    EXPECT_GE(now.getTicksProperty(), ticksOf(before) - 1);
    EXPECT_LE(now.getTicksProperty(), ticksOf(after));
    EXPECT_EQ(today.getKindProperty(), DateTimeKind::Local);
    EXPECT_EQ(today.getTicksProperty() % ticksPerDay, 0);
    EXPECT_LE(now.getTicksProperty() - today.getTicksProperty(), ticksPerDay);
}

}  // namespace
