#include "runtime/ArgumentNullException.h"
#include "runtime/DateTimeOffset.h"
#include "runtime/FormatException.h"
#include "runtime/TimeZone.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace System;
using System::Globalization::DateTimeStyles;
using DateTimeTestSupport::FixedOffsetZone;
using DateTimeTestSupport::ScopedTimeZone;
using DateTimeTestSupport::messageOf;
using DateTimeTestSupport::minutes;
using DateTimeTestSupport::ticksPerHour;
using DateTimeTestSupport::ticksPerMinute;

namespace {

// Clock, fraction and offset in one text.
std::string roundTrip(const DateTimeOffset& value)
{
    return value.ToString("o");
}

const DateTimeOffset kSample = DateTimeOffset(2020, 6, 15, 14, 30, 0, minutes(120)).AddTicks(1234567);

TEST(DateTimeOffsetToString, WritesTheClockFollowedByTheOffset)
{
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 14, 30, 0, minutes(-330)).ToString(), "2020-06-15 14:30:00-05:30");
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 14, 30, 0, TimeSpan::Zero).ToString(), "2020-06-15 14:30:00+00:00");
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 14, 30, 0, minutes(-840)).ToString(), "2020-06-15 14:30:00-14:00");
    EXPECT_EQ(kSample.ToString(), "2020-06-15 14:30:00+02:00");
}

struct DateTimeOffsetFormatCase {
    const char* format;
    const char* expected;
};

TEST(DateTimeOffsetToString, FormatsShowTheClockOrTheUtcReading)
{
    const DateTimeOffsetFormatCase cases[] = {
        {"", "2020-06-15 14:30:00+02:00"},
        {"o", "2020-06-15T14:30:00.1234567+02:00"},
        {"O", "2020-06-15T14:30:00.1234567+02:00"},
        {"u", "2020-06-15 12:30:00Z"},
        {"r", "Mon, 15 Jun 2020 12:30:00 GMT"},
        {"R", "Mon, 15 Jun 2020 12:30:00 GMT"},
        {"s", "2020-06-15T14:30:00"},
        {"d", "06/15/2020"},
        {"yyyy-MM-dd HH:mm zzz", "2020-06-15 14:30 +02:00"},
        {"%z", "+2"},
        {"zz", "+02"},
        {"%K", "+02:00"},
        {"HH:mm:ss.fff", "14:30:00.123"},
    };
    for (const DateTimeOffsetFormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(kSample.ToString(c.format), c.expected);
    }
    EXPECT_EQ(DateTimeOffset(2020, 6, 15, 14, 30, 0, minutes(-330)).ToString("%z"), "-5");
}

TEST(DateTimeOffsetToString, RefusesInvalidFormats)
{
    for (const char* format : {"U", "x", "K", "ffffffff", "'open"}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(messageOf<FormatException>([&] { kSample.ToString(format); }), "Format specifier was invalid.");
    }
}

struct DateTimeOffsetLenientCase {
    const char* text;
    const char* expected;  // null: refused
};

