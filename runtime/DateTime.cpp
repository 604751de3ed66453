#include "runtime/DateTime.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/ILocalTimeZone.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace System {

namespace {

constexpr long long ticksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr long long ticksPerSecond = TimeSpan::TicksPerSecond;
constexpr long long ticksPerMinute = TimeSpan::TicksPerMinute;
constexpr long long ticksPerHour = TimeSpan::TicksPerHour;
constexpr long long ticksPerDay = TimeSpan::TicksPerDay;
constexpr long long nanosecondsPerSecond = 1000000000;
constexpr long long nanosecondsPerTick = 100;

constexpr int daysPer400Years = 146097;
constexpr int daysPer100Years = 36524;
constexpr int daysPer4Years = 1461;
constexpr int daysPerYear = 365;

// Largest whole hours and days whose ticks stay within the range.
constexpr int maxHoursToAdd = 87649415;
constexpr int maxDaysToAdd = 3652058;
constexpr int maxMonthsToAdd = 120000;
constexpr int maxYearsToAdd = 10000;

using MonthTable = std::array<int, 13>;
constexpr MonthTable daysBeforeMonthCommon{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr MonthTable daysBeforeMonthLeap{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::array<int, 12> daysInMonthCommon{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> daysInMonthLeap{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr const char* ticksOutOfRange = "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";
constexpr const char* valueToAddOutOfRange = "Value to add was out of range.";

constexpr bool isLeap(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr bool isValidTicks(long long ticks)
{
    return ticks >= 0 && ticks <= DateTime::MaxTicks;
}

constexpr bool isValidKind(DateTimeKind kind)
{
    const auto value = static_cast<std::int32_t>(kind);
    return value >= 0 && value <= 2;
}

void checkTicks(long long ticks)
{
    if (!isValidTicks(ticks)) {
        throw ArgumentOutOfRangeException(std::string("ticks"), std::string(ticksOutOfRange));
    }
}

void checkKind(DateTimeKind kind)
{
    if (!isValidKind(kind)) {
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
    }
}

[[noreturn]] void throwValueToAddOutOfRange()
{
    throw ArgumentOutOfRangeException(std::string("value"), std::string(valueToAddOutOfRange));
}

constexpr std::uint64_t wordOf(long long ticks, DateTimeKind kind)
{
    return static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(kind) << 62);
}

// The calendar position of a tick count: year, zero-based day of the year and
// whether the year is a leap year.
struct YearAndDay {
    int year;
    int dayOfYear;
    bool leap;
};

YearAndDay splitDays(long long ticks)
{
    const auto days = static_cast<int>(ticks / ticksPerDay);
    const int periods = days / daysPer400Years;
    int rest = days % daysPer400Years;
    int centuries = rest / daysPer100Years;
    if (centuries == 4) {
        centuries = 3;  // the last day of a 400-year period
    }
    rest -= daysPer100Years * centuries;
    const int quads = rest / daysPer4Years;
    rest %= daysPer4Years;
    int years = rest / daysPerYear;
    if (years == 4) {
        years = 3;  // the last day of a 4-year group
    }
    return YearAndDay{400 * periods + 100 * centuries + 4 * quads + years + 1, rest - daysPerYear * years,
        years == 3 && (quads != 24 || centuries == 3)};
}

struct MonthAndDay {
    int month;
    int day;
};

MonthAndDay splitDayOfYear(const YearAndDay& position)
{
    const MonthTable& before = position.leap ? daysBeforeMonthLeap : daysBeforeMonthCommon;
    int month = position.dayOfYear / 32 + 1;
    while (position.dayOfYear >= before[static_cast<std::size_t>(month)]) {
        ++month;
    }
    return MonthAndDay{month, position.dayOfYear - before[static_cast<std::size_t>(month - 1)] + 1};
}

bool localBreakdownOfSystem(std::time_t seconds, std::tm& local)
{
    return localtime_r(&seconds, &local) != nullptr;
}

}  // namespace

constinit const DateTime DateTime::MinValue(wordOf(0, DateTimeKind::Unspecified), WordTag{});
constinit const DateTime DateTime::MaxValue(wordOf(MaxTicks, DateTimeKind::Unspecified), WordTag{});
constinit const DateTime DateTime::UnixEpoch(wordOf(UnixEpochTicks, DateTimeKind::Utc), WordTag{});

DateTime::DateTime(long long ticks)
{
    checkTicks(ticks);
    ticksAndKind_ = static_cast<std::uint64_t>(ticks);
}

DateTime::DateTime(long long ticks, DateTimeKind kind)
{
    checkTicks(ticks);
    checkKind(kind);
    ticksAndKind_ = wordOf(ticks, kind);
}

DateTime::DateTime(int year, int month, int day) : DateTime(dateToTicks(year, month, day, 0, 0, 0, 0)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(dateToTicks(year, month, day, hour, minute, second, 0))
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : DateTime(dateToTicks(year, month, day, hour, minute, second, millisecond))
{
}

std::string DateTime::ToString() const
{
    const std::tm fields = toTm();
    // Room for any int in every field, so the text can never be cut short.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
        fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return buffer;
}

std::int32_t DateTime::GetHashCode() const
{
    const auto ticks = static_cast<std::uint64_t>(getTicksProperty());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

const std::string& DateTime::GetTypeName() const
{
    static const std::string name = "System::DateTime";
    return name;
}

DateTimeKind DateTime::getKindProperty() const
{
    const std::uint64_t bits = ticksAndKind_ >> KindShift;
    return static_cast<DateTimeKind>(bits & ~(bits >> 1));
}

int DateTime::getYearProperty() const
{
    return splitDays(getTicksProperty()).year;
}

int DateTime::getMonthProperty() const
{
    return splitDayOfYear(splitDays(getTicksProperty())).month;
}

int DateTime::getDayProperty() const
{
    return splitDayOfYear(splitDays(getTicksProperty())).day;
}

int DateTime::getHourProperty() const
{
    return static_cast<int>(getTicksProperty() % ticksPerDay / ticksPerHour);
}

int DateTime::getMinuteProperty() const
{
    return static_cast<int>(getTicksProperty() % ticksPerHour / ticksPerMinute);
}

int DateTime::getSecondProperty() const
{
    return static_cast<int>(getTicksProperty() % ticksPerMinute / ticksPerSecond);
}

int DateTime::getMillisecondProperty() const
{
    return static_cast<int>(getTicksProperty() % ticksPerSecond / ticksPerMillisecond);
}

int DateTime::getDayOfWeekProperty() const
{
    // 0001-01-01 was a Monday.
    return static_cast<int>((getTicksProperty() / ticksPerDay + 1) % 7);
}

int DateTime::getDayOfYearProperty() const
{
    return splitDays(getTicksProperty()).dayOfYear + 1;
}

TimeSpan DateTime::getTimeOfDayProperty() const
{
    return TimeSpan(getTicksProperty() % ticksPerDay);
}

bool DateTime::IsLeapYear(int year)
{
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(std::string("year"), std::string("DateTime: year out of range"));
    }
    return isLeap(year);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException(std::string("month"), std::string("DateTime: month out of range"));
    }
    const bool leap = IsLeapYear(year);
    return (leap ? daysInMonthLeap : daysInMonthCommon)[static_cast<std::size_t>(month - 1)];
}

long long DateTime::dateToTicks(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day <= 0) {
        throw ArgumentOutOfRangeException(std::string("year"), std::string("DateTime: date component out of range"));
    }
    if (day > DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException(
            std::string("day"), std::string("DateTime: day out of range for given month"));
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException(
            std::string(), std::string("Hour, Minute, and Second parameters describe an un-representable DateTime."));
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException(
            std::string("millisecond"), std::string("Valid values are between 0 and 999, inclusive."));
    }
    const long long y = year - 1;
    const MonthTable& before = isLeap(year) ? daysBeforeMonthLeap : daysBeforeMonthCommon;
    const long long days = 365 * y + y / 4 - y / 100 + y / 400 + before[static_cast<std::size_t>(month - 1)] + day - 1;
    return days * ticksPerDay + hour * ticksPerHour + minute * ticksPerMinute + second * ticksPerSecond
        + millisecond * ticksPerMillisecond;
}

DateTime DateTime::SpecifyKind(const DateTime& value, DateTimeKind kind)
{
    checkKind(kind);
    return DateTime(value.getTicksProperty(), kind);
}

std::tm DateTime::toTm() const
{
    const long long ticks = getTicksProperty();
    const YearAndDay position = splitDays(ticks);
    const MonthAndDay date = splitDayOfYear(position);
    std::tm fields{};
    fields.tm_sec = getSecondProperty();
    fields.tm_min = getMinuteProperty();
    fields.tm_hour = getHourProperty();
    fields.tm_mday = date.day;
    fields.tm_mon = date.month - 1;
    fields.tm_year = position.year - 1900;
    fields.tm_wday = getDayOfWeekProperty();
    fields.tm_yday = position.dayOfYear;
    fields.tm_isdst = 0;
    return fields;
}

DateTime DateTime::addChecked(long long value) const
{
    const long long ticks = getTicksProperty();
    // Compared without forming the sum, which could overflow.
    if (value > MaxTicks - ticks || value < -ticks) {
        throwValueToAddOutOfRange();
    }
    return DateTime(ticksAndKind_ + static_cast<std::uint64_t>(value), WordTag{});
}

DateTime DateTime::AddTicks(long long value) const
{
    return addChecked(value);
}

DateTime DateTime::AddMilliseconds(int value) const
{
    return addChecked(value * ticksPerMillisecond);
}

DateTime DateTime::AddSeconds(int value) const
{
    return addChecked(value * ticksPerSecond);
}

DateTime DateTime::AddMinutes(int value) const
{
    return addChecked(value * ticksPerMinute);
}

DateTime DateTime::AddHours(int value) const
{
    if (value < -maxHoursToAdd || value > maxHoursToAdd) {
        throwValueToAddOutOfRange();
    }
    return addChecked(value * ticksPerHour);
}

DateTime DateTime::AddDays(int value) const
{
    if (value < -maxDaysToAdd || value > maxDaysToAdd) {
        throwValueToAddOutOfRange();
    }
    return addChecked(value * ticksPerDay);
}

DateTime DateTime::Add(const TimeSpan& value) const
{
    return addChecked(value.getTicksProperty());
}

DateTime DateTime::Subtract(const TimeSpan& value) const
{
    const long long ticks = getTicksProperty();
    const long long delta = value.getTicksProperty();
    // ticks - delta must land in 0..MaxTicks; negating delta could overflow.
    if (delta > ticks || delta < ticks - MaxTicks) {
        throwValueToAddOutOfRange();
    }
    return DateTime(ticksAndKind_ - static_cast<std::uint64_t>(delta), WordTag{});
}

DateTime DateTime::withTicksPreservingKind(long long ticks) const
{
    checkTicks(ticks);
    return DateTime((ticksAndKind_ & ~TicksMask) | static_cast<std::uint64_t>(ticks), WordTag{});
}

DateTime DateTime::AddMonths(int months) const
{
    if (months < -maxMonthsToAdd || months > maxMonthsToAdd) {
        throw ArgumentOutOfRangeException(std::string("months"), std::string("DateTime: months out of range"));
    }
    const std::tm fields = toTm();
    const int total = months + fields.tm_mon + 1;
    // Floor division: a total of 0 is December of the year before.
    const int yearStep = total > 0 ? (total - 1) / 12 : -((12 - total) / 12);
    const int year = fields.tm_year + 1900 + yearStep;
    const int month = total - 12 * yearStep;
    if (year < 1 || year > 9999) {
        throw ArgumentOutOfRangeException(std::string("months"), std::string("DateTime: resulting year out of range"));
    }
    const int day = std::min(fields.tm_mday, DaysInMonth(year, month));
    const DateTime moved(dateToTicks(year, month, day, 0, 0, 0, 0) + getTicksProperty() % ticksPerDay);
    return DateTime(moved.ticksAndKind_ | (ticksAndKind_ & ~TicksMask), WordTag{});
}

DateTime DateTime::AddYears(int value) const
{
    if (value < -maxYearsToAdd || value > maxYearsToAdd) {
        throw ArgumentOutOfRangeException(std::string("value"), std::string("DateTime: years out of range"));
    }
    return AddMonths(value * 12);
}

TimeSpan DateTime::Subtract(const DateTime& value) const
{
    return TimeSpan(getTicksProperty() - value.getTicksProperty());
}

DateTime DateTime::getNowProperty()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
    return detail::localTimeAt(nanoseconds, localBreakdownOfSystem);
}

DateTime DateTime::getTodayProperty()
{
    const DateTime now = getNowProperty();
    return now.withTicksPreservingKind(now.getTicksProperty() - now.getTicksProperty() % ticksPerDay);
}

DateTime DateTime::ToLocalTime(const ILocalTimeZone& zone) const
{
    if (getKindProperty() == DateTimeKind::Local) {
        return *this;
    }
    const long long ticks = getTicksProperty();
    const long long offset = zone.GetUtcOffsetFromUniversalTime(*this).getTicksProperty();
    if (MaxTicks - ticks < offset) {
        return DateTime(wordOf(MaxTicks, DateTimeKind::Local), WordTag{});
    }
    if (offset < -ticks) {
        return DateTime(wordOf(0, DateTimeKind::Local), WordTag{});
    }
    return DateTime(wordOf(ticks + offset, DateTimeKind::Local), WordTag{});
}

DateTime DateTime::ToUniversalTime(const ILocalTimeZone& zone) const
{
    if (getKindProperty() == DateTimeKind::Utc) {
        return *this;
    }
    const long long ticks = getTicksProperty();
    const long long offset = zone.GetUtcOffset(*this).getTicksProperty();
    if (offset > ticks) {
        return DateTime(wordOf(0, DateTimeKind::Utc), WordTag{});
    }
    if (ticks - MaxTicks > offset) {
        return DateTime(wordOf(MaxTicks, DateTimeKind::Utc), WordTag{});
    }
    return DateTime(wordOf(ticks - offset, DateTimeKind::Utc), WordTag{});
}

namespace detail {

DateTime localTimeAt(long long unixNanoseconds, LocalBreakdown breakdown)
{
    long long seconds = unixNanoseconds / nanosecondsPerSecond;
    long long rest = unixNanoseconds % nanosecondsPerSecond;
    if (rest < 0) {
        --seconds;
        rest += nanosecondsPerSecond;
    }
    std::tm local{};
    // A UTC reading must never pass for a local one.
    if (!breakdown(static_cast<std::time_t>(seconds), local)) {
        throw InvalidOperationException("DateTime: the local time could not be determined");
    }
    const long long ticks = DateTime::dateToTicks(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0);
    return DateTime(ticks + rest / nanosecondsPerTick, DateTimeKind::Local);
}

}  // namespace detail

}  // namespace System
