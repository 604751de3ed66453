#include "runtime/CustomNumericFormat.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using namespace System::detail;

namespace {

struct NumericLayoutCase {
    const char* defaultText;
    const char* format;
    const char* expected;
};

class CustomNumericLayout : public ::testing::TestWithParam<NumericLayoutCase> {};

TEST_P(CustomNumericLayout, LaysDigitsIntoTheFormat)
{
    const NumericLayoutCase& c = GetParam();
    EXPECT_EQ(applyCustomNumericFormat(c.format, c.defaultText), c.expected)
        << "value " << c.defaultText << " format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Placeholders, CustomNumericLayout,
    ::testing::Values(
        NumericLayoutCase{"1234.5678", "0.00", "1234.57"},
        NumericLayoutCase{"1234.5678", "#,##0.00", "1,234.57"},
        NumericLayoutCase{"1234567.891", "#,##0.##", "1,234,567.89"},
        NumericLayoutCase{"1234567", "#,##0", "1,234,567"},
        NumericLayoutCase{"123", "#,###", "123"},
        NumericLayoutCase{"1234", "#,###", "1,234"},
        NumericLayoutCase{"123456", "#,###", "123,456"},
        NumericLayoutCase{"7", "00,000", "00,007"},
        NumericLayoutCase{"1234", "0,,", "1,234"},
        NumericLayoutCase{"1234", ",0", "1234"},
        NumericLayoutCase{"0.5", "#.##", ".5"},
        NumericLayoutCase{"0.5", "0.##", "0.5"},
        NumericLayoutCase{"1", "0.##", "1"},
        NumericLayoutCase{"1", "0.## kg", "1 kg"},
        NumericLayoutCase{"5", "0.00", "5.00"},
        NumericLayoutCase{"5", "00.00", "05.00"},
        NumericLayoutCase{"3.14159", "0.0#0#", "3.1416"},
        NumericLayoutCase{"3.1", "0.0#0#", "3.10"},
        NumericLayoutCase{"0", "#", ""},
        NumericLayoutCase{"-5", "[0]", "-[5]"},
        NumericLayoutCase{"-42", "0000", "-0042"},
        NumericLayoutCase{"42", "0 kg", "42 kg"},
        NumericLayoutCase{"12345", "00", "12345"},
        NumericLayoutCase{"1e+20", "#,##0", "100,000,000,000,000,000,000"},
        NumericLayoutCase{"1.5e-07", "0.000000##", "0.00000015"},
        NumericLayoutCase{"5", "0\xE2\x80\xB0", "5\xE2\x80\xB0"},
        NumericLayoutCase{"5", "0e1", "5e1"},
        NumericLayoutCase{"5", "0E", "5E"},
        NumericLayoutCase{"1.25", "0.0.0", "1.2.5"}));

// Rounding works on the decimal text, half up, carrying through both digit strings.
INSTANTIATE_TEST_SUITE_P(Rounding, CustomNumericLayout,
    ::testing::Values(
        NumericLayoutCase{"2.5", "0", "3"},
        NumericLayoutCase{"0.125", "0.00", "0.13"},
        NumericLayoutCase{"1.005", "0.00", "1.01"},
        NumericLayoutCase{"1.004999", "0.00", "1.00"},
        NumericLayoutCase{"99.999", "0.00", "100.00"},
        NumericLayoutCase{"999.99", "#,##0.0", "1,000.0"},
        NumericLayoutCase{"0.5", "0", "1"},
        NumericLayoutCase{"0.96", "#.#", "1"},
        NumericLayoutCase{"-1.5", "0.0", "-1.5"},
        NumericLayoutCase{"-0.001", "0.00", "0.00"},
        NumericLayoutCase{"-0.006", "0.00", "-0.01"},
        NumericLayoutCase{"-0", "0.0", "0.0"},
        NumericLayoutCase{"1.75", "0 x", "2 x"}));

// Formats without integer placeholders still show the integer digits in front of the point;
// formats without any placeholder are pure literal text.
INSTANTIATE_TEST_SUITE_P(NoIntegerPlaceholder, CustomNumericLayout,
    ::testing::Values(
        NumericLayoutCase{"12.5", ".00", "12.50"},
        NumericLayoutCase{"5", ".00", "5.00"},
        NumericLayoutCase{"0.5", ".00", ".50"},
        NumericLayoutCase{"12.5", "x.0", "x12.5"},
        NumericLayoutCase{"12.5", "F2x", "F2x"},
        NumericLayoutCase{"-12.5", "F2x", "-F2x"}));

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
