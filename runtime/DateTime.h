#pragma once

#include "runtime/DateTimeKind.h"
#include "runtime/DateTimeStyles.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace System {

class IFormatProvider;
class ILocalTimeZone;

namespace Globalization {
class DateTimeFormatInfo;
}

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
    // A standard format is one character of "dDfFgGmMoOrRstTuyY", expanded to
    // the format information's pattern; any longer format is a custom pattern.
    // Names come from the provider's DateTimeFormatInfo, else the invariant
    // one, never the current culture. No format converts the value: "r" and
    // "u" write GMT and Z as they stand.
    std::string ToString(const std::string& format) const;
    std::string ToString(const std::string& format, const IFormatProvider* provider) const;
    // The custom pattern engine. `offset` is null for a plain date-time; only
    // with one do z, zz and zzz write anything (without, they throw), and K
    // writes it instead of the kind's "Z".
    std::string formatCustom(
        const std::string& format, const Globalization::DateTimeFormatInfo& info, const TimeSpan* offset) const;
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

    // Reads "yyyy-M-d" (a four-digit year, one- or two-digit month and day),
    // then optionally " " or "T" and "H:m:s" with one or two digits each and
    // an optional fraction of one to seven digits, then optionally a zone
    // designator: Z, or a sign and hours with optional minutes (+h, +hhmm,
    // +hh:mm, ...). White space around the text is allowed. The designator is
    // checked and then ignored: the result is the clock reading as written,
    // kind Unspecified, so "2024-03-07T10:30:00+02:00" gives 10:30:00
    // Unspecified, not 08:30 UTC. On failure `result` is MinValue.
    static bool TryParse(const std::string& s, DateTime& result);
    // TryParse, or FormatException.
    static DateTime Parse(const std::string& s);

    // Matches the whole text against one custom pattern, or against the fixed
    // pattern of "o", "r", "s" or "u"; any other one-letter format never
    // matches. The styles choose the kind: without AssumeLocal or
    // AssumeUniversal a text without a zone is Unspecified; a text with a zone
    // becomes local time unless AdjustToUniversal (UTC) or RoundtripKind with
    // "Z" (kept as UTC). `zone` may be null while no conversion is needed;
    // when one is, a null zone throws ArgumentNullException. Invalid style
    // combinations throw ArgumentException; a mismatch returns false with
    // `result` MinValue.
    static bool TryParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider,
        Globalization::DateTimeStyles styles, DateTime& result, const ILocalTimeZone* zone);
    static bool TryParseExact(
        const std::string& s, const std::string& format, const IFormatProvider* provider, DateTime& result);
    static bool TryParseExact(const std::string& s, const std::string& format, DateTime& result);
    // The patterns in order, the first match winning; an empty pattern ends the search.
    static bool TryParseExact(const std::string& s, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::DateTimeStyles styles, DateTime& result,
        const ILocalTimeZone* zone);
    // The throwing forms: FormatException where TryParseExact returns false.
    static DateTime ParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider,
        Globalization::DateTimeStyles styles, const ILocalTimeZone* zone);
    static DateTime ParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider);
    static DateTime ParseExact(const std::string& s, const std::string& format);
    static DateTime ParseExact(const std::string& s, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::DateTimeStyles styles, const ILocalTimeZone* zone);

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
