#include "runtime/ExactInputCursor.h"
#include "runtime/MatchExactFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

using System::detail::ExactDateTimeFields;
using System::detail::ExactInputCursor;
using System::detail::ExactParseOptions;
using System::detail::ExactTokenSet;
using System::detail::MatchExactFormat;

namespace System::detail {

auto tied(const ExactDateTimeFields& f)
{
    return std::tie(f.year, f.month, f.day, f.hour, f.minute, f.second, f.fractionTicks, f.dayOfWeek, f.meridiem,
        f.twelveHour, f.hasOffset, f.isUtc, f.offsetMinutes);
}

bool operator==(const ExactDateTimeFields& a, const ExactDateTimeFields& b)
{
    return tied(a) == tied(b);
}

void PrintTo(const ExactDateTimeFields& f, std::ostream* out)
{
    *out << "{y " << f.year << " M " << f.month << " d " << f.day << " H " << f.hour << " m " << f.minute << " s "
         << f.second << " ticks " << f.fractionTicks << " dow " << f.dayOfWeek << " tt " << f.meridiem << " h12 "
         << f.twelveHour << " off " << f.hasOffset << " utc " << f.isUtc << " min " << f.offsetMinutes << "}";
}

}  // namespace System::detail

namespace {

enum Flags : unsigned {
    none = 0,
    trimLeading = 1,
    trimTrailing = 2,
    skipInner = 4,
    noOffset = 8,
};

struct MatchCase {
    const char* format;
    const char* text;
    bool matches;
    ExactDateTimeFields fields = {};
    unsigned flags = none;
    ExactTokenSet tokens = ExactTokenSet::AllTokens;
};

void PrintTo(const MatchCase& c, std::ostream* out)
{
    *out << '"' << c.format << "\" on \"" << c.text << "\" flags " << c.flags;
}

ExactParseOptions optionsFor(unsigned flags)
{
    ExactParseOptions options;
    options.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    options.longMonthNames = {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    options.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    options.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    options.trimLeadingWhite = (flags & trimLeading) != 0;
    options.trimTrailingWhite = (flags & trimTrailing) != 0;
    options.skipInnerWhite = (flags & skipInner) != 0;
    options.acceptOffset = (flags & noOffset) == 0;
    return options;
}

class MatchExactFormatCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchExactFormatCases, MatchesAndRecords)
{
    const MatchCase& c = GetParam();
    ExactDateTimeFields fields;
    EXPECT_EQ(MatchExactFormat(c.text, c.format, c.tokens, fields, optionsFor(c.flags)), c.matches);
    if (c.matches) {
        EXPECT_EQ(fields, c.fields);
    }
}

const MatchCase roundTripCases[] = {
    {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-03-05T07:08:09.1234567Z", true,
        {.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9, .fractionTicks = 1234567,
            .hasOffset = true, .isUtc = true}},
    {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-03-05T07:08:09.1234567+02:00", true,
        {.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9, .fractionTicks = 1234567,
            .hasOffset = true, .offsetMinutes = 120}},
    {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-03-05T07:08:09.1234567", true,
        {.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9, .fractionTicks = 1234567}},
    {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-03-05T07:08:09.1234567-05:30", true,
        {.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9, .fractionTicks = 1234567,
            .hasOffset = true, .offsetMinutes = -330}},
    {"yyyy-MM-ddTHH:mm:ss.fffffffK", "2024-03-05T07:08:09.1234567+2:00", false},
    {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Tue, 05 Mar 2024 07:08:09 GMT", true,
        {.year = 2024, .month = 3, .day = 5, .hour = 7, .minute = 8, .second = 9, .dayOfWeek = 2}},
    {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Tue, 05 Mar 2024 07:08:09", false},
    {"dddd, MMMM d", "Saturday, December 7", true, {.month = 12, .day = 7, .dayOfWeek = 6}},
    {"h:mm tt", "7:05 PM", true, {.hour = 7, .minute = 5, .meridiem = 1, .twelveHour = true}},
    {"h:mm tt", "7:05 pm", false},
    {"hh t", "11 A", true, {.hour = 11, .meridiem = 0, .twelveHour = true}},
    {"H:m:s", "23:5:59", true, {.hour = 23, .minute = 5, .second = 59}},
};
INSTANTIATE_TEST_SUITE_P(Formats, MatchExactFormatCases, ::testing::ValuesIn(roundTripCases));

const MatchCase yearCases[] = {
    {"yy", "49", true, {.year = 2049}},
    {"yy", "50", true, {.year = 1950}},
    {"y", "7", true, {.year = 2007}},
    {"y", "99", true, {.year = 1999}},
    {"yy", "7", false},
    {"yyy", "999", true, {.year = 999}},
    {"yyyy", "999", false},
    {"yyyy", "99", false},
    {"yyyy", "20245", false},
    {"yyyyy", "02024", false},
};
INSTANTIATE_TEST_SUITE_P(Years, MatchExactFormatCases, ::testing::ValuesIn(yearCases));

const MatchCase fractionCases[] = {
    {"fff", "123", true, {.fractionTicks = 1230000}},
    {"FFF", "1", true, {.fractionTicks = 1000000}},
    {"FFF", "", true, {}},
    {"ss.FFF", "09.", true, {.second = 9}},
    {"ff", "1", false},
    {"f", "12", false},
    {"fffffff", "0000001", true, {.fractionTicks = 1}},
    {"ffffffff", "00000001", false},
};
INSTANTIATE_TEST_SUITE_P(Fractions, MatchExactFormatCases, ::testing::ValuesIn(fractionCases));

const MatchCase offsetCases[] = {
    {"zz", "+2", false},
    {"zz", "+02", true, {.hasOffset = true, .offsetMinutes = 120}},
    {"z", "-3", true, {.hasOffset = true, .offsetMinutes = -180}},
    {"zz", "02", false},
    {"zzz", "+0200", false},
    {"zzz", "+15:00", false},
    {"zzz", "-14:59", true, {.hasOffset = true, .offsetMinutes = -899}},
    {"zzz", "+05:60", false},
    {"zzzz", "+05:00", false},
    {"K", "+15:00", false},
    {"KK", "Z", false},
    {"K", "Z", false, {}, noOffset},
    {"zz", "+02", false, {}, noOffset},
    {"K zz", "Z +01", false},
    {"zz K", "+01 Z", false},
};
INSTANTIATE_TEST_SUITE_P(Offsets, MatchExactFormatCases, ::testing::ValuesIn(offsetCases));

// "Ma" is a prefix of "Mar" and "Marz": the longest wins; of two equal names the first.
TEST(MatchExactFormatTests, MonthNamesTakeLongestMatch)
{
    ExactParseOptions options = optionsFor(none);
    options.shortMonthNames = {"Ma", "Marz", "Mar", "", "Mari", "", "Mar", "", "", "", "", ""};
    struct Case {
        const char* text;
        bool matches;
        int month;
    };
    const Case cases[] = {{"Marz", true, 2}, {"Mari", true, 5}, {"Ma", true, 1}, {"Mar", true, 3},
        {"Marx", false, -1}, {"mar", false, -1}, {"", false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExactDateTimeFields fields;
        const bool matched = MatchExactFormat(c.text, "MMM", ExactTokenSet::AllTokens, fields, options);
        EXPECT_EQ(matched, c.matches);
        if (matched) {
            EXPECT_EQ(fields.month, c.month);
        }
    }
}

const MatchCase literalCases[] = {
    {"'T'", "T", true},
    {"\"T\"HH", "T07", true, {.hour = 7}},
    {"'T", "T", false},
    {"HH'", "07", false},
    {"''HH", "07", true, {.hour = 7}},
    {"\\T", "T", true},
    {"\\", "", false},
    {"HH\\", "07", false},
    {"%d", "5", true, {.day = 5}},
    {"%", "", false},
    {"%%", "%", false},
    {"x", "xx", false},
    {"x", "", false},
    {"", "", false},
    {"::", "::", true},
    {"::", ":", false},
    {"g", "A.D.", false},
};
INSTANTIATE_TEST_SUITE_P(Literals, MatchExactFormatCases, ::testing::ValuesIn(literalCases));

const MatchCase whiteCases[] = {
    {"yyyyMMdd", "2024 03 05", true, {.year = 2024, .month = 3, .day = 5}, skipInner},
    {"yyyyMMdd", "2024 03 05", false},
    {"yyyy MM", "2024   03", true, {.year = 2024, .month = 3}, skipInner},
    {"yyyy MM", "202403", true, {.year = 2024, .month = 3}, skipInner},
    {"yyyy", "2024  ", true, {.year = 2024}, trimTrailing},
    {"yyyy", "2024  ", false},
    {"yyyy", "2024  ", false, {}, skipInner},
    {"yyyy", "\t 2024", true, {.year = 2024}, trimLeading},
    {"yyyy", " 2024", true, {.year = 2024}, skipInner},
    {"yyyy", " 2024", false},
    {"HH", " \n ", false, {}, trimLeading | trimTrailing},
};
INSTANTIATE_TEST_SUITE_P(WhiteSpace, MatchExactFormatCases, ::testing::ValuesIn(whiteCases));

const MatchCase repeatCases[] = {
    {"yyyy yyyy", "2024 2024", false},
    {"dd ddd", "05 Tue", true, {.day = 5, .dayOfWeek = 2}},
    {"ddd dddd", "Tue Tuesday", false},
    {"ddddd", "Tuesday", false},
    {"MM MMM", "03 Mar", false},
    {"HH hh", "07 07", false},
    {"ff ff", "00 12", true, {.fractionTicks = 1200000}},
    {"ff ff", "12 12", false},
    {"MMMMM", "March", false},
    {"ttt", "AM", false},
    {"HHH", "007", false},
};
INSTANTIATE_TEST_SUITE_P(Repeats, MatchExactFormatCases, ::testing::ValuesIn(repeatCases));

const MatchCase tokenSetCases[] = {
    {"yyyy-MM-dd", "2024-03-05", true, {.year = 2024, .month = 3, .day = 5}, none, ExactTokenSet::DateTokens},
    {"yyyy-MM-dd", "2024-03-05", false, {}, none, ExactTokenSet::TimeTokens},
    {"HH:mm:ss.f tt", "07:08:09.1 AM", true,
        {.hour = 7, .minute = 8, .second = 9, .fractionTicks = 1000000, .meridiem = 0}, none,
        ExactTokenSet::TimeTokens},
    {"HH", "07", false, {}, none, ExactTokenSet::DateTokens},
    {"F", "", false, {}, none, ExactTokenSet::DateTokens},
    {"zz", "+01", true, {.hasOffset = true, .offsetMinutes = 60}, none, ExactTokenSet::DateTokens},
    {"K", "Z", true, {.hasOffset = true, .isUtc = true}, none, ExactTokenSet::TimeTokens},
};
INSTANTIATE_TEST_SUITE_P(TokenSets, MatchExactFormatCases, ::testing::ValuesIn(tokenSetCases));

TEST(ExactInputCursorTests, TakeNumberReadsUpToItsWidth)
{
    struct Case {
        const char* text;
        int minimum;
        bool taken;
        int value;
        int pos;
    };
    const Case cases[] = {
        {"123", 1, true, 12, 2},
        {"5x", 1, true, 5, 1},
        {"5x", 2, false, 0, 0},
        {"12345", 4, true, 1234, 4},
        {"", 1, false, 0, 0},
        {"x1", 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.minimum));
        const std::string text = c.text;
        ExactInputCursor cursor(text);
        std::int32_t value = 0;
        EXPECT_EQ(cursor.takeNumber(c.minimum, value), c.taken);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(cursor.pos, c.pos);
    }
}

TEST(ExactInputCursorTests, TakeWordNeedsExactNonEmptyPrefix)
{
    const std::string text = "GMT+1";
    ExactInputCursor cursor(text);
    EXPECT_FALSE(cursor.takeWord(""));
    EXPECT_FALSE(cursor.takeWord("gmt"));
    EXPECT_FALSE(cursor.takeWord("GMT+12"));
    EXPECT_EQ(cursor.pos, 0);
    EXPECT_TRUE(cursor.takeWord("GMT"));
    EXPECT_EQ(cursor.pos, 3);
}

}  // namespace
