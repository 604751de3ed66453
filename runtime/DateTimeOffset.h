#pragma once

#include "runtime/DateTime.h"
#include "runtime/DateTimeStyles.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace System {

class IFormatProvider;
class ILocalTimeZone;

// A clock reading together with that clock's distance ahead of UTC. The pair
// is checked on every construction: the offset is whole minutes within 14 hours,
// and the UTC instant lies within DateTime's range. Comparisons and the hash go
// by the UTC instant, so 10:00 at +02:00 equals 08:00 at +00:00. Where a local
// offset is needed, it is that of the system's zone at the date in question.
class DateTimeOffset : public Object {
public:
    static const DateTimeOffset MinValue;
    static const DateTimeOffset MaxValue;
    static const DateTimeOffset UnixEpoch;

    // Tick 0 at offset zero, unchecked.
    DateTimeOffset() = default;
    DateTimeOffset(const DateTime& dateTime, const TimeSpan& offset);
    // Offset zero for a Utc reading; otherwise the system zone's offset at that
    // local reading.
    explicit DateTimeOffset(const DateTime& dateTime);
    DateTimeOffset(long long ticks, const TimeSpan& offset);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, const TimeSpan& offset);
    DateTimeOffset(
        int year, int month, int day, int hour, int minute, int second, int millisecond, const TimeSpan& offset);

    // "yyyy-MM-dd HH:mm:ss" and the offset, as in 2020-06-15 14:30:00+02:00.
    std::string ToString() const override;
    // Always with the invariant format information. "o" shows the clock and its
    // offset, "r" and "u" the UTC reading; other one-letter formats are DateTime's
    // own, without offset; longer ones are custom patterns whose z and K write
    // this value's offset.
    std::string ToString(const std::string& format) const;
    using Object::Equals;
    bool Equals(const DateTimeOffset& other) const;
    static bool Equals(const DateTimeOffset& a, const DateTimeOffset& b);
    // The same instant and the same offset.
    bool EqualsExact(const DateTimeOffset& other) const;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;

    // Kind Unspecified.
    const DateTime& getDateTimeProperty() const { return clockTime_; }
    const TimeSpan& getOffsetProperty() const { return offset_; }
    int getTotalOffsetMinutesProperty() const;
    long long getTicksProperty() const { return clockTime_.getTicksProperty(); }
    long long getUtcTicksProperty() const;
    int getYearProperty() const { return clockTime_.getYearProperty(); }
    int getMonthProperty() const { return clockTime_.getMonthProperty(); }
    int getDayProperty() const { return clockTime_.getDayProperty(); }
    int getHourProperty() const { return clockTime_.getHourProperty(); }
    int getMinuteProperty() const { return clockTime_.getMinuteProperty(); }
    int getSecondProperty() const { return clockTime_.getSecondProperty(); }
    int getMillisecondProperty() const { return clockTime_.getMillisecondProperty(); }
    // 0 is Sunday.
    int getDayOfWeekProperty() const { return clockTime_.getDayOfWeekProperty(); }
    int getDayOfYearProperty() const { return clockTime_.getDayOfYearProperty(); }
    TimeSpan getTimeOfDayProperty() const { return clockTime_.getTimeOfDayProperty(); }
    // Midnight of the clock's date.
    DateTime getDateProperty() const;
    DateTime getUtcDateTimeProperty() const;
    // The clock time of ToLocalTime(), kind Local.
    DateTime getLocalDateTimeProperty() const;

    static DateTimeOffset getUtcNowProperty();
    // The local clock now, at the system zone's offset now.
    static DateTimeOffset getNowProperty();

    // -1, 0 or 1 by instant.
    int CompareTo(const DateTimeOffset& other) const;
    static int Compare(const DateTimeOffset& a, const DateTimeOffset& b);
    bool operator==(const DateTimeOffset& other) const { return getUtcTicksProperty() == other.getUtcTicksProperty(); }
    bool operator!=(const DateTimeOffset& other) const { return !(*this == other); }
    bool operator<(const DateTimeOffset& other) const { return getUtcTicksProperty() < other.getUtcTicksProperty(); }
    bool operator<=(const DateTimeOffset& other) const { return !(other < *this); }
    bool operator>(const DateTimeOffset& other) const { return other < *this; }
    bool operator>=(const DateTimeOffset& other) const { return !(*this < other); }

    // Each moves the clock time through DateTime and keeps the offset; DateTime's
    // and TimeSpan's own failures come before this type's checks.
    DateTimeOffset Add(const TimeSpan& value) const;
    DateTimeOffset Subtract(const TimeSpan& value) const;
    DateTimeOffset AddTicks(long long value) const;
    DateTimeOffset AddMonths(int months) const;
    DateTimeOffset AddYears(int years) const;
    DateTimeOffset AddDays(double days) const;
    DateTimeOffset AddHours(double hours) const;
    DateTimeOffset AddMinutes(double minutes) const;
    DateTimeOffset AddSeconds(double seconds) const;
    DateTimeOffset AddMilliseconds(double milliseconds) const;
    // The time between the two instants.
    TimeSpan Subtract(const DateTimeOffset& other) const;
    DateTimeOffset operator+(const TimeSpan& value) const { return Add(value); }
    DateTimeOffset operator-(const TimeSpan& value) const { return Subtract(value); }
    TimeSpan operator-(const DateTimeOffset& other) const { return Subtract(other); }

    DateTimeOffset ToOffset(const TimeSpan& newOffset) const;
    DateTimeOffset ToUniversalTime() const;
    // The same instant at the system zone's offset for it; clamped to the range.
    DateTimeOffset ToLocalTime() const;
    // Floor relative to 1970: one tick before it is -1.
    long long ToUnixTimeSeconds() const;
    long long ToUnixTimeMilliseconds() const;
    static DateTimeOffset FromUnixTimeSeconds(long long seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(long long milliseconds);

    // Lenient ISO-like grammar: date, optional time with fraction, optional
    // offset ("Z", "+hh:mm", "+hhmm", ...). Without an offset the system zone's
    // offset at the parsed clock time applies. On failure `result` is MinValue.
    static bool TryParse(const std::string& text, DateTimeOffset& result);
    static DateTimeOffset Parse(const std::string& text);

    // Exact parsing. A text without an offset takes offset zero under
    // AssumeUniversal, else `zone`'s offset at the parsed clock time; with neither
    // an ArgumentNullException is thrown, also by the Try forms, as are invalid
    // styles. On a false return `result` is DateTimeOffset().
    static bool TryParseExact(const std::string& text, const std::string& format, const IFormatProvider* provider,
        Globalization::DateTimeStyles styles, DateTimeOffset& result, const ILocalTimeZone* zone);
    static bool TryParseExact(const std::string& text, const std::string& format, DateTimeOffset& result);
    static bool TryParseExact(const std::string& text, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::DateTimeStyles styles, DateTimeOffset& result,
        const ILocalTimeZone* zone);
    static DateTimeOffset ParseExact(const std::string& text, const std::string& format,
        const IFormatProvider* provider, Globalization::DateTimeStyles styles, const ILocalTimeZone* zone);
    static DateTimeOffset ParseExact(const std::string& text, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::DateTimeStyles styles, const ILocalTimeZone* zone);
    static DateTimeOffset ParseExact(
        const std::string& text, const std::string& format, const IFormatProvider* provider);
    static DateTimeOffset ParseExact(const std::string& text, const std::string& format);

private:
    DateTime clockTime_;
    TimeSpan offset_;
};

}  // namespace System
