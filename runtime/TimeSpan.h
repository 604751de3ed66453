#pragma once

#include "runtime/IComparable.h"
#include "runtime/IEquatable.h"
#include "runtime/TimeSpanStyles.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace System {

class IFormatProvider;

// A signed count of 100-nanosecond ticks. Every 64-bit value is a valid
// duration. Copies and moves are counted process-wide.
class TimeSpan : public IEquatable<TimeSpan>, public IComparable<TimeSpan> {
public:
    static constexpr long long TicksPerMicrosecond = 10;
    static constexpr long long TicksPerMillisecond = 10000;
    static constexpr long long TicksPerSecond = 10000000;
    static constexpr long long TicksPerMinute = 600000000;
    static constexpr long long TicksPerHour = 36000000000;
    static constexpr long long TicksPerDay = 864000000000;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(long long ticks) : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds);
    TimeSpan(const TimeSpan& other);
    TimeSpan(TimeSpan&& other) noexcept;
    TimeSpan& operator=(const TimeSpan& other);
    TimeSpan& operator=(TimeSpan&& other) noexcept;
    constexpr ~TimeSpan() override = default;

    static long long TimeToTicks(int hours, int minutes, int seconds);
    // The total in microseconds; the six-component constructor stores ten times it.
    static long long TimeToTicks(int days, int hours, int minutes, int seconds, int milliseconds, int microseconds);

    static TimeSpan FromTicks(long long ticks);
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromMicroseconds(double value);
    static TimeSpan Interval(double value, double scale);
    static TimeSpan IntervalFromDoubleTicks(double ticks);

    long long getTicksProperty() const { return ticks_; }
    int getDaysProperty() const;
    int getHoursProperty() const;
    int getMinutesProperty() const;
    int getSecondsProperty() const;
    int getMillisecondsProperty() const;
    int getMicrosecondsProperty() const;
    int getNanosecondsProperty() const;

    double getTotalDaysProperty() const;
    double getTotalHoursProperty() const;
    double getTotalMinutesProperty() const;
    double getTotalSecondsProperty() const;
    double getTotalMillisecondsProperty() const;
    double getTotalMicrosecondsProperty() const;
    double getTotalNanosecondsProperty() const;

    TimeSpan Add(const TimeSpan& other) const;
    TimeSpan Subtract(const TimeSpan& other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(const TimeSpan& other) const;

    TimeSpan operator+(const TimeSpan& other) const;
    TimeSpan operator-(const TimeSpan& other) const;
    TimeSpan& operator+=(const TimeSpan& other);
    TimeSpan& operator-=(const TimeSpan& other);
    TimeSpan operator-() const;
    TimeSpan operator+() const;
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    double operator/(const TimeSpan& other) const;

    bool Equals(const TimeSpan& other) const override;
    static bool Equals(const TimeSpan& a, const TimeSpan& b);
    int CompareTo(const TimeSpan& other) const override;
    static int Compare(const TimeSpan& a, const TimeSpan& b);
    int GetHashCode() const;

    bool operator==(const TimeSpan& other) const { return ticks_ == other.ticks_; }
    bool operator!=(const TimeSpan& other) const { return ticks_ != other.ticks_; }
    bool operator<(const TimeSpan& other) const { return ticks_ < other.ticks_; }
    bool operator<=(const TimeSpan& other) const { return ticks_ <= other.ticks_; }
    bool operator>(const TimeSpan& other) const { return ticks_ > other.ticks_; }
    bool operator>=(const TimeSpan& other) const { return ticks_ >= other.ticks_; }

    // Text: "." and ":" and ASCII digits, never a culture.
    std::string ToString() const;
    std::string ToString(const std::string& format) const;

    static TimeSpan Parse(const std::string& text);
    static bool TryParse(const std::string& text, TimeSpan& result);
    // The provider is accepted and ignored; styles Negative negates the duration.
    static TimeSpan ParseExact(const std::string& text, const std::string& format, const IFormatProvider* provider,
        Globalization::TimeSpanStyles styles);
    static TimeSpan ParseExact(const std::string& text, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::TimeSpanStyles styles);
    static bool TryParseExact(const std::string& text, const std::string& format, const IFormatProvider* provider,
        Globalization::TimeSpanStyles styles, TimeSpan& result);
    static bool TryParseExact(const std::string& text, const std::string& format, TimeSpan& result);
    static bool TryParseExact(const std::string& text, const std::vector<std::string>& formats,
        const IFormatProvider* provider, Globalization::TimeSpanStyles styles, TimeSpan& result);

    static int getCopyCount();
    static int getMoveCount();
    static void resetCopyCount();
    static void resetMoveCount();

private:
    static std::atomic<int> copy_count;
    static std::atomic<int> move_count;

    long long ticks_ = 0;
};

TimeSpan operator*(double factor, const TimeSpan& timeSpan);

// The lenient parser behind Parse and TryParse: 0 success (result written),
// 1 format error, 2 overflow error (result untouched on failure).
int parseTimeSpanCore(const std::string& text, TimeSpan& result);

}  // namespace System
