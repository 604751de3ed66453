#include "runtime/FloatingPointText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace System::detail;

namespace {

struct FloatingPointTextCase {
    const char* input;
    const char* expected;
};

TEST(InsertGroupSeparators, GroupsOnlyTheLeadingIntegerDigits)
{
    const FloatingPointTextCase cases[] = {
        {"1234567.89", "1,234,567.89"},
        {"-1234", "-1,234"},
        {"+123456", "+123,456"},
        {"123.45", "123.45"},
        {"1234.5678", "1,234.5678"},
        {"x1234", "x1234"},
        {"", ""},
    };
    for (const FloatingPointTextCase& c : cases) {
        EXPECT_EQ(insertGroupSeparators(c.input), c.expected) << c.input;
    }
}

TEST(PadExponentToThreeDigits, WidensOnlyShortExponents)
{
    const FloatingPointTextCase cases[] = {
        {"1.5e+03", "1.5e+003"},
        {"2E-5", "2E-005"},
        {"1e+100", "1e+100"},
        {"1e7", "1e007"},
        {"1.5", "1.5"},
        {"1e+", "1e+"},
        {"1e", "1e"},
        {"E+1x", "E+001x"},
    };
    for (const FloatingPointTextCase& c : cases) {
        EXPECT_EQ(padExponentToThreeDigits(c.input), c.expected) << c.input;
    }
}

TEST(ShortestRoundTripText, SpellsNonFiniteValuesAsTheCallerAsks)
{
    const NonFiniteSpelling lower{"nan", "-nan", "inf", "-inf"};
    EXPECT_EQ(shortestRoundTripText(std::numeric_limits<double>::quiet_NaN(), lower), "nan");
    EXPECT_EQ(shortestRoundTripText(-std::numeric_limits<double>::quiet_NaN(), lower), "-nan");
    EXPECT_EQ(shortestRoundTripText(-std::numeric_limits<double>::infinity(), lower), "-inf");
    EXPECT_EQ(shortestRoundTripText(std::numeric_limits<float>::infinity(), lower), "inf");
    EXPECT_EQ(shortestRoundTripText(0.5, lower), "0.5");
}

}  // namespace
