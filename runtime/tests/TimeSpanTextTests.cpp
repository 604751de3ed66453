#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/FormatException.h"
#include "runtime/OverflowException.h"
#include "runtime/TimeSpan.h"
#include "runtime/tests/AppContextSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace System;
using Globalization::TimeSpanStyles;

namespace {

constexpr long long maxTimeSpanTicks = std::numeric_limits<long long>::max();
constexpr long long minTimeSpanTicks = std::numeric_limits<long long>::min();

// days.hours:minutes:seconds plus ticks, all of one sign.
long long ticksOf(long long days, long long hours, long long minutes, long long seconds, long long ticks = 0)
{
    return days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute
        + seconds * TimeSpan::TicksPerSecond + ticks;
}

struct TimeSpanTextCase {
    long long ticks;
    const char* format;  // null for the default text
    const char* text;
};

class TimeSpanToString : public ::testing::TestWithParam<TimeSpanTextCase> {};

TEST_P(TimeSpanToString, WritesTheExpectedText)
{
    const TimeSpanTextCase& c = GetParam();
    const TimeSpan t(c.ticks);
    EXPECT_EQ(c.format == nullptr ? t.ToString() : t.ToString(c.format), c.text);
}

INSTANTIATE_TEST_SUITE_P(Default, TimeSpanToString,
    ::testing::Values(TimeSpanTextCase{0, nullptr, "0:00:00.0000000"},
        TimeSpanTextCase{ticksOf(1, 2, 3, 4, 5000000), nullptr, "1.02:03:04.5000000"},
        TimeSpanTextCase{minTimeSpanTicks, nullptr, "-10675199.02:48:05.4775808"},
        TimeSpanTextCase{maxTimeSpanTicks, nullptr, "10675199.02:48:05.4775807"},
        TimeSpanTextCase{-15000000, nullptr, "-0:00:01.5000000"},
        TimeSpanTextCase{ticksOf(0, 23, 59, 59, 9999999), nullptr, "23:59:59.9999999"}));

INSTANTIATE_TEST_SUITE_P(General, TimeSpanToString,
    ::testing::Values(TimeSpanTextCase{0, "g", "0:00:00"},
        TimeSpanTextCase{ticksOf(1, 2, 3, 4, 5000000), "g", "1:2:03:04.5"},
        TimeSpanTextCase{-1, "g", "-0:00:00.0000001"},
        TimeSpanTextCase{ticksOf(0, 12, 0, 0, 1200), "g", "12:00:00.00012"},
        TimeSpanTextCase{minTimeSpanTicks, "g", "-10675199:2:48:05.4775808"},
        TimeSpanTextCase{0, "G", "0:00:00:00.0000000"},
        TimeSpanTextCase{ticksOf(1, 2, 3, 4, 5000000), "G", "1:02:03:04.5000000"},
        TimeSpanTextCase{-ticksOf(0, 2, 0, 0), "G", "-0:02:00:00.0000000"}));

INSTANTIATE_TEST_SUITE_P(Custom, TimeSpanToString,
    ::testing::Values(TimeSpanTextCase{ticksOf(0, 1, 2, 3), "c", "c"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 3), "T", "T"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 3), "hh:mm:ss", "01:02:03"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 3), "hhhh mmm sss", "01 02 03"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 3), "h m s", "1 2 3"},
        TimeSpanTextCase{-ticksOf(0, 1, 2, 0), "h:mm", "-1:02"},
        TimeSpanTextCase{1234567, "ff", "12"},
        TimeSpanTextCase{1234567, "fffffffff", "1234567"},
        TimeSpanTextCase{1200000, "f FF", "1 FF"},
        TimeSpanTextCase{ticksOf(5, 0, 0, 0), "dddd", "0005"},
        TimeSpanTextCase{ticksOf(5, 0, 0, 0), "'day' d", "day 5"},
        TimeSpanTextCase{ticksOf(12345, 0, 0, 0), "dd", "12345"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 0), "h\\:mm", "1\\:02"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 0), "'h:mm", "h:mm"},
        TimeSpanTextCase{ticksOf(0, 1, 2, 0), "\"%x.\"", "\"%x.\""},
        TimeSpanTextCase{ticksOf(0, 1, 2, 0), "''h", "1"},
        TimeSpanTextCase{0, "", ""},
        TimeSpanTextCase{-1, "", "-"}));

struct TimeSpanLenientCase {
    std::string text;
    int code;
    long long ticks;  // when code is 0
};

class TimeSpanLenientParse : public ::testing::TestWithParam<TimeSpanLenientCase> {};