TEST(DateTimeOffsetTryParse, ReadsTheFixedGrammar)
{
    const DateTimeOffsetLenientCase cases[] = {
        {"2020-06-15T14:30:00+02:00", "2020-06-15T14:30:00.0000000+02:00"},
        {"  2020-6-5 1:2:3.5Z  ", "2020-06-05T01:02:03.5000000+00:00"},
        {"\t2020-06-15 14:30:00.1234567-05:30\r\n", "2020-06-15T14:30:00.1234567-05:30"},
        {"2020-06-15+0130", "2020-06-15T00:00:00.0000000+01:30"},
        {"2020-06-15T14:30:00-013", "2020-06-15T14:30:00.0000000-00:13"},
        {"2020-06-15T14:30:00+5", "2020-06-15T14:30:00.0000000+05:00"},
        {"2020-06-15T14:30:00+5:3", "2020-06-15T14:30:00.0000000+05:03"},
        {"2020-06-15T14:30:00+14:00", "2020-06-15T14:30:00.0000000+14:00"},
        {"2020-06-15z", "2020-06-15T00:00:00.0000000+00:00"},
        {"2020-06-15T14:30", nullptr},
        {"2020-06-15 14:30:00 +02:00", nullptr},
        {"2020-06-15T14:30:00.12345678", nullptr},
        {"2020-06-15T14:30:00.", nullptr},
        {"2020-06-15+14:01", nullptr},
        {"2020-06-15T14:30:00+02:60", nullptr},
        {"2020-06-15T14:30:00+0260", nullptr},
        {"2020-06-15T14:30:00+", nullptr},
        {"2020-06-15T14:30:00+02:", nullptr},
        {"2020-06-15T14:30:00+02000", nullptr},
        {"2020-06-15Zx", nullptr},
        {"2020-06-15T24:00:00Z", nullptr},
        {"2020-02-30", nullptr},
        {"20-06-15", nullptr},
        {"0001-01-01T00:00:00+01:00", nullptr},
        {"", nullptr},
        {"   ", nullptr},
    };
    for (const DateTimeOffsetLenientCase& c : cases) {
        SCOPED_TRACE(c.text);
        DateTimeOffset result(2001, 1, 1, 0, 0, 0, TimeSpan::Zero);
        const bool parsed = DateTimeOffset::TryParse(c.text, result);
        EXPECT_EQ(parsed, c.expected != nullptr);
        if (parsed) {
            EXPECT_EQ(roundTrip(result), c.expected);
        } else {
            EXPECT_TRUE(result.EqualsExact(DateTimeOffset::MinValue));
        }
    }
}

TEST(DateTimeOffsetTryParse, WithoutAnOffsetTakesTheSystemZonesOffsetAtThatDate)
{
    const ScopedTimeZone paris("Europe/Paris");
    DateTimeOffset result;
    ASSERT_TRUE(DateTimeOffset::TryParse("2020-06-15", result));
    EXPECT_EQ(result.ToString(), "2020-06-15 00:00:00+02:00");
    ASSERT_TRUE(DateTimeOffset::TryParse("2020-01-15 10:00:00", result));
    EXPECT_EQ(result.ToString(), "2020-01-15 10:00:00+01:00");
}

TEST(DateTimeOffsetParse, ThrowsWhereTryParseFails)
{
    EXPECT_EQ(DateTimeOffset::Parse("2020-06-15T14:30:00+02:00").ToString(), "2020-06-15 14:30:00+02:00");
    EXPECT_EQ(messageOf<FormatException>([] { DateTimeOffset::Parse("x"); }),
        "String was not recognized as a valid DateTimeOffset.");
}

struct DateTimeOffsetExactCase {
    const char* text;
    const char* format;
    DateTimeStyles styles;
    const char* expected;  // null: no match
};

