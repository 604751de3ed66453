#include "runtime/DateTimeOffset.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/DateTimeLimits.h"
#include "runtime/TimeZone.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace System {

namespace {

constexpr long long kUnixEpochSeconds = 62135596800;
constexpr long long kUnixEpochMilliseconds = 62135596800000;
constexpr long long kNanosecondsPerSecond = 1000000000;

// The system zone's offset at a local (or unspecified) reading. Not the offset in
// force now: a summer date gets the summer offset whatever the season today.
TimeSpan localOffsetAt(const DateTime& localReading)
{
    return TimeZone::CurrentTimeZone()->GetUtcOffset(localReading);
}

TimeSpan localOffsetAtInstant(long long utcTicks)
{
    return TimeZone::CurrentTimeZone()->GetUtcOffsetFromUniversalTime(DateTime(utcTicks, DateTimeKind::Utc));
}

void checkOffset(const TimeSpan& offset)
{
    const long long ticks = offset.getTicksProperty();
    if (ticks % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("Offset must be specified in whole minutes.", "offset");
    }
    const long long minutes = ticks / TimeSpan::TicksPerMinute;
    if (minutes < -detail::kMaxOffsetMinutes || minutes > detail::kMaxOffsetMinutes) {
        throw ArgumentOutOfRangeException("offset", "Offset must be within plus or minus 14 hours.");
    }
}

// Unsigned, so that an instant before year 1 fails the same comparison.
void checkUtcRange(const DateTime& clockTime, const TimeSpan& offset)
{
    const std::uint64_t utcTicks = static_cast<std::uint64_t>(clockTime.getTicksProperty())
        - static_cast<std::uint64_t>(offset.getTicksProperty());
    if (utcTicks > static_cast<std::uint64_t>(DateTime::MaxTicks)) {
        throw ArgumentOutOfRangeException(
            "offset", "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    }
}

// The constructors from ticks and from calendar fields check the offset before
// they build the clock time.
DateTime clockFromTicks(long long ticks, const TimeSpan& offset)
{
    checkOffset(offset);
    return DateTime(ticks);
}

DateTime clockFromFields(
    int year, int month, int day, int hour, int minute, int second, int millisecond, const TimeSpan& offset)
{
    checkOffset(offset);
    return DateTime(year, month, day, hour, minute, second, millisecond);
}

long long utcTicksNow()
{
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                             .count();
    return ns / kNanosecondsPerSecond * TimeSpan::TicksPerSecond + ns % kNanosecondsPerSecond / 100
        + DateTime::UnixEpochTicks;
}

// The Unix-time range test: one unsigned comparison covers both ends.
void checkUnixRange(long long value, long long epoch, long long span, const char* paramName)
{
    if (static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(epoch) > static_cast<std::uint64_t>(span)) {
        throw ArgumentOutOfRangeException(paramName, std::to_string(value),
            "Valid values are between " + std::to_string(-epoch) + " and " + std::to_string(span - epoch)
                + ", inclusive.");
    }
}

}  // namespace

const DateTimeOffset DateTimeOffset::MinValue(DateTime(0), TimeSpan(0));
const DateTimeOffset DateTimeOffset::MaxValue(DateTime(DateTime::MaxTicks), TimeSpan(0));
const DateTimeOffset DateTimeOffset::UnixEpoch(DateTime(DateTime::UnixEpochTicks), TimeSpan(0));

DateTimeOffset::DateTimeOffset(const DateTime& dateTime, const TimeSpan& offset)
    : clockTime_(dateTime), offset_(offset)
{
    const DateTimeKind kind = dateTime.getKindProperty();
    if (kind == DateTimeKind::Local && localOffsetAt(dateTime) != offset) {
        throw ArgumentException(
            "The UTC Offset of the local dateTime parameter does not match the offset argument.", "offset");
    }
    if (kind == DateTimeKind::Utc && offset != TimeSpan::Zero) {
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0.", "offset");
    }
    checkOffset(offset);
    checkUtcRange(dateTime, offset);
    clockTime_ = DateTime::SpecifyKind(dateTime, DateTimeKind::Unspecified);
}

DateTimeOffset::DateTimeOffset(const DateTime& dateTime)
    : clockTime_(DateTime::SpecifyKind(dateTime, DateTimeKind::Unspecified)),
      offset_(dateTime.getKindProperty() == DateTimeKind::Utc ? TimeSpan::Zero : localOffsetAt(dateTime))
{
    checkOffset(offset_);
    checkUtcRange(clockTime_, offset_);
}

DateTimeOffset::DateTimeOffset(long long ticks, const TimeSpan& offset)
    : DateTimeOffset(clockFromTicks(ticks, offset), offset)
{
}

DateTimeOffset::DateTimeOffset(
    int year, int month, int day, int hour, int minute, int second, const TimeSpan& offset)
    : DateTimeOffset(clockFromFields(year, month, day, hour, minute, second, 0, offset), offset)
{
}

DateTimeOffset::DateTimeOffset(
    int year, int month, int day, int hour, int minute, int second, int millisecond, const TimeSpan& offset)
    : DateTimeOffset(clockFromFields(year, month, day, hour, minute, second, millisecond, offset), offset)
{
}

bool DateTimeOffset::Equals(const DateTimeOffset& other) const
{
    return *this == other;
}

bool DateTimeOffset::Equals(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return a == b;
}

bool DateTimeOffset::EqualsExact(const DateTimeOffset& other) const
{
    return *this == other && offset_ == other.offset_;
}

std::int32_t DateTimeOffset::GetHashCode() const
{
    const std::uint64_t ticks = static_cast<std::uint64_t>(getUtcTicksProperty());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

const std::string& DateTimeOffset::GetTypeName() const
{
    static const std::string name = "System::DateTimeOffset";
    return name;
}

int DateTimeOffset::getTotalOffsetMinutesProperty() const
{
    return static_cast<int>(offset_.getTicksProperty() / TimeSpan::TicksPerMinute);
}

long long DateTimeOffset::getUtcTicksProperty() const
{
    return clockTime_.getTicksProperty() - offset_.getTicksProperty();
}

DateTime DateTimeOffset::getDateProperty() const
{
    return DateTime(clockTime_.getYearProperty(), clockTime_.getMonthProperty(), clockTime_.getDayProperty());
}

DateTime DateTimeOffset::getUtcDateTimeProperty() const
{
    return DateTime(getUtcTicksProperty(), DateTimeKind::Utc);
}

DateTime DateTimeOffset::getLocalDateTimeProperty() const
{
    return DateTime::SpecifyKind(ToLocalTime().clockTime_, DateTimeKind::Local);
}

DateTimeOffset DateTimeOffset::getUtcNowProperty()
{
    return DateTimeOffset(DateTime(utcTicksNow(), DateTimeKind::Utc));
}

DateTimeOffset DateTimeOffset::getNowProperty()
{
    const long long utcTicks = utcTicksNow();
    const TimeSpan offset = localOffsetAtInstant(utcTicks);
    return DateTimeOffset(DateTime(utcTicks + offset.getTicksProperty()), offset);
}

int DateTimeOffset::CompareTo(const DateTimeOffset& other) const
{
    if (*this < other) {
        return -1;
    }
    return other < *this ? 1 : 0;
}

int DateTimeOffset::Compare(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return a.CompareTo(b);
}

DateTimeOffset DateTimeOffset::Add(const TimeSpan& value) const
{
    return DateTimeOffset(clockTime_.Add(value), offset_);
}

DateTimeOffset DateTimeOffset::Subtract(const TimeSpan& value) const
{
    return DateTimeOffset(clockTime_.Subtract(value), offset_);
}

DateTimeOffset DateTimeOffset::AddTicks(long long value) const
{
    return DateTimeOffset(clockTime_.AddTicks(value), offset_);
}

DateTimeOffset DateTimeOffset::AddMonths(int months) const
{
    return DateTimeOffset(clockTime_.AddMonths(months), offset_);
}

DateTimeOffset DateTimeOffset::AddYears(int years) const
{
    return DateTimeOffset(clockTime_.AddYears(years), offset_);
}

DateTimeOffset DateTimeOffset::AddDays(double days) const
{
    return Add(TimeSpan::FromSeconds(86400.0 * days));
}

DateTimeOffset DateTimeOffset::AddHours(double hours) const
{
    return Add(TimeSpan::FromHours(hours));
}

DateTimeOffset DateTimeOffset::AddMinutes(double minutes) const
{
    return Add(TimeSpan::FromMinutes(minutes));
}

DateTimeOffset DateTimeOffset::AddSeconds(double seconds) const
{
    return Add(TimeSpan::FromSeconds(seconds));
}

DateTimeOffset DateTimeOffset::AddMilliseconds(double milliseconds) const
{
    return Add(TimeSpan::FromSeconds(milliseconds / 1000.0));
}

TimeSpan DateTimeOffset::Subtract(const DateTimeOffset& other) const
{
    return TimeSpan(getUtcTicksProperty() - other.getUtcTicksProperty());
}

DateTimeOffset DateTimeOffset::ToOffset(const TimeSpan& newOffset) const
{
    return DateTimeOffset(DateTime(getUtcTicksProperty()).Add(newOffset), newOffset);
}

DateTimeOffset DateTimeOffset::ToUniversalTime() const
{
    return DateTimeOffset(getUtcDateTimeProperty(), TimeSpan::Zero);
}

DateTimeOffset DateTimeOffset::ToLocalTime() const
{
    const long long utcTicks = getUtcTicksProperty();
    const TimeSpan offset = localOffsetAtInstant(utcTicks);
    const long long offsetTicks = offset.getTicksProperty();
    std::uint64_t localTicks = static_cast<std::uint64_t>(utcTicks) + static_cast<std::uint64_t>(offsetTicks);
    if (localTicks > static_cast<std::uint64_t>(DateTime::MaxTicks)) {
        localTicks = offsetTicks >= 0 ? static_cast<std::uint64_t>(DateTime::MaxTicks) : 0;
    }
    return DateTimeOffset(DateTime(static_cast<long long>(localTicks)), offset);
}

long long DateTimeOffset::ToUnixTimeSeconds() const
{
    return getUtcTicksProperty() / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

long long DateTimeOffset::ToUnixTimeMilliseconds() const
{
    return getUtcTicksProperty() / TimeSpan::TicksPerMillisecond - kUnixEpochMilliseconds;
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(long long seconds)
{
    checkUnixRange(seconds, kUnixEpochSeconds, 315537897599, "seconds");
    return DateTimeOffset(DateTime(seconds * TimeSpan::TicksPerSecond + DateTime::UnixEpochTicks), TimeSpan::Zero);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(long long milliseconds)
{
    checkUnixRange(milliseconds, kUnixEpochMilliseconds, 315537897599999, "milliseconds");
    return DateTimeOffset(
        DateTime(milliseconds * TimeSpan::TicksPerMillisecond + DateTime::UnixEpochTicks), TimeSpan::Zero);
}

}  // namespace System