TEST_P(TimeSpanLenientParse, GivesTheExpectedCodeAndLeavesTheResultOnFailure)
{
    const TimeSpanLenientCase& c = GetParam();
    TimeSpan result(77);
    EXPECT_EQ(parseTimeSpanCore(c.text, result), c.code);
    EXPECT_EQ(result.getTicksProperty(), c.code == 0 ? c.ticks : 77);
    TimeSpan viaTry(77);
    EXPECT_EQ(TimeSpan::TryParse(c.text, viaTry), c.code == 0);
    EXPECT_EQ(viaTry.getTicksProperty(), c.code == 0 ? c.ticks : 77);
}

INSTANTIATE_TEST_SUITE_P(Texts, TimeSpanLenientParse,
    ::testing::Values(TimeSpanLenientCase{" \t1:2:3\n ", 0, ticksOf(0, 1, 2, 3)},
        TimeSpanLenientCase{"1.2:3:4", 0, ticksOf(1, 2, 3, 4)},
        TimeSpanLenientCase{"1:2:3.", 0, ticksOf(0, 1, 2, 3)},
        TimeSpanLenientCase{"0:0:0.5", 0, 5000000},
        TimeSpanLenientCase{"0:0:0.0000001", 0, 1},
        TimeSpanLenientCase{"10675199.02:48:05.4775807", 0, maxTimeSpanTicks},
        TimeSpanLenientCase{"-10675199.02:48:05.4775808", 0, minTimeSpanTicks},
        TimeSpanLenientCase{"-1:2:3", 0, -ticksOf(0, 1, 2, 3)},
        TimeSpanLenientCase{"- 1:2:3", 0, -ticksOf(0, 1, 2, 3)},
        TimeSpanLenientCase{"1:2:3xyz", 1, 0},
        TimeSpanLenientCase{"", 1, 0},
        TimeSpanLenientCase{"   ", 1, 0},
        TimeSpanLenientCase{"-", 1, 0},
        TimeSpanLenientCase{"5", 1, 0},
        TimeSpanLenientCase{"1:2", 1, 0},
        TimeSpanLenientCase{"24:00:00", 1, 0},
        TimeSpanLenientCase{"1:60:00", 1, 0},
        TimeSpanLenientCase{"1:00:60", 1, 0},
        TimeSpanLenientCase{"-1.1:2:3", 0, -ticksOf(1, 1, 2, 3)},
        TimeSpanLenientCase{"--1:2:3", 1, 0},
        TimeSpanLenientCase{"1:2:+3", 1, 0},
        TimeSpanLenientCase{"1:2: 3", 1, 0},
        TimeSpanLenientCase{"1 :2:3", 1, 0},
        TimeSpanLenientCase{"1:2:3.12345678", 1, 0},
        TimeSpanLenientCase{"1:2:3.1a", 1, 0},
        TimeSpanLenientCase{"1:2:3:4", 1, 0},
        TimeSpanLenientCase{"1.-2:3:4", 1, 0},
        TimeSpanLenientCase{"0000000000000000001:0:0", 2, 0},
        TimeSpanLenientCase{"x1234567890123456789", 2, 0},
        TimeSpanLenientCase{"10675199.02:48:05.4775808", 2, 0},
        TimeSpanLenientCase{"10675200.00:00:00", 2, 0},
        TimeSpanLenientCase{"10675200.24:00:00", 1, 0},
        TimeSpanLenientCase{std::string("1:2:3\0" "4", 7), 1, 0}));

TEST(TimeSpanParse, ThrowsWithTheTextAsPassedIn)
{
    EXPECT_EQ(TimeSpan::Parse(" 1:02:03 ").getTicksProperty(), ticksOf(0, 1, 2, 3));
    try {
        TimeSpan::Parse("24:00:00");
        FAIL() << "expected a throw";
    } catch (const FormatException& e) {
        EXPECT_EQ(e.getMessageProperty(), "String was not recognized as a valid TimeSpan: 24:00:00");
    }
    try {
        TimeSpan::Parse(" 10675200.0:0:0");
        FAIL() << "expected a throw";
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.getMessageProperty(),
            "The TimeSpan string ' 10675200.0:0:0' could not be parsed because at least one of the numeric "
            "components is out of range or contains too many digits.");
    }
}

TEST(TimeSpanParse, EveryStandardTextReadsBack)
{
    const long long samples[] = {0, 1, -1, maxTimeSpanTicks, minTimeSpanTicks, ticksOf(3, 4, 5, 6, 70), -ticksOf(0, 23, 59, 59)};
    for (const long long ticks : samples) {
        EXPECT_EQ(TimeSpan::Parse(TimeSpan(ticks).ToString()).getTicksProperty(), ticks) << ticks;
    }
}

struct TimeSpanExactCase {
    const char* text;
    const char* format;
    TimeSpanStyles styles;
    bool matches;
    long long ticks;
};

class TimeSpanExactParse : public ::testing::TestWithParam<TimeSpanExactCase> {};

