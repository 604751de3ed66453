#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/OverflowException.h"
#include "runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace System;

namespace {

const std::string tooLong = "TimeSpan overflowed because the duration is too long.";
const std::string notANumber = "TimeSpan does not accept floating point Not-a-Number values.";
constexpr long long maxTicks = std::numeric_limits<long long>::max();
constexpr long long minTicks = std::numeric_limits<long long>::min();
const double nan = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

template <typename E>
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.getMessageProperty();
    }
    return "(no exception)";
}

TEST(TimeSpan, StaticValuesAreReadyBeforeMain)
{
    EXPECT_EQ(TimeSpan::Zero.getTicksProperty(), 0);
    EXPECT_EQ(TimeSpan::MaxValue.getTicksProperty(), maxTicks);
    EXPECT_EQ(TimeSpan::MinValue.getTicksProperty(), minTicks);
}

struct ComponentCase {
    long long ticks;
    int days, hours, minutes, seconds, milliseconds, microseconds, nanoseconds;
};

TEST(TimeSpan, ComponentsTruncateTowardZero)
{
    const ComponentCase cases[] = {
        {-1, 0, 0, 0, 0, 0, 0, -100},
        {TimeSpan(1, 2, 3, 4, 5, 6).getTicksProperty() + 7, 1, 2, 3, 4, 5, 6, 700},
        {-TimeSpan(1, 2, 3, 4, 5, 6).getTicksProperty() - 7, -1, -2, -3, -4, -5, -6, -700},
        {maxTicks, 10675199, 2, 48, 5, 477, 580, 700},
        {minTicks, -10675199, -2, -48, -5, -477, -580, -800},
    };
    for (const ComponentCase& c : cases) {
        const TimeSpan t(c.ticks);
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(t.getDaysProperty(), c.days);
        EXPECT_EQ(t.getHoursProperty(), c.hours);
        EXPECT_EQ(t.getMinutesProperty(), c.minutes);
        EXPECT_EQ(t.getSecondsProperty(), c.seconds);
        EXPECT_EQ(t.getMillisecondsProperty(), c.milliseconds);
        EXPECT_EQ(t.getMicrosecondsProperty(), c.microseconds);
        EXPECT_EQ(t.getNanosecondsProperty(), c.nanoseconds);
    }
}

TEST(TimeSpan, TotalsDivideOnceAndMillisecondsClamp)
{
    const TimeSpan minusOneTick(-1);
    EXPECT_EQ(minusOneTick.getTotalMillisecondsProperty(), -0.0001);
    EXPECT_EQ(minusOneTick.GetHashCode(), 0);
    EXPECT_EQ(TimeSpan::MaxValue.getTotalMillisecondsProperty(), 922337203685477.0);
    EXPECT_EQ(TimeSpan::MinValue.getTotalMillisecondsProperty(), -922337203685477.0);

    const TimeSpan t(1, 12, 0, 0, 0, 0);
    EXPECT_EQ(t.getTotalDaysProperty(), 1.5);
    EXPECT_EQ(t.getTotalHoursProperty(), 36.0);
    EXPECT_EQ(t.getTotalMinutesProperty(), 2160.0);
    EXPECT_EQ(t.getTotalSecondsProperty(), 129600.0);
    EXPECT_EQ(TimeSpan(3).getTotalMicrosecondsProperty(), 0.3);
    EXPECT_EQ(TimeSpan(3).getTotalNanosecondsProperty(), 300.0);
}

TEST(TimeSpan, ComponentConstructorsAcceptExactlyTheRepresentableTotals)
{
    // 922337203685 s = 256204778 h 48 min 5 s; 922337203685477580 us is the largest ten-fold in range.
    EXPECT_EQ(TimeSpan(256204778, 48, 5).getTicksProperty(), 9223372036850000000);
    EXPECT_EQ(TimeSpan(-256204778, -48, -5).getTicksProperty(), -9223372036850000000);
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477, 580).getTicksProperty(), 9223372036854775800);
    EXPECT_EQ(TimeSpan(-10675199, -2, -48, -5, -477, -580).getTicksProperty(), -9223372036854775800);
    // Components need not be normalised: a surplus millisecond offset by negative microseconds.
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 479, -1420).getTicksProperty(), 9223372036854775800);
    EXPECT_EQ(TimeSpan::TimeToTicks(0, 0, 0, 0, 1, 0), 1000);
    EXPECT_EQ(TimeSpan::TimeToTicks(1, 2, 3), 37230000000);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5, 6).getTicksProperty(), 937840050060);
}