TEST(DateTimeOffsetTryParseExact, MatchesPatternsAndChoosesTheOffset)
{
    const FixedOffsetZone plusThree(3 * ticksPerHour);
    const DateTimeOffsetExactCase cases[] = {
        {"2020-06-15T10:00:00.0000000Z", "o", DateTimeStyles::None, "2020-06-15T10:00:00.0000000+00:00"},
        {"2020-06-15T10:00:00.0000000+01:00", "O", DateTimeStyles::AdjustToUniversal,
            "2020-06-15T09:00:00.0000000+00:00"},
        {"2020-06-15 10:00:00Z", "u", DateTimeStyles::AssumeUniversal, "2020-06-15T10:00:00.0000000+00:00"},
        {"2020-06-15 10:00:00Z", "u", DateTimeStyles::None, "2020-06-15T10:00:00.0000000+03:00"},
        {"2020-06-15T10:00:00", "s", DateTimeStyles::AssumeLocal, "2020-06-15T10:00:00.0000000+03:00"},
        {"2020-06-15 10:00:00", "yyyy-MM-dd HH:mm:ss", DateTimeStyles::AdjustToUniversal,
            "2020-06-15T07:00:00.0000000+00:00"},
        {"Mon, 15 Jun 2020 10:00:00 GMT", "r", DateTimeStyles::AssumeUniversal,
            "2020-06-15T10:00:00.0000000+00:00"},
        {"Tue, 15 Jun 2020 10:00:00 GMT", "r", DateTimeStyles::AssumeUniversal, nullptr},
        {"2024-03-07 12:15 AM +01:00", "yyyy-MM-dd hh:mm tt zzz", DateTimeStyles::None,
            "2024-03-07T00:15:00.0000000+01:00"},
        {"2024-03-07 01:00 PM -05:30", "yyyy-MM-dd hh:mm tt zzz", DateTimeStyles::None,
            "2024-03-07T13:00:00.0000000-05:30"},
        {"2024-03-07 00:30 AM +01:00", "yyyy-MM-dd hh:mm tt zzz", DateTimeStyles::None, nullptr},
        {"2024-03-07 10:00:00+14:59", "yyyy-MM-dd HH:mm:sszzz", DateTimeStyles::None, nullptr},
        {"0001-01-01 00:30:00+01:00", "yyyy-MM-dd HH:mm:sszzz", DateTimeStyles::None, nullptr},
        {"  2024-03-07 10:00:00Z ", "u", DateTimeStyles::LeadingWhiteSpace | DateTimeStyles::TrailingWhiteSpace,
            "2024-03-07T10:00:00.0000000+03:00"},
        {"  2024-03-07 10:00:00Z", "u", DateTimeStyles::None, nullptr},
        {"2024-02-30 10:00:00Z", "u", DateTimeStyles::None, nullptr},
        {"2024-03", "yyyy-MM", DateTimeStyles::AssumeUniversal, nullptr},
        {"2024-03-07", "d", DateTimeStyles::AssumeUniversal, nullptr},
        {"2024-03-07", "", DateTimeStyles::AssumeUniversal, nullptr},
    };
    for (const DateTimeOffsetExactCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.format);
        DateTimeOffset result(2001, 1, 1, 0, 0, 0, TimeSpan::Zero);
        const bool parsed = DateTimeOffset::TryParseExact(c.text, c.format, nullptr, c.styles, result, &plusThree);
        EXPECT_EQ(parsed, c.expected != nullptr);
        if (parsed) {
            EXPECT_EQ(roundTrip(result), c.expected);
        } else {
            EXPECT_TRUE(result.EqualsExact(DateTimeOffset()));
        }
    }
}

TEST(DateTimeOffsetTryParseExact, AsksTheZoneAboutTheParsedClockTime)
{
    const ScopedTimeZone paris("Europe/Paris");
    DateTimeOffset result;
    ASSERT_TRUE(DateTimeOffset::TryParseExact(
        "2020-06-15 10:00:00Z", "u", nullptr, DateTimeStyles::None, result, TimeZone::CurrentTimeZone()));
    EXPECT_EQ(result.ToString(), "2020-06-15 10:00:00+02:00");

    FixedOffsetZone halfMinute(30 * TimeSpan::TicksPerSecond);
    EXPECT_FALSE(DateTimeOffset::TryParseExact(
        "2020-06-15 10:00:00Z", "u", nullptr, DateTimeStyles::None, result, &halfMinute));
    ASSERT_EQ(halfMinute.localQuestions.size(), 1U);
    EXPECT_EQ(halfMinute.localQuestions[0].ToString(), "2020-06-15 10:00:00");
    EXPECT_EQ(halfMinute.localQuestions[0].getKindProperty(), DateTimeKind::Unspecified);
}