TEST_P(TimeSpanExactParse, MatchesOrLeavesZero)
{
    const TimeSpanExactCase& c = GetParam();
    TimeSpan result(77);
    EXPECT_EQ(TimeSpan::TryParseExact(c.text, c.format, nullptr, c.styles, result), c.matches);
    EXPECT_EQ(result.getTicksProperty(), c.matches ? c.ticks : 0);
    if (c.matches) {
        EXPECT_EQ(TimeSpan::ParseExact(c.text, c.format, nullptr, c.styles).getTicksProperty(), c.ticks);
    } else {
        EXPECT_THROW(TimeSpan::ParseExact(c.text, c.format, nullptr, c.styles), FormatException);
    }
}

constexpr TimeSpanStyles noTimeSpanStyles = TimeSpanStyles::None;
constexpr TimeSpanStyles negative = TimeSpanStyles::Negative;

INSTANTIATE_TEST_SUITE_P(Formats, TimeSpanExactParse,
    ::testing::Values(TimeSpanExactCase{"01:02", "hh\\:mm", noTimeSpanStyles, true, ticksOf(0, 1, 2, 0)},
        TimeSpanExactCase{"1:02", "hh\\:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"01:02", "hh:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"01:0", "hh\\:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"01:", "hh\\:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"12:00", "h\\:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"5", "%d", noTimeSpanStyles, true, ticksOf(5, 0, 0, 0)},
        TimeSpanExactCase{"1234567", "%d", noTimeSpanStyles, true, ticksOf(1234567, 0, 0, 0)},
        TimeSpanExactCase{"123456789", "%d", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"123", "ddd", noTimeSpanStyles, true, ticksOf(123, 0, 0, 0)},
        TimeSpanExactCase{"12", "ddd", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"5", "ddddddddd", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"12.5", "ss\\.F", noTimeSpanStyles, true, 125000000},
        TimeSpanExactCase{"12.5", "ss\\.FFF", noTimeSpanStyles, true, 125000000},
        TimeSpanExactCase{"12.", "ss\\.FFF", noTimeSpanStyles, true, 120000000},
        TimeSpanExactCase{"12.5", "ss\\.ff", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"12.1234567", "ss\\.fffffff", noTimeSpanStyles, true, 121234567},
        TimeSpanExactCase{"12.1", "ss\\.ffffffff", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"00:00:01", "c", negative, true, TimeSpan::TicksPerSecond},
        TimeSpanExactCase{"1.00:00:01", "T", noTimeSpanStyles, true, ticksOf(1, 0, 0, 1)},
        TimeSpanExactCase{"1:00:01", "g", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"x", "x", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1:00", "h\\:mm", negative, true, -TimeSpan::TicksPerHour},
        TimeSpanExactCase{"-1:00", "h\\:mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"-1:00", "'-'h\\:mm", noTimeSpanStyles, true, TimeSpan::TicksPerHour},
        TimeSpanExactCase{"day 3", "'day '%d", noTimeSpanStyles, true, ticksOf(3, 0, 0, 0)},
        TimeSpanExactCase{"day 3", "\"day \"d", noTimeSpanStyles, true, ticksOf(3, 0, 0, 0)},
        TimeSpanExactCase{"day 3", "'day d", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1", "h\\", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1", "h%", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1", "%%h", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1 2", "h h", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"12", "hh", noTimeSpanStyles, true, ticksOf(0, 12, 0, 0)},
        TimeSpanExactCase{"1:2", "h\\:h", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1:2", "d\\:d", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1.2", "f\\.F", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"1:2", "h\\:m", noTimeSpanStyles, true, ticksOf(0, 1, 2, 0)},
        TimeSpanExactCase{"12x", "hh", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"24", "hh", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"60", "mm", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"60", "ss", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"10675200", "%d", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"10675199:23:59:59", "d\\:hh\\:mm\\:ss", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"10675199:02:48:05.4775807", "d\\:hh\\:mm\\:ss\\.fffffff", noTimeSpanStyles, true, maxTimeSpanTicks},
        TimeSpanExactCase{"10675199:02:48:05.4775808", "d\\:hh\\:mm\\:ss\\.fffffff", noTimeSpanStyles, false, 0},
        TimeSpanExactCase{"10675199:02:48:05.4775808", "d\\:hh\\:mm\\:ss\\.fffffff", negative, true, minTimeSpanTicks},
        TimeSpanExactCase{"10675199:02:48:05.4775809", "d\\:hh\\:mm\\:ss\\.fffffff", negative, false, 0}));

TEST(TimeSpanExactParse, UndefinedStylesThrowFromEveryForm)
{
    const auto bad = static_cast<TimeSpanStyles>(2);
    TimeSpan result;
    const std::vector<std::string> formats{"c"};
    const VraTest::ScopedAppContext appContext;
    AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", false);
    try {
        TimeSpan::TryParseExact("1:00:00", "c", nullptr, bad, result);
        FAIL() << "expected a throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getMessageProperty(), "An undefined TimeSpanStyles value is being used. (Parameter 'styles')");
        EXPECT_EQ(e.getParamNameProperty(), "styles");
    }
    EXPECT_THROW(TimeSpan::ParseExact("1:00:00", "c", nullptr, bad), ArgumentException);
    EXPECT_THROW(TimeSpan::ParseExact("1:00:00", formats, nullptr, bad), ArgumentException);
    EXPECT_THROW(TimeSpan::TryParseExact("1:00:00", formats, nullptr, bad, result), ArgumentException);
    EXPECT_THROW(TimeSpan::TryParseExact("", "", nullptr, static_cast<TimeSpanStyles>(-1), result), ArgumentException);
}

TEST(TimeSpanExactParse, ALenientOverflowStillReportsAFormatError)
{
    try {
        TimeSpan::ParseExact("10675200.00:00:00", "c", nullptr, TimeSpanStyles::None);
        FAIL() << "expected a throw";
    } catch (const FormatException& e) {
        EXPECT_EQ(e.getMessageProperty(), "String was not recognized as a valid TimeSpan: 10675200.00:00:00");
    }
}

TEST(TimeSpanExactParse, ListsTryEachFormatInOrder)
{
    const std::vector<std::string> formats{"hh\\:mm", "%s", "", "%h"};
    EXPECT_EQ(TimeSpan::ParseExact("01:02", formats, nullptr, TimeSpanStyles::None).getTicksProperty(),
        ticksOf(0, 1, 2, 0));
    EXPECT_EQ(TimeSpan::ParseExact("7", formats, nullptr, TimeSpanStyles::Negative).getTicksProperty(),
        -ticksOf(0, 0, 0, 7));

    const auto formatMessage = [](const std::vector<std::string>& list, const std::string& text) {
        try {
            TimeSpan::ParseExact(text, list, nullptr, TimeSpanStyles::None);
        } catch (const FormatException& e) {
            return e.getMessageProperty();
        }
        return std::string("(no exception)");
    };
    // The empty entry is reached before "%h" could match.
    EXPECT_EQ(formatMessage(formats, "12"), "No format specifiers were provided.");
    EXPECT_EQ(formatMessage({}, "1"), "No format specifiers were provided.");
    EXPECT_EQ(formatMessage(formats, ""), "String was not recognized as a valid TimeSpan: ");
    EXPECT_EQ(formatMessage({"hh", "mm"}, "1"), "String was not recognized as a valid TimeSpan: 1");

    TimeSpan result(77);
    EXPECT_TRUE(TimeSpan::TryParseExact("7", formats, nullptr, TimeSpanStyles::None, result));
    EXPECT_EQ(result.getTicksProperty(), ticksOf(0, 0, 0, 7));
    result = TimeSpan(77);
    EXPECT_FALSE(TimeSpan::TryParseExact("12", formats, nullptr, TimeSpanStyles::None, result));
    EXPECT_EQ(result.getTicksProperty(), 0);
    result = TimeSpan(77);
    EXPECT_FALSE(TimeSpan::TryParseExact("", formats, nullptr, TimeSpanStyles::None, result));
    EXPECT_EQ(result.getTicksProperty(), 0);
    EXPECT_FALSE(TimeSpan::TryParseExact("1", std::vector<std::string>{}, nullptr, TimeSpanStyles::None, result));
}

TEST(TimeSpanExactParse, ShortFormHasNoProviderAndNoStyles)
{
    TimeSpan result;
    EXPECT_TRUE(TimeSpan::TryParseExact("3:04", "h\\:mm", result));
    EXPECT_EQ(result.getTicksProperty(), ticksOf(0, 3, 4, 0));
}

// Successful parses move their result into place once; failures do not.
class TimeSpanParseCounters : public ::testing::Test {
protected:
    void SetUp() override { TimeSpan::resetMoveCount(); }
};

TEST_F(TimeSpanParseCounters, ParsersMoveAssignTheResult)
{
    TimeSpan result;
    EXPECT_EQ(parseTimeSpanCore("1:2:3", result), 0);
    EXPECT_EQ(TimeSpan::getMoveCount(), 1);
    EXPECT_EQ(parseTimeSpanCore("1:2", result), 1);
    EXPECT_EQ(TimeSpan::getMoveCount(), 1);

    TimeSpan::resetMoveCount();
    EXPECT_FALSE(TimeSpan::TryParseExact("x", "hh", result));
    EXPECT_EQ(TimeSpan::getMoveCount(), 1);
    EXPECT_TRUE(TimeSpan::TryParseExact("12", "hh", result));
    EXPECT_EQ(TimeSpan::getMoveCount(), 3);
}

}  // namespace