TEST(TimeSpan, ComponentTotalsOutOfRangeThrowWithoutParameterName)
{
    const std::function<void()> cases[] = {
        [] { TimeSpan(256204778, 48, 6); },
        [] { TimeSpan(-256204778, -48, -6); },
        [] { TimeSpan::TimeToTicks(256204778, 48, 6); },
        [] { TimeSpan(10675199, 2, 48, 5, 477, 581); },
        [] { TimeSpan(-10675199, -2, -48, -5, -477, -581); },
        [] { TimeSpan::TimeToTicks(10675199, 2, 48, 5, 477, 581); },
        // Totals beyond 64 bits must not wrap back into range.
        [] { TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0, 0, 0); },
        [] { TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0, 0, std::numeric_limits<int>::min()); },
        [] { TimeSpan(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0, 0, 0); },
    };
    for (const auto& action : cases) {
        try {
            action();
            ADD_FAILURE() << "expected a throw";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getMessageProperty(), tooLong);
            EXPECT_EQ(e.getParamNameProperty(), "");
        }
    }
}

struct ScaledCase {
    const char* name;
    std::function<TimeSpan()> make;
    long long ticks;
};

TEST(TimeSpan, ConversionsFromDoubleTruncate)
{
    const ScaledCase cases[] = {
        {"FromSeconds(1.23456789)", [] { return TimeSpan::FromSeconds(1.23456789); }, 12345678},
        {"FromSeconds(-1.23456789)", [] { return TimeSpan::FromSeconds(-1.23456789); }, -12345678},
        {"FromDays(1.5)", [] { return TimeSpan::FromDays(1.5); }, 1296000000000},
        {"FromHours(2)", [] { return TimeSpan::FromHours(2); }, 72000000000},
        {"FromMinutes(0.5)", [] { return TimeSpan::FromMinutes(0.5); }, 300000000},
        {"FromMilliseconds(0.99999)", [] { return TimeSpan::FromMilliseconds(0.99999); }, 9999},
        {"FromMicroseconds(0.25)", [] { return TimeSpan::FromMicroseconds(0.25); }, 2},
        {"Interval(3, 7)", [] { return TimeSpan::Interval(3, 7); }, 21},
        {"IntervalFromDoubleTicks(-2.9)", [] { return TimeSpan::IntervalFromDoubleTicks(-2.9); }, -2},
        {"IntervalFromDoubleTicks(-2^63)", [] { return TimeSpan::IntervalFromDoubleTicks(-9223372036854775808.0); },
            minTicks},
        {"FromMilliseconds to 2^63", [] { return TimeSpan::FromMilliseconds(922337203685477.6); }, maxTicks},
    };
    for (const ScaledCase& c : cases) {
        EXPECT_EQ(c.make().getTicksProperty(), c.ticks) << c.name;
    }
}

TEST(TimeSpan, ConversionsFromDoubleReportNaNAndOverflow)
{
    struct Failure {
        const char* name;
        std::function<void()> action;
        bool argument;  // else overflow
    };
    const Failure cases[] = {
        {"FromHours(NaN)", [] { TimeSpan::FromHours(nan); }, true},
        {"Interval(NaN, 1)", [] { TimeSpan::Interval(nan, 1); }, true},
        {"FromDays(2e7)", [] { TimeSpan::FromDays(2e7); }, false},
        {"FromSeconds(-inf)", [] { TimeSpan::FromSeconds(-infinity); }, false},
        {"Interval(1, NaN)", [] { TimeSpan::Interval(1, nan); }, false},
        {"Interval(0, inf)", [] { TimeSpan::Interval(0, infinity); }, false},
        {"IntervalFromDoubleTicks(NaN)", [] { TimeSpan::IntervalFromDoubleTicks(nan); }, false},
        {"IntervalFromDoubleTicks(-2^63 - 2048)",
            [] { TimeSpan::IntervalFromDoubleTicks(-9223372036854777856.0); }, false},
    };
    for (const Failure& c : cases) {
        if (c.argument) {
            try {
                c.action();
                ADD_FAILURE() << c.name << ": expected a throw";
            } catch (const ArgumentException& e) {
                EXPECT_EQ(e.getMessageProperty(), notANumber) << c.name;
                EXPECT_EQ(e.getParamNameProperty(), "") << c.name;
            }
        } else {
            EXPECT_EQ(messageOf<OverflowException>(c.action), tooLong) << c.name;
        }
    }
}

