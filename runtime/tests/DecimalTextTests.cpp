#include "runtime/Decimal.h"
#include "runtime/FormatException.h"
#include "runtime/OverflowException.h"

#include "runtime/tests/DecimalTestSupport.h"
#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace System;
using DecimalTestSupport::signedText;

namespace {

struct DecimalParseCase {
    std::string text;
    std::string expected;
};

void PrintTo(const DecimalParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << c.expected;
}

class DecimalParse : public ::testing::TestWithParam<DecimalParseCase> {};

TEST_P(DecimalParse, KeepsTheWrittenScaleAndSign)
{
    const DecimalParseCase& c = GetParam();
    EXPECT_EQ(signedText(Decimal::Parse(c.text)), c.expected);
    Decimal result = Decimal::One;
    EXPECT_TRUE(Decimal::TryParse(c.text, result));
    EXPECT_EQ(signedText(result), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalParse,
    ::testing::Values(DecimalParseCase{" +12.50 ", "12.50"},
        DecimalParseCase{"\t7\n", "7"},
        DecimalParseCase{".5", "0.5"},
        DecimalParseCase{"5.", "5"},
        DecimalParseCase{"-0", "-0"},
        DecimalParseCase{"-0.000", "-0.000"},
        DecimalParseCase{"007", "7"},
        // Group separators: only in the integer part, after a digit, repeated or last.
        DecimalParseCase{"1,000,,000.5", "1000000.5"},
        DecimalParseCase{"1,", "1"},
        DecimalParseCase{"1,.5", "1.5"},
        DecimalParseCase{"79228162514264337593543950335", "79228162514264337593543950335"},
        DecimalParseCase{"-79,228,162,514,264,337,593,543,950,335", "-79228162514264337593543950335"},
        DecimalParseCase{"0.0000000000000000000000000000", "0.0000000000000000000000000000"},
        // Places beyond 28 round half to even on the 28th.
        DecimalParseCase{"0.000000000000000000000000000150", "0.0000000000000000000000000002"},
        DecimalParseCase{"0.000000000000000000000000000250", "0.0000000000000000000000000002"},
        DecimalParseCase{"0.0000000000000000000000000002500001", "0.0000000000000000000000000003"},
        DecimalParseCase{"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
        DecimalParseCase{"0.00000000000000000000000000024999", "0.0000000000000000000000000002"},
        DecimalParseCase{"-0.00000000000000000000000000019", "-0.0000000000000000000000000002"},
        // Rounding up to 2^96 gives up the last place.
        DecimalParseCase{"7.92281625142643375935439503359", "7.922816251426433759354395034"}));

class DecimalParseFailure : public ::testing::TestWithParam<DecimalParseCase> {};

TEST_P(DecimalParseFailure, ThrowsAndTryParseLeavesTheResultAlone)
{
    const DecimalParseCase& c = GetParam();
    std::string message;
    try {
        Decimal::Parse(c.text);
        ADD_FAILURE() << "expected an exception";
    } catch (const FormatException& e) {
        message = e.getMessageProperty();
    } catch (const OverflowException& e) {
        message = e.getMessageProperty();
    }
    EXPECT_EQ(message, c.expected);
    Decimal result = Decimal::MinusOne;
    EXPECT_FALSE(Decimal::TryParse(c.text, result));
    EXPECT_EQ(signedText(result), "-1");
}

constexpr const char* kMalformed = "Input string was not in a correct format.";
constexpr const char* kTooLarge = "Value was either too large or too small for a Decimal.";

INSTANTIATE_TEST_SUITE_P(Malformed, DecimalParseFailure,
    ::testing::Values(DecimalParseCase{"", kMalformed},
        DecimalParseCase{"   ", kMalformed},
        DecimalParseCase{".", kMalformed},
        DecimalParseCase{"-.", kMalformed},
        DecimalParseCase{"-", kMalformed},
        DecimalParseCase{" + ", kMalformed},
        DecimalParseCase{"- 5", kMalformed},
        DecimalParseCase{"--1", kMalformed},
        DecimalParseCase{"1-", kMalformed},
        DecimalParseCase{",5", kMalformed},
        DecimalParseCase{"1.000,5", kMalformed},
        DecimalParseCase{"1..2", kMalformed},
        DecimalParseCase{"1.2.", kMalformed},
        DecimalParseCase{"1e5", kMalformed},
        DecimalParseCase{"1 2", kMalformed},
        DecimalParseCase{"$1", kMalformed},
        DecimalParseCase{"0x10", kMalformed},
        DecimalParseCase{"0.00000000000000000000000000001.5", kMalformed}));

INSTANTIATE_TEST_SUITE_P(TooLarge, DecimalParseFailure,
    ::testing::Values(DecimalParseCase{"79228162514264337593543950336", kTooLarge},
        DecimalParseCase{"-79228162514264337593543950336", kTooLarge},
        DecimalParseCase{"100000000000000000000000000000", kTooLarge},
        // 29 significant digits do not fit although the value is below 10.
        DecimalParseCase{"9.9999999999999999999999999999", kTooLarge},
        // The size is checked before a later malformed character is seen.
        DecimalParseCase{"100000000000000000000000000000x", kTooLarge}));

struct DecimalTextCase {
    Decimal value;
    std::string expected;
};

void PrintTo(const DecimalTextCase& c, std::ostream* os)
{
    *os << c.expected;
}

class DecimalToString : public ::testing::TestWithParam<DecimalTextCase> {};

TEST_P(DecimalToString, WritesEveryPlaceOfTheScale)
{
    EXPECT_EQ(GetParam().value.ToString(), GetParam().expected);
}

constexpr unsigned __int128 kMaxMantissa = (static_cast<unsigned __int128>(1) << 96) - 1;

INSTANTIATE_TEST_SUITE_P(Cases, DecimalToString,
    ::testing::Values(DecimalTextCase{Decimal(5, 3, false), "0.005"},
        DecimalTextCase{Decimal(150, 2, false), "1.50"},
        DecimalTextCase{Decimal(12345, 5, true), "-0.12345"},
        DecimalTextCase{Decimal(1, 28, false), "0.0000000000000000000000000001"},
        // A negative zero is written without its sign.
        DecimalTextCase{Decimal(0, 1, true), "0.0"},
        DecimalTextCase{Decimal(0, 0, false), "0"},
        DecimalTextCase{Decimal(kMaxMantissa, 28, false), "7.9228162514264337593543950335"},
        DecimalTextCase{Decimal(kMaxMantissa, 0, true), "-79228162514264337593543950335"},
        DecimalTextCase{Decimal(static_cast<unsigned __int128>(1) << 64, 0, false), "18446744073709551616"}));

TEST(DecimalText, ExamplesAgreeAcrossTheTypes)
{
    EXPECT_EQ((Decimal::One / 8).ToString(), "0.1250000000000000000000000000");
    EXPECT_EQ(Decimal(1e28).ToString(), "9999999999999999583119736832");
    EXPECT_THROW(Decimal::Parse("9.9999999999999999999999999999"), OverflowException);
}

}  // namespace
