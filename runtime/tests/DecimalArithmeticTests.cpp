#include "runtime/Decimal.h"
#include "runtime/DivideByZeroException.h"
#include "runtime/OverflowException.h"

#include "runtime/tests/DecimalTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace System;
using DecimalTestSupport::dec;
using DecimalTestSupport::kMax;
using DecimalTestSupport::signedText;

namespace {

Decimal apply(const Decimal& a, char op, const Decimal& b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    default:
        return a % b;
    }
}

// Expected texts show the scale and, for zeros, the sign bit ("-0.00").
struct BinaryCase {
    std::string a;
    char op;
    std::string b;
    std::string expected;
};

void PrintTo(const BinaryCase& c, std::ostream* os)
{
    *os << c.a << ' ' << c.op << ' ' << c.b << " = " << c.expected;
}

class DecimalBinaryResult : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(DecimalBinaryResult, GivesExactDigitsScaleAndSign)
{
    const BinaryCase& c = GetParam();
    EXPECT_EQ(signedText(apply(dec(c.a), c.op, dec(c.b))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Addition, DecimalBinaryResult,
    ::testing::Values(
        // The scale is never reduced.
        BinaryCase{"1.10", '+', "2.20", "3.30"},
        BinaryCase{"5", '+', "0.00", "5.00"},
        // A zero sum is positive, whatever the operands' signs.
        BinaryCase{"0.1", '+', "-0.1", "0.0"},
        BinaryCase{"-0", '+', "-0", "0"},
        BinaryCase{"-1.5", '+', "1", "-0.5"},
        BinaryCase{"1", '+', "-1.5", "-0.5"},
        // Carries out of the low and middle words.
        BinaryCase{"4294967295", '+', "1", "4294967296"},
        BinaryCase{"18446744073709551615", '+', "1", "18446744073709551616"},
        BinaryCase{"-18446744073709551616", '+', "1", "-18446744073709551615"},
        // MaxValue cannot gain a place, so 0.4 is rounded away while aligning.
        BinaryCase{kMax, '+', "0.4", kMax},
        // Dropped digits are rounded one place at a time: 1.45 -> 1.5 -> 2.
        BinaryCase{kMax, '+', "-1.45", "79228162514264337593543950333"},
        // A sum beyond 96 bits loses places, halves rounded away from zero.
        BinaryCase{"79228162514264337593543950.335", '+', "79228162514264337593543950.335",
            "158456325028528675187087900.67"},
        BinaryCase{"7922816251426433759354395033.5", '+', "1.0", "7922816251426433759354395035"},
        BinaryCase{"-7922816251426433759354395033.5", '+', "-1.0", "-7922816251426433759354395035"}));

INSTANTIATE_TEST_SUITE_P(Subtraction, DecimalBinaryResult,
    ::testing::Values(
        // Subtracting a zero returns the left operand as it is, scale and sign included.
        BinaryCase{"5", '-', "0.00", "5"},
        BinaryCase{"5", '-', "-0.00", "5"},
        BinaryCase{"-0.00", '-', "0", "-0.00"},
        BinaryCase{"0.3", '-', "0.1", "0.2"},
        BinaryCase{"-1", '-', "-1", "0"},
        BinaryCase{"0", '-', "5", "-5"},
        BinaryCase{"18446744073709551616", '-', "0.5", "18446744073709551615.5"},
        BinaryCase{"-79228162514264337593543950334", '-', "1", "-79228162514264337593543950335"}));

INSTANTIATE_TEST_SUITE_P(Multiplication, DecimalBinaryResult,
    ::testing::Values(
        BinaryCase{"-1.5", '*', "2", "-3.0"},
        // A zero factor gives a positive zero of scale 0.
        BinaryCase{"0.00", '*', "-5.5", "0"},
        BinaryCase{"-5.5", '*', "-0", "0"},
        BinaryCase{kMax, '*', "1.0", kMax},
        // Products across word boundaries.
        BinaryCase{"4294967296", '*', "4294967296", "18446744073709551616"},
        BinaryCase{"18446744073709551615", '*', "4294967295", "79228162495817593515539431425"},
        // A 192-bit product with scale 56 is brought back to 96 bits.
        BinaryCase{"7.9228162514264337593543950335", '*', "7.9228162514264337593543950335",
            "62.771017353866807638357894231"},
        // Scale 29 loses a place, the half rounded up; a product rounded to zero keeps its sign.
        BinaryCase{"0.00000000000001", '*', "0.000000000000015", "0.0000000000000000000000000002"},
        BinaryCase{"0.0000000000000000000000000001", '*', "0.0000000000000000000000000001",
            "0.0000000000000000000000000000"},
        BinaryCase{"-0.0000000000000000000000000001", '*', "0.0000000000000000000000000001",
            "-0.0000000000000000000000000000"}));

INSTANTIATE_TEST_SUITE_P(Division, DecimalBinaryResult,
    ::testing::Values(
        // The quotient keeps every place it computed.
        BinaryCase{"1", '/', "8", "0.1250000000000000000000000000"},
        BinaryCase{"1", '/', "1", "1.0000000000000000000000000000"},
        BinaryCase{"1", '/', "3", "0.3333333333333333333333333333"},
        BinaryCase{"2", '/', "3", "0.6666666666666666666666666667"},
        BinaryCase{"-1", '/', "7", "-0.1428571428571428571428571429"},
        // The dividend 100 gains only 26 places within 96 bits.
        BinaryCase{"100", '/', "3", "33.33333333333333333333333333"},
        BinaryCase{"1000", '/', "0.001", "1000000.0000000000000000000000"},
        BinaryCase{kMax, '/', "4294967296", "18446744073709551616"},
        // A zero dividend gives a positive zero of scale 0.
        BinaryCase{"0", '/', "1", "0"},
        BinaryCase{"-0.00", '/', "5", "0"},
        // Halves of the last place round up; a quotient rounded to zero keeps its sign.
        BinaryCase{"0.0000000000000000000000000001", '/', "2", "0.0000000000000000000000000001"},
        BinaryCase{"0.0000000000000000000000000003", '/', "2", "0.0000000000000000000000000002"},
        BinaryCase{"-0.0000000000000000000000000001", '/', "3", "-0.0000000000000000000000000000"}));

INSTANTIATE_TEST_SUITE_P(Remainder, DecimalBinaryResult,
    ::testing::Values(
        BinaryCase{"7.5", '%', "2", "1.5"},
        BinaryCase{"-7.5", '%', "2", "-1.5"},
        // The dividend's sign, never the divisor's.
        BinaryCase{"7.5", '%', "-2", "1.5"},
        BinaryCase{"-123.456", '%', "7", "-4.456"},
        // A zero remainder is positive, at the finer scale.
        BinaryCase{"6", '%', "2", "0"},
        BinaryCase{"-6", '%', "2", "0"},
        BinaryCase{"7.50", '%', "2.5", "0.00"},
        // A dividend smaller than the divisor comes back as it is.
        BinaryCase{"0.5", '%', "2.000", "0.5"},
        BinaryCase{"-0.00", '%', "3", "-0.00"},
        BinaryCase{"10", '%', "0.3", "0.1"},
        BinaryCase{"1", '%', "0.0000000000000000000000000003", "0.0000000000000000000000000001"},
        // Exact where a rounded quotient would be one too large, or would overflow.
        BinaryCase{"9999999999999999999999999999", '%', "10000000000000000000000000000",
            "9999999999999999999999999999"},
        BinaryCase{kMax, '%', "0.11", "0.08"},
        BinaryCase{kMax, '%', "1.1", "0.3"}));

class DecimalBinaryFailure : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(DecimalBinaryFailure, ThrowsWithItsMessageAndLeavesTheOperandAlone)
{
    const BinaryCase& c = GetParam();
    const Decimal a = dec(c.a);
    const Decimal b = dec(c.b);
    try {
        apply(a, c.op, b);
        ADD_FAILURE() << "expected an exception";
    } catch (const OverflowException& e) {
        EXPECT_EQ(e.getMessageProperty(), c.expected);
    } catch (const DivideByZeroException& e) {
        EXPECT_EQ(e.getMessageProperty(), c.expected);
    }

    Decimal target = a;
    const std::function<void()> compound[] = {
        [&] { target += b; }, [&] { target -= b; }, [&] { target *= b; }, [&] { target /= b; }};
    const std::string ops = "+-*/";
    if (const auto index = ops.find(c.op); index != std::string::npos) {
        EXPECT_ANY_THROW(compound[index]());
        EXPECT_EQ(signedText(target), signedText(a));
    }
}

constexpr const char* kDivideByZero = "Attempted to divide by zero.";

INSTANTIATE_TEST_SUITE_P(Cases, DecimalBinaryFailure,
    ::testing::Values(
        // 0.5 is rounded up to 1 while aligning with MaxValue.
        BinaryCase{kMax, '+', "0.5", DecimalTestSupport::kOverflow},
        BinaryCase{"-79228162514264337593543950335", '-', "1", DecimalTestSupport::kOverflow},
        BinaryCase{kMax, '*', "10", DecimalTestSupport::kOverflow},
        BinaryCase{"18446744073709551616", '*', "4294967296", DecimalTestSupport::kOverflow},
        BinaryCase{kMax, '/', "0.1", DecimalTestSupport::kOverflow},
        BinaryCase{kMax, '/', "0.5", DecimalTestSupport::kOverflow},
        BinaryCase{"1", '/', "0", kDivideByZero},
        BinaryCase{"0", '/', "0", kDivideByZero},
        BinaryCase{"1", '/', "-0.00", kDivideByZero},
        BinaryCase{"7.5", '%', "0", kDivideByZero},
        BinaryCase{"0", '%', "0.0", kDivideByZero}));

TEST(DecimalArithmetic, CompoundAssignmentKeepsTheResult)
{
    Decimal total = dec("1.5");
    total += dec("2.25");
    EXPECT_EQ(signedText(total), "3.75");
    total -= Decimal::One;
    total *= 4;
    total /= 8;
    EXPECT_EQ(signedText(total), "1.375000000000000000000000000");
}

TEST(DecimalArithmetic, NegationLeavesZerosAsTheyAre)
{
    EXPECT_EQ(signedText(-dec("1.50")), "-1.50");
    EXPECT_EQ(signedText(-dec("-1.50")), "1.50");
    EXPECT_EQ(signedText(-dec("-0.00")), "-0.00");
    EXPECT_EQ(signedText(-dec("0.0")), "0.0");
    EXPECT_EQ(signedText(-Decimal::MaxValue), signedText(Decimal::MinValue));
}

TEST(DecimalArithmetic, AbsClearsTheSignAndKeepsTheScale)
{
    EXPECT_EQ(signedText(Decimal::Abs(dec("-2.50"))), "2.50");
    EXPECT_EQ(signedText(Decimal::Abs(dec("-0.0"))), "0.0");
    EXPECT_EQ(signedText(Decimal::Abs(dec("3"))), "3");
}

// a against b: -1, 0 or 1; every operator must agree with it, both ways round.
struct DecimalCompareCase {
    std::string a;
    std::string b;
    int order;
};

void PrintTo(const DecimalCompareCase& c, std::ostream* os)
{
    *os << c.a << " <=> " << c.b;
}

class DecimalComparison : public ::testing::TestWithParam<DecimalCompareCase> {};

TEST_P(DecimalComparison, AllOperatorsAgree)
{
    const DecimalCompareCase& c = GetParam();
    const Decimal a = dec(c.a);
    const Decimal b = dec(c.b);
    EXPECT_EQ(a == b, c.order == 0);
    EXPECT_EQ(a != b, c.order != 0);
    EXPECT_EQ(a < b, c.order < 0);
    EXPECT_EQ(a <= b, c.order <= 0);
    EXPECT_EQ(a > b, c.order > 0);
    EXPECT_EQ(a >= b, c.order >= 0);
    EXPECT_EQ(b < a, c.order > 0);
    EXPECT_EQ(b == a, c.order == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalComparison,
    ::testing::Values(
        DecimalCompareCase{"1.10", "1.1", 0},
        DecimalCompareCase{"1.10", "1.11", -1},
        DecimalCompareCase{"-0.00", "0", 0},
        DecimalCompareCase{"-0", "0.000", 0},
        DecimalCompareCase{"-1", "1", -1},
        DecimalCompareCase{"-2", "-1", -1},
        DecimalCompareCase{"-1.5", "-1.50", 0},
        DecimalCompareCase{"2", "10", -1},
        DecimalCompareCase{"0.0000000000000000000000000001", "0", 1},
        DecimalCompareCase{"-0.0000000000000000000000000001", "-0", -1},
        DecimalCompareCase{"18446744073709551616", "18446744073709551615.9", 1},
        DecimalCompareCase{kMax, "79228162514264337593543950334", 1},
        DecimalCompareCase{"-79228162514264337593543950335", kMax, -1},
        // Aligning rounds: the integer above the ten-times bound meets the bound plus a half.
        DecimalCompareCase{"7922816251426433759354395034", "7922816251426433759354395033.5", 0},
        DecimalCompareCase{"7922816251426433759354395034", "7922816251426433759354395033.4", 1}));

}  // namespace
