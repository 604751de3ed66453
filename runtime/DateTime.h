#pragma once

#include "runtime/DateTimeKind.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace System {

class ILocalTimeZone;

// A moment on the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31
// 23:59:59.9999999, in ticks of 100 ns, with a kind saying whether it is a
// UTC reading, a local reading or neither. One word holds both: the tick count
// in bits 0-61, the kind in bits 62-63. Values never change; comparisons look
// at the ticks only, never at the kind. Local time is never looked up here:
// the zone conversions take the zone from the caller.
class DateTime : public Object {
public:
    static constexpr long long MaxTicks = 3155378975999999999;
    static constexpr long long UnixEpochTicks = 621355968000000000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr DateTime() = default;
    explicit DateTime(long long ticks);
    DateTime(long long ticks, DateTimeKind kind);
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);

    // "yyyy-MM-dd HH:mm:ss"; neither the fraction nor the kind is written.
    std::string ToString() const override;
    using Object::Equals;
    bool Equals(const DateTime& other) const { return *this == other; }
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;

    long long getTicksProperty() const { return static_cast<long long>(ticksAndKind_ & TicksMask); }
    DateTimeKind getKindProperty() const;
    int getYearProperty() const;
    int getMonthProperty() const;
    int getDayProperty() const;
    int getHourProperty() const;
    int getMinuteProperty() const;
    int getSecondProperty() const;
    int getMillisecondProperty() const;
    // 0 is Sunday.
    int getDayOfWeekProperty() const;
    int getDayOfYearProperty() const;
    TimeSpan getTimeOfDayProperty() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // Validates the calendar fields and returns their tick count.
    static long long dateToTicks(int year, int month, int day, int hour, int minute, int second, int millisecond);
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind);
    // tm_isdst is 0; tm_yday is zero-based.
    std::tm toTm() const;

    // Each keeps this value's kind; a result outside the range throws.
    DateTime AddTicks(long long value) const;
    DateTime AddMilliseconds(int value) const;
    DateTime AddSeconds(int value) const;
    DateTime AddMinutes(int value) const;
    DateTime AddHours(int value) const;
    DateTime AddDays(int value) const;
    DateTime Add(const TimeSpan& value) const;
    DateTime Subtract(const TimeSpan& value) const;
    DateTime withTicksPreservingKind(long long ticks) const;
    // Whole calendar months; the day is cut to the new month's length and the
    // time of day carries over.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int value) const;
    // The kinds are ignored.
    TimeSpan Subtract(const DateTime& value) const;

    bool operator==(const DateTime& other) const { return getTicksProperty() == other.getTicksProperty(); }
    bool operator!=(const DateTime& other) const { return getTicksProperty() != other.getTicksProperty(); }
    bool operator<(const DateTime& other) const { return getTicksProperty() < other.getTicksProperty(); }
    bool operator<=(const DateTime& other) const { return getTicksProperty() <= other.getTicksProperty(); }
    bool operator>(const DateTime& other) const { return getTicksProperty() > other.getTicksProperty(); }
    bool operator>=(const DateTime& other) const { return getTicksProperty() >= other.getTicksProperty(); }

    // The current local time, kind Local. Throws InvalidOperationException when
    // the system cannot tell the local time.
    static DateTime getNowProperty();
    // Today's local midnight, kind Local.
    static DateTime getTodayProperty();

    // Utc and Unspecified values are read as UTC, Local ones returned as they
    // are. Results beyond either end of the range are clamped to it.
    DateTime ToLocalTime(const ILocalTimeZone& zone) const;
    // Local and Unspecified values are read as local, Utc ones returned as they
    // are. Results beyond either end of the range are clamped to it.
    DateTime ToUniversalTime(const ILocalTimeZone& zone) const;

private:
    static constexpr std::uint64_t TicksMask = 0x3FFFFFFFFFFFFFFF;
    static constexpr int KindShift = 62;

    // The word as it is, unchecked: for values known to be valid.
    struct WordTag {};
    constexpr DateTime(std::uint64_t ticksAndKind, WordTag) : ticksAndKind_(ticksAndKind) {}

    DateTime addChecked(long long value) const;

    std::uint64_t ticksAndKind_ = 0;
};

namespace detail {

// Splits a time_t into local calendar fields; false when it cannot.
using LocalBreakdown = bool (*)(std::time_t seconds, std::tm& local);

// The local reading of a clock reading in nanoseconds since 1970-01-01 UTC,
// kind Local. Throws InvalidOperationException when `breakdown` fails.
DateTime localTimeAt(long long unixNanoseconds, LocalBreakdown breakdown);

}  // namespace detail

}  // namespace System