TEST(DateTimeOffsetTryParseExact, ThrowsForAMissingZoneAndForInvalidStyles)
{
    const std::string noZone
        = "A local time zone is required because the format carries no offset token, so the offset defaults to "
          "local. Pass System::TimeZone::CurrentTimeZone(), use a format with `zzz` or `K`, or use "
          "DateTimeStyles::AssumeUniversal. (Parameter 'zone')";
    DateTimeOffset result;
    EXPECT_EQ(messageOf<ArgumentNullException>([&] {
        DateTimeOffset::TryParseExact("2020-06-15 10:00:00Z", "u", nullptr, DateTimeStyles::None, result, nullptr);
    }),
        noZone);
    EXPECT_EQ(messageOf<ArgumentNullException>([&] {
        DateTimeOffset::TryParseExact("2020-06-15 10:00:00Z", "u", result);
    }),
        noZone);
    EXPECT_EQ(messageOf<ArgumentNullException>([] { DateTimeOffset::ParseExact("2020-06-15 10:00:00Z", "u"); }),
        noZone);

    const std::string undefined
        = "An undefined or unsupported DateTimeStyles value is being used for DateTimeOffset. (Parameter 'styles')";
    const std::string both
        = "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together. (Parameter 'styles')";
    const std::pair<DateTimeStyles, std::string> refused[] = {
        {static_cast<DateTimeStyles>(8), undefined},
        {static_cast<DateTimeStyles>(0x100), undefined},
        {static_cast<DateTimeStyles>(-1), undefined},
        {DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal, both},
    };
    const std::vector<std::string> formats{"u"};
    for (const auto& [styles, message] : refused) {
        SCOPED_TRACE(message);
        // Even a text that could never match: the styles are checked first.
        EXPECT_EQ(messageOf<ArgumentException>([&] {
            DateTimeOffset::TryParseExact("", "u", nullptr, styles, result, nullptr);
        }),
            message);
        EXPECT_EQ(messageOf<ArgumentException>([&] {
            DateTimeOffset::TryParseExact("", formats, nullptr, styles, result, nullptr);
        }),
            message);
        EXPECT_EQ(messageOf<ArgumentException>([&] {
            DateTimeOffset::ParseExact("", formats, nullptr, styles, nullptr);
        }),
            message);
    }
}

TEST(DateTimeOffsetParseExact, TriesFormatsInOrderAndStopsAtAnEmptyOne)
{
    const DateTimeStyles utc = DateTimeStyles::AssumeUniversal;
    const std::vector<std::string> emptySecond{"yyyy-MM-dd", ""};
    const std::vector<std::string> emptyFirst{"", "yyyy-MM-dd"};
    EXPECT_EQ(DateTimeOffset::ParseExact("2020-06-15", emptySecond, nullptr, utc, nullptr).ToString(),
        "2020-06-15 00:00:00+00:00");
    EXPECT_EQ(messageOf<FormatException>([&] {
        DateTimeOffset::ParseExact("2020-06-15 10:00", emptySecond, nullptr, utc, nullptr);
    }),
        "No format specifiers were provided.");
    EXPECT_EQ(messageOf<FormatException>([] {
        DateTimeOffset::ParseExact("2020-06-15", std::vector<std::string>{}, nullptr, DateTimeStyles::None, nullptr);
    }),
        "No format specifiers were provided.");
    EXPECT_EQ(messageOf<FormatException>([&] {
        DateTimeOffset::ParseExact("", emptySecond, nullptr, utc, nullptr);
    }),
        "String was not recognized as a valid DateTimeOffset: ");
    EXPECT_EQ(messageOf<FormatException>([] {
        DateTimeOffset::ParseExact("abc", "yyyy-MM-dd", nullptr, DateTimeStyles::AssumeUniversal, nullptr);
    }),
        "String was not recognized as a valid DateTimeOffset: abc");

    DateTimeOffset result;
    EXPECT_FALSE(DateTimeOffset::TryParseExact("2020-06-15", emptyFirst, nullptr, utc, result, nullptr));
    EXPECT_TRUE(DateTimeOffset::TryParseExact(
        "2020-06-15 10:00", std::vector<std::string>{"yyyy-MM-dd", "yyyy-MM-dd HH:mm"}, nullptr, utc, result,
        nullptr));
    EXPECT_EQ(result.ToString(), "2020-06-15 10:00:00+00:00");
}

}  // namespace