TEST(TimeSpan, MultiplyAndDivideRoundHalvesAwayFromZero)
{
    EXPECT_EQ(TimeSpan(3).Multiply(0.5).getTicksProperty(), 2);
    EXPECT_EQ(TimeSpan(-3).Multiply(0.5).getTicksProperty(), -2);
    EXPECT_EQ((0.5 * TimeSpan(5)).getTicksProperty(), 3);
    EXPECT_EQ((TimeSpan(7) * 1.0).getTicksProperty(), 7);
    EXPECT_EQ(TimeSpan(5).Divide(2.0).getTicksProperty(), 3);
    EXPECT_EQ((TimeSpan(-5) / 2.0).getTicksProperty(), -3);
    EXPECT_EQ((TimeSpan(10) / 4.0).getTicksProperty(), 3);
    EXPECT_EQ(TimeSpan(maxTicks).Multiply(1.0).getTicksProperty(), maxTicks);
    EXPECT_EQ(TimeSpan(minTicks).Divide(1.0).getTicksProperty(), minTicks);
}

TEST(TimeSpan, MultiplyAndDivideReportNaNWithParameterNameAndOverflow)
{
    try {
        TimeSpan(1).Multiply(nan);
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "factor");
        EXPECT_EQ(e.getMessageProperty(), ArgumentException::AppendParamNameSuffix(notANumber, "factor"));
    }
    try {
        TimeSpan(1) / nan;
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getParamNameProperty(), "divisor");
    }
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan(1).Divide(0.0); }), tooLong);
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan(0).Divide(0.0); }), tooLong);
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan(0).Multiply(infinity); }), tooLong);
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan(maxTicks).Multiply(2.0); }), tooLong);
    // -MinValue as a double is exactly 2^63, which saturates instead of throwing.
    EXPECT_EQ(TimeSpan(minTicks).Multiply(-1.0).getTicksProperty(), maxTicks);
}

TEST(TimeSpan, DividingByADurationFollowsIeee)
{
    EXPECT_EQ(TimeSpan(1) / TimeSpan(0), infinity);
    EXPECT_EQ(TimeSpan(-1).Divide(TimeSpan(0)), -infinity);
    EXPECT_TRUE(std::isnan(TimeSpan(0) / TimeSpan(0)));
    EXPECT_EQ(TimeSpan(3) / TimeSpan(4), 0.75);
}

TEST(TimeSpan, SumsAndDifferencesThrowOnlyOnTrueOverflow)
{
    const TimeSpan one(1);
    EXPECT_EQ((TimeSpan::MaxValue + TimeSpan::MinValue).getTicksProperty(), -1);
    EXPECT_EQ((TimeSpan::MinValue - TimeSpan(-1)).getTicksProperty(), minTicks + 1);
    EXPECT_EQ(TimeSpan(-1).Subtract(TimeSpan::MaxValue).getTicksProperty(), minTicks);
    EXPECT_EQ(TimeSpan(0).Subtract(TimeSpan(-maxTicks)).getTicksProperty(), maxTicks);
    EXPECT_EQ(TimeSpan(maxTicks - 1).Add(one).getTicksProperty(), maxTicks);

    const std::function<void()> overflows[] = {
        [&] { TimeSpan::MaxValue + one; },
        [&] { TimeSpan::MinValue - one; },
        [&] { TimeSpan::MinValue.Add(TimeSpan(-1)); },
        [&] { TimeSpan(0).Subtract(TimeSpan::MinValue); },
        [&] { TimeSpan::MaxValue.Subtract(TimeSpan(-1)); },
    };
    for (const auto& action : overflows) {
        EXPECT_EQ(messageOf<OverflowException>(action), tooLong);
    }
}

TEST(TimeSpan, CompoundAssignmentLeavesTheOperandOnOverflow)
{
    TimeSpan t(maxTicks);
    EXPECT_THROW(t += TimeSpan(1), OverflowException);
    EXPECT_EQ(t.getTicksProperty(), maxTicks);
    TimeSpan u(minTicks);
    EXPECT_THROW(u -= TimeSpan(1), OverflowException);
    EXPECT_EQ(u.getTicksProperty(), minTicks);
    TimeSpan v(5);
    v += TimeSpan(2);
    v -= TimeSpan(10);
    EXPECT_EQ(v.getTicksProperty(), -3);
}

