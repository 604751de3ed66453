#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/DateTime.h"
#include "runtime/DateTimeFormatInfo.h"
#include "runtime/DateTimeStyles.h"
#include "runtime/FormatException.h"
#include "runtime/TimeZone.h"
#include "runtime/tests/DateTimeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace System;
using namespace System::Globalization;
using namespace DateTimeTestSupport;

namespace {

const std::string notRecognized = "String was not recognized as a valid DateTime: ";
const char* const fullText = "yyyy-MM-dd HH:mm:ss.fffffff";

std::string dateTimeTextOf(const DateTime& value)
{
    return value.ToString(fullText);
}

struct TryParseCase {
    const char* input;
    const char* expected;  // null when the text must be refused
};

// Always Unspecified; MinValue in place of whatever was there when refused.
void expectTryParse(const TryParseCase& c)
{
    SCOPED_TRACE(c.input);
    DateTime result(5, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::TryParse(c.input, result), c.expected != nullptr);
    EXPECT_EQ(result.getKindProperty(), DateTimeKind::Unspecified);
    EXPECT_EQ(dateTimeTextOf(result), c.expected ? c.expected : "0001-01-01 00:00:00.0000000");
}

TEST(DateTimeTryParse, FixedGrammar)
{
    const TryParseCase cases[] = {
        {"  2024-03-07  ", "2024-03-07 00:00:00.0000000"},
        {"\t2024-03-07\r\n", "2024-03-07 00:00:00.0000000"},
        {"2024-3-7T5:6:9", "2024-03-07 05:06:09.0000000"},
        {"2024-03-07 10:30:00", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00.5", "2024-03-07 10:30:00.5000000"},
        {"2024-03-07T10:30:00.1234567", "2024-03-07 10:30:00.1234567"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31 23:59:59.9999999"},
        {"0001-01-01", "0001-01-01 00:00:00.0000000"},
        {"2024-03-07 10:30", nullptr},
        {"2024-03-07T10", nullptr},
        {"2024-03-07T", nullptr},
        {"2024-03-07T10:30:00.", nullptr},
        {"2024-03-07T10:30:00.12345678", nullptr},
        {"2024-03-07T10:30:00 ", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00 x", nullptr},
        {"2024-02-30", nullptr},
        {"2024-13-01", nullptr},
        {"2024-03-07T24:00:00", nullptr},
        {"0000-01-01", nullptr},
        {"24-03-07", nullptr},
        {"20240-03-07", nullptr},
        {"2024-003-07", nullptr},
        {"2024/03/07", nullptr},
        {"", nullptr},
        {" \t ", nullptr},
    };
    for (const TryParseCase& c : cases) {
        expectTryParse(c);
    }
}

TEST(DateTimeTryParse, ZoneDesignatorIsCheckedThenIgnored)
{
    const TryParseCase cases[] = {
        {"2024-03-07T10:30:00+02:00", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00-11:30", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00.25Z", "2024-03-07 10:30:00.2500000"},
        {"2024-03-07T10:30:00z", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07Z", "2024-03-07 00:00:00.0000000"},
        {"2024-03-07+02", "2024-03-07 00:00:00.0000000"},
        {"2024-03-07T10:30:00+2", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+99", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+530", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+0530", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+2:5", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+2:59", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00-02:5", "2024-03-07 10:30:00.0000000"},
        {"2024-03-07T10:30:00+02:60", nullptr},
        {"2024-03-07T10:30:00+0260", nullptr},
        {"2024-03-07T10:30:00+260", nullptr},
        {"2024-03-07T10:30:00+", nullptr},
        {"2024-03-07T10:30:00+02:", nullptr},
        {"2024-03-07T10:30:00+02:000", nullptr},
        {"2024-03-07T10:30:00+023:00", nullptr},
        {"2024-03-07T10:30:00+12345", nullptr},
        {"2024-03-07T10:30:00+0x", nullptr},
        {"2024-03-07Zx", nullptr},
        {"2024-03-07ZZ", nullptr},
        {"2024-03-07 Z", nullptr},
    };
    for (const TryParseCase& c : cases) {
        expectTryParse(c);
    }
}

TEST(DateTimeTryParse, ParseThrowsWithTheUntrimmedInput)
{
    EXPECT_EQ(DateTime::Parse(" 2024-03-07T05:06:09 ").ToString(), "2024-03-07 05:06:09");
    EXPECT_EQ(messageOf<FormatException>([] { DateTime::Parse("x"); }), notRecognized + "x");
    EXPECT_EQ(messageOf<FormatException>([] { DateTime::Parse(" 2024-02-30 "); }), notRecognized + " 2024-02-30 ");
}

constexpr DateTimeStyles noDateTimeStyles = DateTimeStyles::None;
constexpr DateTimeStyles assumeLocal = DateTimeStyles::AssumeLocal;
constexpr DateTimeStyles assumeUniversal = DateTimeStyles::AssumeUniversal;
constexpr DateTimeStyles adjust = DateTimeStyles::AdjustToUniversal;
constexpr DateTimeStyles roundtrip = DateTimeStyles::RoundtripKind;

// Two hours ahead for local readings, one hour ahead for UTC readings: the
// results show which question a conversion asked.
const TwoOffsetZone zone(2 * ticksPerHour, ticksPerHour);

struct DateTimeExactCase {
    const char* input;
    const char* format;
    DateTimeStyles styles;
    const char* expected;  // null for a mismatch
    DateTimeKind kind;
};

void expectExact(const DateTimeExactCase& c)
{
    SCOPED_TRACE(std::string(c.input) + " | " + c.format);
    DateTime result(5, DateTimeKind::Utc);
    const bool parsed = DateTime::TryParseExact(c.input, c.format, nullptr, c.styles, result, &zone);
    EXPECT_EQ(parsed, c.expected != nullptr);
    EXPECT_EQ(dateTimeTextOf(result), c.expected ? c.expected : "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(result.getKindProperty(), c.expected ? c.kind : DateTimeKind::Unspecified);
}

TEST(DateTimeParseExact, StylesChooseTheKind)
{
    const char* text = "2024-03-07 10:30:00";
    const char* pattern = "yyyy-MM-dd HH:mm:ss";
    const DateTimeExactCase cases[] = {
        {text, pattern, noDateTimeStyles, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {text, pattern, adjust, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {text, pattern, assumeLocal, "2024-03-07 10:30:00.0000000", DateTimeKind::Local},
        {text, pattern, assumeLocal | adjust, "2024-03-07 08:30:00.0000000", DateTimeKind::Utc},
        {text, pattern, assumeUniversal, "2024-03-07 11:30:00.0000000", DateTimeKind::Local},
        {text, pattern, assumeUniversal | adjust, "2024-03-07 10:30:00.0000000", DateTimeKind::Utc},
        {"2024-03-07T10:30:00.0000000Z", "o", roundtrip, "2024-03-07 10:30:00.0000000", DateTimeKind::Utc},
        {"2024-03-07T10:30:00.0000000Z", "o", noDateTimeStyles, "2024-03-07 11:30:00.0000000", DateTimeKind::Local},
        {"2024-03-07T10:30:00.0000000Z", "o", adjust, "2024-03-07 10:30:00.0000000", DateTimeKind::Utc},
        {"2024-03-07T10:30:00.0000000+02:00", "o", adjust, "2024-03-07 08:30:00.0000000", DateTimeKind::Utc},
        {"2024-03-07T10:30:00.0000000+02:00", "o", roundtrip, "2024-03-07 09:30:00.0000000", DateTimeKind::Local},
        {"2024-03-07T10:30:00.1234567-05:30", "o", assumeLocal | adjust, "2024-03-07 16:00:00.1234567",
            DateTimeKind::Utc},
        {"2024-03-07T10:30:00.0000000", "o", noDateTimeStyles, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 10:30 +14:00", "yyyy-MM-dd HH:mm zzz", adjust, "2024-03-06 20:30:00.0000000", DateTimeKind::Utc},
        {"2024-03-07 10:30 +14:59", "yyyy-MM-dd HH:mm zzz", adjust, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 10:30 -9", "yyyy-MM-dd HH:mm z", adjust, "2024-03-07 19:30:00.0000000", DateTimeKind::Utc},
        // Offsets that move the value off either end of the range.
        {"0001-01-01 00:30 +01:00", "yyyy-MM-dd HH:mm zzz", adjust, nullptr, DateTimeKind::Unspecified},
        {"9999-12-31 23:30 -01:00", "yyyy-MM-dd HH:mm zzz", adjust, nullptr, DateTimeKind::Unspecified},
    };
    for (const DateTimeExactCase& c : cases) {
        expectExact(c);
    }
}

TEST(DateTimeParseExact, PatternsAndFields)
{
    const char* twelveHour = "yyyy-MM-dd hh:mm tt";
    const DateTimeExactCase cases[] = {
        {"2024-03-07 12:15 AM", twelveHour, noDateTimeStyles, "2024-03-07 00:15:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 12:15 PM", twelveHour, noDateTimeStyles, "2024-03-07 12:15:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 01:00 PM", twelveHour, noDateTimeStyles, "2024-03-07 13:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 11:59 AM", twelveHour, noDateTimeStyles, "2024-03-07 11:59:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 00:30 AM", twelveHour, noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 13:00 PM", twelveHour, noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 05:00", "yyyy-MM-dd hh:mm", noDateTimeStyles, "2024-03-07 05:00:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07 24:00", "yyyy-MM-dd HH:mm", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 23:60", "yyyy-MM-dd HH:mm", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 23:59:60", "yyyy-MM-dd HH:mm:ss", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 10:30:00.123", "yyyy-MM-dd HH:mm:ss.fff", noDateTimeStyles, "2024-03-07 10:30:00.1230000",
            DateTimeKind::Unspecified},
        {"Thursday, 07 March 2024", "dddd, dd MMMM yyyy", noDateTimeStyles, "2024-03-07 00:00:00.0000000",
            DateTimeKind::Unspecified},
        {"Friday, 07 March 2024", "dddd, dd MMMM yyyy", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-02-30", "yyyy-MM-dd", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2023-02-29", "yyyy-MM-dd", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"0000-01-01", "yyyy-MM-dd", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03", "yyyy-MM", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"03-07 10:30", "MM-dd HH:mm", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"24-3-7", "yy-M-d", noDateTimeStyles, "2024-03-07 00:00:00.0000000", DateTimeKind::Unspecified},
        {" 2024-03-07 ", "yyyy-MM-dd", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {" 2024-03-07 ", "yyyy-MM-dd",
            DateTimeStyles::LeadingWhiteSpace | DateTimeStyles::TrailingWhiteSpace, "2024-03-07 00:00:00.0000000",
            DateTimeKind::Unspecified},
        {"2024- 03-07", "yyyy-MM-dd", DateTimeStyles::InnerWhiteSpace, "2024-03-07 00:00:00.0000000",
            DateTimeKind::Unspecified},
        // The fixed patterns of the one-letter formats; the rest never match.
        {"2024-03-07 10:30:00Z", "u", noDateTimeStyles, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {"2024-03-07T10:30:00", "s", noDateTimeStyles, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {"Thu, 07 Mar 2024 10:30:00 GMT", "R", noDateTimeStyles, "2024-03-07 10:30:00.0000000", DateTimeKind::Unspecified},
        {"Wed, 07 Mar 2024 10:30:00 GMT", "r", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"03/07/2024", "d", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"03/07/2024 10:30:00", "G", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07T10:30:00", "S", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07 10:30:00Z", "U", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
        {"2024-03-07", "", noDateTimeStyles, nullptr, DateTimeKind::Unspecified},
    };
    for (const DateTimeExactCase& c : cases) {
        expectExact(c);
    }
}

class DateTimeParseExactErrors : public ModernArgumentMessages {};

TEST_F(DateTimeParseExactErrors, ConversionsWithoutAZoneThrow)
{
    const std::string head = "A local time zone is required because ";
    const std::string tail = ". Pass System::TimeZone::CurrentTimeZone(), or use a style that does not convert. "
                             "(Parameter 'zone')";
    struct ZoneCase {
        const char* input;
        const char* format;
        DateTimeStyles styles;
        const char* reason;
    };
    const ZoneCase cases[] = {
        {"2024-03-07 10:30", "yyyy-MM-dd HH:mm", assumeLocal | adjust,
            "AssumeLocal with AdjustToUniversal converts a local value to UTC"},
        {"2024-03-07 10:30", "yyyy-MM-dd HH:mm", assumeUniversal,
            "AssumeUniversal without AdjustToUniversal converts a UTC value to local"},
        {"2024-03-07T10:30:00.0000000Z", "o", noDateTimeStyles,
            "a zone-qualified input is converted to local time unless AdjustToUniversal or RoundtripKind is used"},
        {"2024-03-07T10:30:00.0000000+01:00", "o", roundtrip,
            "a zone-qualified input is converted to local time unless AdjustToUniversal or RoundtripKind is used"},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.input);
        DateTime result;
        EXPECT_EQ(messageOf<ArgumentNullException>(
                      [&] { DateTime::TryParseExact(c.input, c.format, nullptr, c.styles, result, nullptr); }),
            head + c.reason + tail);
        const std::vector<std::string> formats{c.format};
        EXPECT_EQ(messageOf<ArgumentNullException>(
                      [&] { DateTime::ParseExact(c.input, formats, nullptr, c.styles, nullptr); }),
            head + c.reason + tail);
    }
    // Needs no zone: nothing to convert.
    DateTime result;
    EXPECT_TRUE(DateTime::TryParseExact("2024-03-07T10:30:00.0000000Z", "o", nullptr, roundtrip, result, nullptr));
    EXPECT_TRUE(DateTime::TryParseExact("2024-03-07 10:30", "yyyy-MM-dd HH:mm", nullptr, assumeLocal, result, nullptr));
}

TEST_F(DateTimeParseExactErrors, InvalidStylesThrowBeforeAnythingIsRead)
{
    struct StyleCase {
        DateTimeStyles styles;
        const char* message;
    };
    const StyleCase cases[] = {
        {static_cast<DateTimeStyles>(256), "An undefined DateTimeStyles value is being used."},
        {static_cast<DateTimeStyles>(-1), "An undefined DateTimeStyles value is being used."},
        {assumeLocal | assumeUniversal,
            "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together."},
        {roundtrip | adjust, "The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, "
                             "AssumeUniversal or AdjustToUniversal."},
        {roundtrip | assumeLocal, "The DateTimeStyles value RoundtripKind cannot be used with the values "
                                  "AssumeLocal, AssumeUniversal or AdjustToUniversal."},
    };
    const std::vector<std::string> formats{"yyyy-MM-dd"};
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.message);
        DateTime result(5, DateTimeKind::Utc);
        EXPECT_EQ(messageOf<ArgumentException>(
                      [&] { DateTime::TryParseExact("2024-03-07", "yyyy-MM-dd", nullptr, c.styles, result, &zone); }),
            std::string(c.message) + " (Parameter 'style')");
        EXPECT_EQ(result.getTicksProperty(), 5);
        EXPECT_EQ(messageOf<ArgumentException>(
                      [&] { DateTime::TryParseExact("2024-03-07", formats, nullptr, c.styles, result, &zone); }),
            std::string(c.message) + " (Parameter 'styles')");
        EXPECT_EQ(messageOf<ArgumentException>(
                      [&] { DateTime::ParseExact("2024-03-07", formats, nullptr, c.styles, &zone); }),
            std::string(c.message) + " (Parameter 'styles')");
        EXPECT_EQ(messageOf<ArgumentException>(
                      [&] { DateTime::ParseExact("2024-03-07", "yyyy-MM-dd", nullptr, c.styles, &zone); }),
            std::string(c.message) + " (Parameter 'style')");
    }
    // The value 8 has no name and is accepted.
    DateTime result;
    EXPECT_TRUE(DateTime::TryParseExact(
        "2024-03-07", "yyyy-MM-dd", nullptr, static_cast<DateTimeStyles>(8), result, nullptr));
}

TEST(DateTimeParseExact, ListsOfPatterns)
{
    const std::vector<std::string> emptyFirst{"", "yyyy-MM-dd"};
    const std::vector<std::string> dateOnly{"yyyy-MM-dd"};
    const std::vector<std::string> both{"yyyy-MM-dd", "yyyy-MM-dd HH:mm"};
    const std::vector<std::string> noFormats;

    DateTime result(5, DateTimeKind::Utc);
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-07", emptyFirst, nullptr, noDateTimeStyles, result, nullptr));
    EXPECT_EQ(result.getTicksProperty(), 0);
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-07", noFormats, nullptr, noDateTimeStyles, result, nullptr));
    EXPECT_FALSE(DateTime::TryParseExact("", dateOnly, nullptr, noDateTimeStyles, result, nullptr));
    EXPECT_TRUE(DateTime::TryParseExact("2024-03-07 10:30", both, nullptr, assumeLocal, result, nullptr));
    EXPECT_EQ(dateTimeTextOf(result), "2024-03-07 10:30:00.0000000");
    EXPECT_EQ(result.getKindProperty(), DateTimeKind::Local);
    EXPECT_FALSE(DateTime::TryParseExact("2024-03-07 10", both, nullptr, noDateTimeStyles, result, nullptr));
    EXPECT_EQ(result.getTicksProperty(), 0);

    EXPECT_EQ(DateTime::ParseExact("2024-03-07 10:30", both, nullptr, noDateTimeStyles, nullptr).ToString(), "2024-03-07 10:30:00");
    const std::string noFormatsMessage = "No format specifiers were provided.";
    EXPECT_EQ(messageOf<FormatException>([&] { DateTime::ParseExact("2024-03-07", emptyFirst, nullptr, noDateTimeStyles, nullptr); }),
        noFormatsMessage);
    EXPECT_EQ(messageOf<FormatException>([&] { DateTime::ParseExact("2024-03-07", noFormats, nullptr, noDateTimeStyles, nullptr); }),
        noFormatsMessage);
    EXPECT_EQ(messageOf<FormatException>([&] { DateTime::ParseExact("", dateOnly, nullptr, noDateTimeStyles, nullptr); }),
        notRecognized);
    EXPECT_EQ(messageOf<FormatException>([&] { DateTime::ParseExact("2024-03-07 1", both, nullptr, noDateTimeStyles, nullptr); }),
        notRecognized + "2024-03-07 1");
    // A later empty pattern is only reached when the earlier ones failed.
    const std::vector<std::string> emptyLast{"yyyy-MM-dd", ""};
    EXPECT_EQ(DateTime::ParseExact("2024-03-07", emptyLast, nullptr, noDateTimeStyles, nullptr).ToString(), "2024-03-07 00:00:00");
    EXPECT_EQ(messageOf<FormatException>([&] { DateTime::ParseExact("2024-03", emptyLast, nullptr, noDateTimeStyles, nullptr); }),
        noFormatsMessage);
}

TEST(DateTimeParseExact, ShortFormsAndProviders)
{
    DateTime result;
    EXPECT_TRUE(DateTime::TryParseExact("07.03.2024", "dd.MM.yyyy", result));
    EXPECT_EQ(result.ToString(), "2024-03-07 00:00:00");
    EXPECT_EQ(DateTime::ParseExact("07 Mar 2024", "dd MMM yyyy").ToString(), "2024-03-07 00:00:00");
    EXPECT_EQ(messageOf<FormatException>([] { DateTime::ParseExact("07 Mxr 2024", "dd MMM yyyy"); }),
        notRecognized + "07 Mxr 2024");
    const DateTimeFormatInfo info;
    EXPECT_EQ(DateTime::ParseExact("March 07 2024", "MMMM dd yyyy", &info).ToString(), "2024-03-07 00:00:00");
    // A zone in the text needs a zone to convert with, which the short forms do not have.
    EXPECT_THROW(DateTime::TryParseExact("2024-03-07T10:30:00.0000000Z", "o", result), ArgumentNullException);
}

TEST(DateTimeParseExact, ConvertsWithTheSystemZoneRulesOfEachDate)
{
    const ScopedTimeZone paris("Europe/Paris");
    const TimeZone* current = TimeZone::CurrentTimeZone();
    struct SystemZoneCase {
        const char* input;
        const char* format;
        DateTimeStyles styles;
        const char* expected;
        DateTimeKind kind;
    };
    const SystemZoneCase cases[] = {
        {"2024-07-01T10:00:00.0000000Z", "o", noDateTimeStyles, "2024-07-01 12:00:00", DateTimeKind::Local},
        {"2024-01-01T10:00:00.0000000Z", "o", noDateTimeStyles, "2024-01-01 11:00:00", DateTimeKind::Local},
        {"2024-07-01T10:00:00.0000000-04:00", "o", noDateTimeStyles, "2024-07-01 16:00:00", DateTimeKind::Local},
        {"2024-07-01 12:00", "yyyy-MM-dd HH:mm", assumeLocal | adjust, "2024-07-01 10:00:00", DateTimeKind::Utc},
        {"2024-12-01 12:00", "yyyy-MM-dd HH:mm", assumeLocal | adjust, "2024-12-01 11:00:00", DateTimeKind::Utc},
        {"2024-10-27 01:30", "yyyy-MM-dd HH:mm", assumeUniversal, "2024-10-27 02:30:00", DateTimeKind::Local},
    };
    for (const SystemZoneCase& c : cases) {
        SCOPED_TRACE(c.input);
        const DateTime value = DateTime::ParseExact(c.input, c.format, nullptr, c.styles, current);
        EXPECT_EQ(value.ToString(), c.expected);
        EXPECT_EQ(value.getKindProperty(), c.kind);
    }
}

}  // namespace
