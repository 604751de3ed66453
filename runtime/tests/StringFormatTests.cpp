#include "runtime/Char.h"
#include "runtime/FormatException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/String.h"
#include "runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace System;

namespace {

struct SyntaxErrorCase {
    const char* format;
    int offset;
    const char* reason;
};

class CompositeSyntaxError : public ::testing::TestWithParam<SyntaxErrorCase> {};

TEST_P(CompositeSyntaxError, ReportsTheOffendingOffsetAndReason)
{
    const SyntaxErrorCase& c = GetParam();
    try {
        String::Format(c.format, 5);
        FAIL() << c.format << " was accepted";
    } catch (const FormatException& e) {
        EXPECT_EQ(e.getMessageProperty(), "Input string was not in a correct format. Failure to parse near offset "
                + std::to_string(c.offset) + ". " + c.reason)
            << c.format;
    }
}

constexpr const char* premature = "Format item ends prematurely.";
constexpr const char* expectedDigit = "Expected an ASCII digit.";
constexpr const char* strayClose = "Unexpected closing brace without a corresponding opening brace.";

INSTANTIATE_TEST_SUITE_P(Scanner, CompositeSyntaxError,
    ::testing::Values(
        SyntaxErrorCase{"{0", 2, premature},
        SyntaxErrorCase{"{ 0}", 1, expectedDigit},
        SyntaxErrorCase{"{0,- 5}", 4, expectedDigit},
        SyntaxErrorCase{"{0,}", 3, expectedDigit},
        SyntaxErrorCase{"{0,-}", 4, expectedDigit},
        SyntaxErrorCase{"{0,-", 4, premature},
        SyntaxErrorCase{"{0,5", 4, premature},
        SyntaxErrorCase{"{12345678}", 8, premature},
        SyntaxErrorCase{"{0,12345678}", 10, premature},
        SyntaxErrorCase{"{0x}", 2, premature},
        SyntaxErrorCase{"{0:ab", 5, premature},
        SyntaxErrorCase{"{0:a{b}", 4, premature},
        SyntaxErrorCase{"a}b", 2, strayClose},
        SyntaxErrorCase{"{0} }x", 5, strayClose},
        SyntaxErrorCase{"}", 1, premature},
        SyntaxErrorCase{"ab{", 3, premature},
        SyntaxErrorCase{"{0}{", 4, premature},
        SyntaxErrorCase{"{-1}", 1, expectedDigit}));

TEST(StringFormat, IndexBeyondTheArgumentsIsRefused)
{
    for (const char* format : {"{1}", "{0}{1}", "{1234567}"}) {
        try {
            String::Format(format, 5);
            ADD_FAILURE() << format << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_EQ(e.getMessageProperty(),
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.")
                << format;
        }
    }
    EXPECT_EQ(String::Format("{1}{0}{2}", 1, 2, 3), "213");
}

struct StringFormatTextCase {
    const char* format;
    const char* expected;
};

TEST(StringFormat, CopiesLiteralsAndEscapedBracesAndAlignsItems)
{
    const StringFormatTextCase cases[] = {
        {"{{0}}", "{0}"},
        {"}}", "}"},
        {"a{{b}}c{0}d", "a{b}c5d"},
        {"{0 }", "5"},
        {"{0 ,3}", "  5"},
        {"{0, -3 }|", "5  |"},
        {"{0:}", "5"},
        {"", ""},
        {"no items", "no items"},
    };
    for (const StringFormatTextCase& c : cases) {
        EXPECT_EQ(String::Format(c.format, 5), c.expected) << c.format;
    }

    const StringFormatTextCase alignment[] = {
        {"{0,5}", "   ab"},
        {"{0,-5}", "ab   "},
        {"{0,1}", "ab"},
        {"[{0,0}]", "[ab]"},
    };
    for (const StringFormatTextCase& c : alignment) {
        EXPECT_EQ(String::Format(c.format, std::string("ab")), c.expected) << c.format;
    }
    // Widths count bytes, not characters.
    EXPECT_EQ(String::Format("{0,4}", std::string("\xC3\xA9")), "  \xC3\xA9");
}

struct IntCase {
    int value;
    const char* format;
    const char* expected;
};

TEST(StringFormat, IntItemsUseTheirOwnSpecifiers)
{
    const IntCase cases[] = {
        {255, "{0:X}", "FF"},
        {-1, "{0:X}", "FFFFFFFF"},
        {255, "{0:x4}", "00ff"},
        {255, "{0:x-4}", "00ff"},
        {-42, "{0:D5}", "-00042"},
        {-42, "{0:D-5}", "-00042"},
        {-42, "{0:d}", "-42"},
        {1234, "{0:N2}", "1234"},
        {1234, "{0:Q}", "1234"},
        {1234, "{0:-}", "1234"},
        {1234, "{0:#,##0}", "1,234"},
        {5, "{0:B8}", "5"},
        {255, "{0:x }", "ff"},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(String::Format(c.format, c.value), c.expected) << c.format;
    }
    EXPECT_THROW(String::Format("{0:X1234567890}", 1), FormatException);
    EXPECT_EQ(String::Format("{0:D000000012}", 1), "000000000001");
}

struct FormatDoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// The composite specifiers differ from Double::ToString on purpose: two-digit exponents,
// two digits by default, N and X fall back to the general notation.
TEST(StringFormat, DoubleItemsUseTheStreamNotations)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FormatDoubleCase cases[] = {
        {1234.5678, "{0}", "1234.5678"},
        {1234.5678, "{0:F}", "1234.57"},
        {1234.5678, "{0:F1}", "1234.6"},
        {1234.5678, "{0:F-3}", "1234.567800"},
        {1234.5678, "{0:E}", "1.23E+03"},
        {1234.5678, "{0:e4}", "1.2346e+03"},
        {1234.5678, "{0:E-1}", "1.234568E+03"},
        {1e100, "{0:e0}", "1e+100"},
        {1234.5678, "{0:G}", "1.2e+03"},
        {1234.5678, "{0:G0}", "1234.57"},
        {1234.5678, "{0:g8}", "1234.5678"},
        {1234.5678, "{0:N2}", "1234.57"},
        {1234.5678, "{0:X}", "1234.57"},
        {1234.5678, "{0:R}", "1234.57"},
        {1234.5678, "{0:#,##0.0}", "1,234.6"},
        {1.005, "{0:0.00}", "1.01"},
        {0.0001, "{0}", "1e-04"},
        {-0.0, "{0}", "-0"},
        {nan, "{0}", "nan"},
        {-nan, "{0}", "-nan"},
        {inf, "{0}", "inf"},
        {-inf, "{0:F2}", "-inf"},
        {inf, "{0:E}", "INF"},
        {nan, "{0:e}", "nan"},
        {nan, "{0:0.00}", "NaN"},
    };
    for (const FormatDoubleCase& c : cases) {
        EXPECT_EQ(String::Format(c.format, c.value), c.expected) << c.format;
    }
    EXPECT_THROW(String::Format("{0:F1234567890}", 1.0), FormatException);
    EXPECT_THROW(String::Format("{0:0%}", 1.0), NotSupportedException);
}

// Precisions far beyond a double's digits must not exhaust the stack.
TEST(StringFormat, HugeFixedPrecisionIsPaddedWithZeros)
{
    const std::string text = String::Format("{0:F9999999}", 0.5);
    ASSERT_EQ(text.size(), 10000001u);
    EXPECT_EQ(text.substr(0, 6), "0.5000");
    EXPECT_EQ(text.find_first_not_of('0', 3), std::string::npos);
}

TEST(StringFormat, FloatItemsGoThroughSingleToString)
{
    EXPECT_EQ(String::Format("{0}", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(String::Format("{0:F3}", 2.5f), "2.500");
    EXPECT_EQ(String::Format("{0:E}", 0.1f), "1.000000E-001");
    // A letter followed by a space is a custom format that holds only literal text.
    EXPECT_EQ(String::Format("{0:x }", 1.5f), "x ");
    EXPECT_EQ(String::Format("{0:G}", std::numeric_limits<float>::infinity()), "Infinity");
    for (const char* format : {"{0:X}", "{0:D2}", "{0:G1234567890}", "{0:-1234567890}"}) {
        try {
            String::Format(format, 1.5f);
            ADD_FAILURE() << format << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Format specifier was invalid.") << format;
        }
    }
}

TEST(StringFormat, OtherKindsIgnoreTheirFormat)
{
    EXPECT_EQ(String::Format("{0:X}", 1234LL), "1234");
    EXPECT_EQ(String::Format("{0:X}", -9000000000LL), "-9000000000");
    EXPECT_EQ(String::Format("{0:X}", true), "True");
    EXPECT_EQ(String::Format("{0}{0:X}", false), "FalseFalse");
    EXPECT_EQ(String::Format("[{0,3:D5}]", 'c'), "[  c]");
    EXPECT_EQ(String::Format("{0:F2}", std::string("text")), "text");
    EXPECT_EQ(String::Format("<{0}>", "literal"), "<literal>");
}

// Each overload passes its arguments in order and with its own kind: "{n:X}" is hexadecimal
// for an int, ignored for a long long or a string, and the general notation for a double.
TEST(StringFormat, EveryOverloadKeepsItsArgumentKinds)
{
    const std::string s = "s";
    const std::string t = "t";
    const char* two = "{0:X}|{1:X}";
    EXPECT_EQ(String::Format("{0:X}", 255), "FF");
    EXPECT_EQ(String::Format("{0:X}", 2.5), "2.5");
    EXPECT_EQ(String::Format("{0:F1}", 2.25f), "2.2");
    EXPECT_EQ(String::Format("{0:X}", s), "s");
    EXPECT_EQ(String::Format(two, 255, 255), "FF|FF");
    EXPECT_EQ(String::Format(two, 255, 255LL), "FF|255");
    EXPECT_EQ(String::Format(two, 255LL, 255), "255|FF");
    EXPECT_EQ(String::Format(two, 255LL, 254LL), "255|254");
    EXPECT_EQ(String::Format("{0:X}|{1:F1}", 255, 2.25f), "FF|2.2");
    EXPECT_EQ(String::Format("{0:F1}|{1:F2}", 2.25f, 0.5f), "2.2|0.50");
    EXPECT_EQ(String::Format(two, 255, 2.5), "FF|2.5");
    EXPECT_EQ(String::Format(two, 2.5, 255), "2.5|FF");
    EXPECT_EQ(String::Format(two, 2.5, 0.25), "2.5|0.25");
    EXPECT_EQ(String::Format(two, 255, s), "FF|s");
    EXPECT_EQ(String::Format(two, s, 255), "s|FF");
    EXPECT_EQ(String::Format(two, 2.5, s), "2.5|s");
    EXPECT_EQ(String::Format(two, s, 2.5), "s|2.5");
    EXPECT_EQ(String::Format(two, s, t), "s|t");
    EXPECT_EQ(String::Format("{2:X}{1:X}{0:X}", 10, 11, 12), "CBA");
    EXPECT_EQ(String::Format("{2}{1}{0}", s, t, std::string("u")), "uts");
    EXPECT_EQ(String::Format("{3}{2}{1}{0}", s, t, std::string("u"), std::string("v")), "vuts");
}

TEST(StringFormat, DurationsUseTheirOwnTextAndAreNotCopied)
{
    const TimeSpan duration(1, 2, 3);
    TimeSpan::resetCopyCount();
    TimeSpan::resetMoveCount();
    EXPECT_EQ(String::Format("[{0}]", duration), "[1:02:03.0000000]");
    EXPECT_EQ(String::Format("{0,18}", duration), "   1:02:03.0000000");
    EXPECT_EQ(String::Format("{0:hh:mm}", duration), "01:02");
    EXPECT_EQ(String::Format("{0:G}", duration), "0:01:02:03.0000000");
    EXPECT_EQ(String::Format("{0:}", TimeSpan::MinValue), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::getCopyCount(), 0);
    EXPECT_EQ(TimeSpan::getMoveCount(), 0);
}

TEST(CharToString, EncodesOneUtf16UnitAsUtf8)
{
    const struct {
        char16_t unit;
        std::string utf8;
    } cases[] = {
        {u'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xD800, "\xED\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Char::ToString(c.unit), c.utf8) << static_cast<unsigned>(c.unit);
    }
    EXPECT_EQ(Char::ToString(0).size(), 1u);
}

TEST(StringToString, RightAlignsDecimalTextWithTheFillInFrontOfTheSign)
{
    EXPECT_EQ(String::ToString(7, 3, '0'), "007");
    EXPECT_EQ(String::ToString(-7, 4, '0'), "00-7");
    EXPECT_EQ(String::ToString(12345, 3, '0'), "12345");
    EXPECT_EQ(String::ToString(5, 0, '*'), "5");
    EXPECT_EQ(String::ToString(5, -4, '*'), "5");
    EXPECT_EQ(String::ToString(-2147483647 - 1, 12, ' '), " -2147483648");
}

}  // namespace
