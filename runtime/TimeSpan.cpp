#include "runtime/TimeSpan.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/OverflowException.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace System {

constinit const TimeSpan TimeSpan::Zero(0LL);
constinit const TimeSpan TimeSpan::MaxValue(std::numeric_limits<long long>::max());
constinit const TimeSpan TimeSpan::MinValue(std::numeric_limits<long long>::min());

std::atomic<int> TimeSpan::copy_count{0};
std::atomic<int> TimeSpan::move_count{0};

namespace {

constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* kNaN = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr double kTwoTo63 = 9223372036854775808.0;

// Whole seconds, and microseconds, whose tick counts fit in 64 bits.
constexpr long long kMaxSeconds = 922337203685;
constexpr long long kMaxMicroseconds = 922337203685477580;

[[noreturn]] void throwTooLong()
{
    throw OverflowException(kTooLong);
}

[[noreturn]] void throwComponentsTooLong()
{
    throw ArgumentOutOfRangeException(std::string(), std::string(kTooLong));
}

// A product already checked for NaN: truncated to ticks, 2^63 saturating to MaxValue.
TimeSpan ticksFromProduct(double product)
{
    if (product > kTwoTo63 || product < -kTwoTo63) {
        throwTooLong();
    }
    if (product == kTwoTo63) {
        return TimeSpan::MaxValue;
    }
    return TimeSpan(static_cast<long long>(product));
}

TimeSpan fromScaled(double value, double scale)
{
    if (std::isnan(value)) {
        throw ArgumentException(kNaN);
    }
    const double product = value * scale;
    if (std::isnan(product)) {
        throwTooLong();
    }
    return ticksFromProduct(product);
}

TimeSpan fromRounded(double value)
{
    const double rounded = std::round(value);
    if (std::isnan(rounded)) {
        throwTooLong();
    }
    return ticksFromProduct(rounded);
}

long long wrappingSum(long long a, long long b)
{
    return static_cast<long long>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

long long wrappingDifference(long long a, long long b)
{
    return static_cast<long long>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

long long checkedSum(long long a, long long b)
{
    const long long result = wrappingSum(a, b);
    if ((b > 0 && result < a) || (b < 0 && result > a)) {
        throwTooLong();
    }
    return result;
}

long long checkedDifference(long long a, long long b)
{
    const long long result = wrappingDifference(a, b);
    if ((a < 0) != (b < 0) && (result < 0) != (a < 0)) {
        throwTooLong();
    }
    return result;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(TimeToTicks(hours, minutes, seconds))
{
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds)
    : ticks_(TimeToTicks(days, hours, minutes, seconds, milliseconds, microseconds) * TicksPerMicrosecond)
{
}

TimeSpan::TimeSpan(const TimeSpan& other)
    : IEquatable<TimeSpan>(), IComparable<TimeSpan>(), ticks_(other.ticks_)
{
    copy_count.fetch_add(1);
}

TimeSpan::TimeSpan(TimeSpan&& other) noexcept
    : IEquatable<TimeSpan>(), IComparable<TimeSpan>(), ticks_(other.ticks_)
{
    move_count.fetch_add(1);
}

TimeSpan& TimeSpan::operator=(const TimeSpan& other)
{
    ticks_ = other.ticks_;
    return *this;
}

TimeSpan& TimeSpan::operator=(TimeSpan&& other) noexcept
{
    if (this != &other) {
        ticks_ = other.ticks_;
        move_count.fetch_add(1);
    }
    return *this;
}

long long TimeSpan::TimeToTicks(int hours, int minutes, int seconds)
{
    const long long total = static_cast<long long>(hours) * 3600 + static_cast<long long>(minutes) * 60 + seconds;
    if (total > kMaxSeconds || total < -kMaxSeconds) {
        throwComponentsTooLong();
    }
    return total * TicksPerSecond;
}

long long TimeSpan::TimeToTicks(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds)
{
    // Whole seconds and milliseconds always fit in 64 bits; only the last scaling
    // can leave the range, so a millisecond total far out of range is refused first.
    const long long totalSeconds = static_cast<long long>(days) * 86400 + static_cast<long long>(hours) * 3600
        + static_cast<long long>(minutes) * 60 + seconds;
    const long long totalMilliseconds = totalSeconds * 1000 + milliseconds;
    constexpr long long millisecondBound = kMaxMicroseconds / 1000 + 3000000;
    if (totalMilliseconds > millisecondBound || totalMilliseconds < -millisecondBound) {
        throwComponentsTooLong();
    }
    const long long total = totalMilliseconds * 1000 + microseconds;
    if (total > kMaxMicroseconds || total < -kMaxMicroseconds) {
        throwComponentsTooLong();
    }
    return total;
}

TimeSpan TimeSpan::FromTicks(long long ticks)
{
    return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromDays(double value)
{
    return fromScaled(value, 864000000000.0);
}

TimeSpan TimeSpan::FromHours(double value)
{
    return fromScaled(value, 36000000000.0);
}

TimeSpan TimeSpan::FromMinutes(double value)
{
    return fromScaled(value, 600000000.0);
}

TimeSpan TimeSpan::FromSeconds(double value)
{
    return fromScaled(value, 10000000.0);
}

TimeSpan TimeSpan::FromMilliseconds(double value)
{
    return fromScaled(value, 10000.0);
}

TimeSpan TimeSpan::FromMicroseconds(double value)
{
    return fromScaled(value, 10.0);
}

TimeSpan TimeSpan::Interval(double value, double scale)
{
    return fromScaled(value, scale);
}

TimeSpan TimeSpan::IntervalFromDoubleTicks(double ticks)
{
    if (std::isnan(ticks)) {
        throwTooLong();
    }
    return ticksFromProduct(ticks);
}

int TimeSpan::getDaysProperty() const
{
    return static_cast<int>(ticks_ / TicksPerDay);
}

int TimeSpan::getHoursProperty() const
{
    return static_cast<int>(ticks_ / TicksPerHour % 24);
}

int TimeSpan::getMinutesProperty() const
{
    return static_cast<int>(ticks_ / TicksPerMinute % 60);
}

int TimeSpan::getSecondsProperty() const
{
    return static_cast<int>(ticks_ / TicksPerSecond % 60);
}

int TimeSpan::getMillisecondsProperty() const
{
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
}

int TimeSpan::getMicrosecondsProperty() const
{
    return static_cast<int>(ticks_ / TicksPerMicrosecond % 1000);
}

int TimeSpan::getNanosecondsProperty() const
{
    return static_cast<int>(ticks_ % TicksPerMicrosecond) * 100;
}

double TimeSpan::getTotalDaysProperty() const
{
    return static_cast<double>(ticks_) / 864000000000.0;
}

double TimeSpan::getTotalHoursProperty() const
{
    return static_cast<double>(ticks_) / 36000000000.0;
}

double TimeSpan::getTotalMinutesProperty() const
{
    return static_cast<double>(ticks_) / 600000000.0;
}

double TimeSpan::getTotalSecondsProperty() const
{
    return static_cast<double>(ticks_) / 10000000.0;
}

double TimeSpan::getTotalMillisecondsProperty() const
{
    constexpr double limit = 922337203685477.0;
    const double total = static_cast<double>(ticks_) / 10000.0;
    if (total > limit) {
        return limit;
    }
    if (total < -limit) {
        return -limit;
    }
    return total;
}

double TimeSpan::getTotalMicrosecondsProperty() const
{
    return static_cast<double>(ticks_) / 10.0;
}

double TimeSpan::getTotalNanosecondsProperty() const
{
    return static_cast<double>(ticks_) * 100.0;
}

TimeSpan TimeSpan::Add(const TimeSpan& other) const
{
    return TimeSpan(checkedSum(ticks_, other.ticks_));
}

TimeSpan TimeSpan::Subtract(const TimeSpan& other) const
{
    return TimeSpan(checkedDifference(ticks_, other.ticks_));
}

TimeSpan TimeSpan::Negate() const
{
    if (ticks_ == MinValue.ticks_) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const
{
    if (ticks_ == MinValue.ticks_) {
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value "
                                "of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Multiply(double factor) const
{
    if (std::isnan(factor)) {
        throw ArgumentException(kNaN, "factor");
    }
    return fromRounded(static_cast<double>(ticks_) * factor);
}

TimeSpan TimeSpan::Divide(double divisor) const
{
    if (std::isnan(divisor)) {
        throw ArgumentException(kNaN, "divisor");
    }
    return fromRounded(static_cast<double>(ticks_) / divisor);
}

double TimeSpan::Divide(const TimeSpan& other) const
{
    return static_cast<double>(ticks_) / static_cast<double>(other.ticks_);
}

TimeSpan TimeSpan::operator+(const TimeSpan& other) const
{
    return Add(other);
}

TimeSpan TimeSpan::operator-(const TimeSpan& other) const
{
    return Subtract(other);
}

TimeSpan& TimeSpan::operator+=(const TimeSpan& other)
{
    ticks_ = checkedSum(ticks_, other.ticks_);
    move_count.fetch_add(1);
    return *this;
}

TimeSpan& TimeSpan::operator-=(const TimeSpan& other)
{
    ticks_ = checkedDifference(ticks_, other.ticks_);
    move_count.fetch_add(1);
    return *this;
}

TimeSpan TimeSpan::operator-() const
{
    return Negate();
}

TimeSpan TimeSpan::operator+() const
{
    return *this;
}

TimeSpan TimeSpan::operator*(double factor) const
{
    return Multiply(factor);
}

TimeSpan TimeSpan::operator/(double divisor) const
{
    return Divide(divisor);
}

double TimeSpan::operator/(const TimeSpan& other) const
{
    return Divide(other);
}

TimeSpan operator*(double factor, const TimeSpan& timeSpan)
{
    return timeSpan.Multiply(factor);
}

bool TimeSpan::Equals(const TimeSpan& other) const
{
    return ticks_ == other.ticks_;
}

bool TimeSpan::Equals(const TimeSpan& a, const TimeSpan& b)
{
    return a.ticks_ == b.ticks_;
}

int TimeSpan::CompareTo(const TimeSpan& other) const
{
    return Compare(*this, other);
}

int TimeSpan::Compare(const TimeSpan& a, const TimeSpan& b)
{
    if (a.ticks_ > b.ticks_) {
        return 1;
    }
    return a.ticks_ < b.ticks_ ? -1 : 0;
}

int TimeSpan::GetHashCode() const
{
    const auto bits = static_cast<std::uint64_t>(ticks_);
    return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

int TimeSpan::getCopyCount()
{
    return copy_count.load();
}

int TimeSpan::getMoveCount()
{
    return move_count.load();
}

void TimeSpan::resetCopyCount()
{
    copy_count.store(0);
}

void TimeSpan::resetMoveCount()
{
    move_count.store(0);
}

}  // namespace System