TEST(TimeSpan, NegationAndDurationRefuseMinValue)
{
    EXPECT_EQ(TimeSpan::MaxValue.Negate().getTicksProperty(), -maxTicks);
    EXPECT_EQ((-TimeSpan(5)).getTicksProperty(), -5);
    EXPECT_EQ(TimeSpan(-5).Duration().getTicksProperty(), 5);
    EXPECT_EQ(TimeSpan::MaxValue.Duration().getTicksProperty(), maxTicks);
    const std::string negating = "Negating the minimum value of a twos complement number is invalid.";
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan::MinValue.Negate(); }), negating);
    EXPECT_EQ(messageOf<OverflowException>([] { -TimeSpan::MinValue; }), negating);
    EXPECT_EQ(messageOf<OverflowException>([] { TimeSpan::MinValue.Duration(); }),
        "The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue "
        "exceeds the value of TimeSpan.MaxValue.");
}

TEST(TimeSpan, ComparisonAndHashUseTheSignedTicks)
{
    EXPECT_EQ(TimeSpan(5).CompareTo(TimeSpan(3)), 1);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan(3), TimeSpan(5)), -1);
    EXPECT_EQ(TimeSpan::Compare(TimeSpan::MinValue, TimeSpan::MaxValue), -1);
    EXPECT_EQ(TimeSpan(4).CompareTo(TimeSpan(4)), 0);
    const IComparable<TimeSpan>& comparable = TimeSpan(-1);
    EXPECT_EQ(comparable.CompareTo(TimeSpan(0)), -1);
    const IEquatable<TimeSpan>& equatable = TimeSpan(7);
    EXPECT_TRUE(equatable.Equals(TimeSpan(7)));
    EXPECT_TRUE(TimeSpan::Equals(TimeSpan(2), TimeSpan(2)));
    EXPECT_TRUE(TimeSpan(-1) < TimeSpan(0));
    EXPECT_TRUE(TimeSpan(2) >= TimeSpan(2));
    EXPECT_TRUE(TimeSpan(2) != TimeSpan(3));

    EXPECT_EQ(TimeSpan(0x0000000100000002).GetHashCode(), 3);
    EXPECT_EQ(TimeSpan(maxTicks).GetHashCode(), static_cast<int>(0x80000000));
    EXPECT_EQ(TimeSpan(minTicks).GetHashCode(), static_cast<int>(0x80000000));
}

// The counters are process-wide: each test resets them first.
class TimeSpanCounters : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeSpan::resetCopyCount();
        TimeSpan::resetMoveCount();
    }
};

TEST_F(TimeSpanCounters, CountCopiesAndMovesButNotCopyAssignment)
{
    const TimeSpan a(5);
    TimeSpan b(a);
    EXPECT_EQ(TimeSpan::getCopyCount(), 1);
    b = a;
    EXPECT_EQ(TimeSpan::getCopyCount(), 1);
    TimeSpan c(std::move(b));
    EXPECT_EQ(TimeSpan::getMoveCount(), 1);
    c = TimeSpan(9);
    EXPECT_EQ(TimeSpan::getMoveCount(), 2);
    TimeSpan& self = c;
    c = std::move(self);
    EXPECT_EQ(TimeSpan::getMoveCount(), 2);
    EXPECT_EQ(c.getTicksProperty(), 9);
}

TEST_F(TimeSpanCounters, CountTheOperationsThatCopyOrStore)
{
    TimeSpan t(1);
    const TimeSpan copy = +t;
    EXPECT_EQ(TimeSpan::getCopyCount(), 1);
    t += TimeSpan(1);
    t -= TimeSpan(1);
    EXPECT_EQ(TimeSpan::getMoveCount(), 2);

    const TimeSpan sum = t + copy;
    const TimeSpan negated = -sum;
    const TimeSpan fromTicks = TimeSpan::FromTicks(4);
    const TimeSpan seconds = TimeSpan::FromSeconds(1);
    const TimeSpan scaled = seconds * 2.0;
    EXPECT_EQ(TimeSpan::getCopyCount(), 1);
    EXPECT_EQ(TimeSpan::getMoveCount(), 2);
    EXPECT_EQ(negated.getTicksProperty() + fromTicks.getTicksProperty() + scaled.getTicksProperty(), 20000002);

    const TimeSpan saturated = TimeSpan::FromMilliseconds(922337203685477.6);
    const TimeSpan saturatedProduct = TimeSpan(1LL << 62).Multiply(2.0);
    EXPECT_EQ(saturated, TimeSpan::MaxValue);
    EXPECT_EQ(saturatedProduct, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::getCopyCount(), 3);
}

TEST_F(TimeSpanCounters, AFailingOperationChangesNoCounter)
{
    TimeSpan t(maxTicks);
    EXPECT_THROW(t += TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(2e7), OverflowException);
    EXPECT_EQ(TimeSpan::getCopyCount(), 0);
    EXPECT_EQ(TimeSpan::getMoveCount(), 0);
}

}  // namespace
