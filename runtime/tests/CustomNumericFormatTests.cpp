#include "runtime/CustomNumericFormat.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using namespace System::detail;

namespace {

struct LayoutCase {
    const char* defaultText;
    const char* format;
    const char* expected;
};

class CustomNumericLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CustomNumericLayout, LaysDigitsIntoTheFormat)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(applyCustomNumericFormat(c.format, c.defaultText), c.expected)
        << "value " << c.defaultText << " format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Placeholders, CustomNumericLayout,
    ::testing::Values(
        LayoutCase{"1234.5678", "0.00", "1234.57"},
        LayoutCase{"1234.5678", "#,##0.00", "1,234.57"},
        LayoutCase{"1234567.891", "#,##0.##", "1,234,567.89"},
        LayoutCase{"1234567", "#,##0", "1,234,567"},
        LayoutCase{"123", "#,###", "123"},
        LayoutCase{"1234", "#,###", "1,234"},
        LayoutCase{"123456", "#,###", "123,456"},
        LayoutCase{"7", "00,000", "00,007"},
        LayoutCase{"1234", "0,,", "1,234"},
        LayoutCase{"1234", ",0", "1234"},
        LayoutCase{"0.5", "#.##", ".5"},
        LayoutCase{"0.5", "0.##", "0.5"},
        LayoutCase{"1", "0.##", "1"},
        LayoutCase{"1", "0.## kg", "1 kg"},
        LayoutCase{"5", "0.00", "5.00"},
        LayoutCase{"5", "00.00", "05.00"},
        LayoutCase{"3.14159", "0.0#0#", "3.1416"},
        LayoutCase{"3.1", "0.0#0#", "3.10"},
        LayoutCase{"0", "#", ""},
        LayoutCase{"-5", "[0]", "-[5]"},
        LayoutCase{"-42", "0000", "-0042"},
        LayoutCase{"42", "0 kg", "42 kg"},
        LayoutCase{"12345", "00", "12345"},
        LayoutCase{"1e+20", "#,##0", "100,000,000,000,000,000,000"},
        LayoutCase{"1.5e-07", "0.000000##", "0.00000015"},
        LayoutCase{"5", "0\xE2\x80\xB0", "5\xE2\x80\xB0"},
        LayoutCase{"5", "0e1", "5e1"},
        LayoutCase{"5", "0E", "5E"},
        LayoutCase{"1.25", "0.0.0", "1.2.5"}));

// Rounding works on the decimal text, half up, carrying through both digit strings.
INSTANTIATE_TEST_SUITE_P(Rounding, CustomNumericLayout,
    ::testing::Values(
        LayoutCase{"2.5", "0", "3"},
        LayoutCase{"0.125", "0.00", "0.13"},
        LayoutCase{"1.005", "0.00", "1.01"},
        LayoutCase{"1.004999", "0.00", "1.00"},
        LayoutCase{"99.999", "0.00", "100.00"},
        LayoutCase{"999.99", "#,##0.0", "1,000.0"},
        LayoutCase{"0.5", "0", "1"},
        LayoutCase{"0.96", "#.#", "1"},
        LayoutCase{"-1.5", "0.0", "-1.5"},
        LayoutCase{"-0.001", "0.00", "0.00"},
        LayoutCase{"-0.006", "0.00", "-0.01"},
        LayoutCase{"-0", "0.0", "0.0"},
        LayoutCase{"1.75", "0 x", "2 x"}));

// Formats without integer placeholders still show the integer digits in front of the point;
// formats without any placeholder are pure literal text.
INSTANTIATE_TEST_SUITE_P(NoIntegerPlaceholder, CustomNumericLayout,
    ::testing::Values(
        LayoutCase{"12.5", ".00", "12.50"},
        LayoutCase{"5", ".00", "5.00"},
        LayoutCase{"0.5", ".00", ".50"},
        LayoutCase{"12.5", "x.0", "x12.5"},
        LayoutCase{"12.5", "F2x", "F2x"},
        LayoutCase{"-12.5", "F2x", "-F2x"}));

TEST(CustomNumericFormatScan, RefusesUnimplementedConstructsForEveryValue)
{
    for (const char* format : {"0%", "\"a\"0", "'a'0", "0;0", "\\#0", "0E+0", "0e-0", "0E0", "#,##0.00 %"}) {
        try {
            applyCustomNumericFormat(format, "0");
            ADD_FAILURE() << format << " was accepted";
        } catch (const NotSupportedException& e) {
            EXPECT_EQ(e.getMessageProperty(),
                "This custom numeric format string uses a construct that is not implemented: section separators, "
                "percent/permille scaling, custom exponent forms and escaping are not supported.")
                << format;
        }
    }
}

TEST(CustomNumericFormatScan, CountsFractionPlaceholdersAndGrouping)
{
    const CustomNumericFormat scanned = parseCustomNumericFormat("#,##0.0#0#");
    EXPECT_EQ(scanned.maxDecimals, 4u);
    EXPECT_EQ(scanned.minDecimals, 3u);
    EXPECT_TRUE(scanned.hasDecimalPoint);
    EXPECT_TRUE(scanned.useGrouping);

    // A comma before any integer placeholder, or after the point, does not group.
    EXPECT_FALSE(parseCustomNumericFormat(",0").useGrouping);
    EXPECT_FALSE(parseCustomNumericFormat("0.0,0").useGrouping);
    EXPECT_EQ(parseCustomNumericFormat("0.0,0").maxDecimals, 2u);
    EXPECT_FALSE(parseCustomNumericFormat("00").hasDecimalPoint);
}

struct SplitCase {
    const char* text;
    bool negative;
    const char* integerDigits;
    const char* fractionDigits;
};

TEST(SplitDecimalText, SeparatesSignIntegerAndFractionDigits)
{
    const SplitCase cases[] = {
        {"123.456", false, "123", "456"},
        {"1e+20", false, "100000000000000000000", ""},
        {"1.5e-07", false, "", "00000015"},
        {"-0", true, "", ""},
        {"0.001", false, "", "001"},
        {"-1.25e+01", true, "12", "5"},
        {"+7", false, "7", ""},
        {"-", true, "", ""},
        {"", false, "", ""},
    };
    for (const SplitCase& c : cases) {
        bool negative = !c.negative;
        std::string integerDigits = "stale";
        std::string fractionDigits = "stale";
        splitDecimalText(c.text, negative, integerDigits, fractionDigits);
        EXPECT_EQ(negative, c.negative) << c.text;
        EXPECT_EQ(integerDigits, c.integerDigits) << c.text;
        EXPECT_EQ(fractionDigits, c.fractionDigits) << c.text;
    }
}

}  // namespace
