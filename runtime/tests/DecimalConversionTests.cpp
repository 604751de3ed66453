#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/Decimal.h"
#include "runtime/OverflowException.h"

#include "runtime/tests/DecimalTestSupport.h"
#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace System;
using DecimalTestSupport::dec;
using DecimalTestSupport::signedText;

namespace {

TEST(DecimalFromInteger, KeepsEveryDigitAndTheSign)
{
    EXPECT_EQ(signedText(Decimal(0)), "0");
    EXPECT_EQ(signedText(Decimal(-1)), "-1");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<int>::min())), "-2147483648");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<long long>::min())), "-9223372036854775808");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<long>::max())), "9223372036854775807");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<unsigned int>::max())), "4294967295");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<unsigned long long>::max())), "18446744073709551615");
    EXPECT_EQ(signedText(Decimal(std::numeric_limits<unsigned long>::max())), "18446744073709551615");
}

struct DecimalFromDoubleCase {
    double value;
    std::string expected;
};

void PrintTo(const DecimalFromDoubleCase& c, std::ostream* os)
{
    *os << c.value << " -> " << c.expected;
}

class DecimalFromDouble : public ::testing::TestWithParam<DecimalFromDoubleCase> {};

TEST_P(DecimalFromDouble, TakesThePlacesOfTheScaledDouble)
{
    EXPECT_EQ(signedText(Decimal(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalFromDouble,
    ::testing::Values(DecimalFromDoubleCase{0.1, "0.1"},
        DecimalFromDoubleCase{-1.5, "-1.5"},
        // At most 15 places.
        DecimalFromDoubleCase{1.0 / 3, "0.333333333333333"},
        DecimalFromDoubleCase{2.0 / 3, "0.666666666666667"},
        // Whole only after 11 rounded multiplications, so the trailing 2 stays.
        DecimalFromDoubleCase{123456.789, "123456.78900000002"},
        // The exact value of the double nearest to 10^28, not a 1 and 28 zeros.
        DecimalFromDoubleCase{1e28, "9999999999999999583119736832"},
        DecimalFromDoubleCase{18446744073709551616.0, "18446744073709551616"},
        DecimalFromDoubleCase{7.922816251426433e28, "79228162514264328797450928128"},
        DecimalFromDoubleCase{1e-20, "0"},
        // Zeros are positive with scale 0.
        DecimalFromDoubleCase{-0.0, "0"},
        DecimalFromDoubleCase{-1e-20, "0"},
        DecimalFromDoubleCase{2.50, "2.5"}));

TEST(DecimalFromDouble, FloatIsWidenedFirst)
{
    EXPECT_EQ(signedText(Decimal(0.5f)), "0.5");
    // The float nearest 0.1 is 0.100000001490116..., which needs more than 15 places.
    EXPECT_EQ(signedText(Decimal(0.1f)), "0.100000001490116");
}

TEST(DecimalFromDouble, RefusesWhatCannotBeADecimal)
{
    const struct {
        double value;
        const char* message;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "Cannot convert NaN to Decimal."},
        {std::numeric_limits<double>::infinity(), "Cannot convert Infinity to Decimal."},
        {-std::numeric_limits<double>::infinity(), "Cannot convert Infinity to Decimal."},
        {8e28, "Value too large for Decimal."},
        {-8e28, "Value too large for Decimal."},
        // 2^96 passes the size test but its mantissa needs 97 bits at scale 0.
        {79228162514264337593543950336.0, "Decimal overflow."},
    };
    for (const auto& c : cases) {
        const auto e = StreamTestSupport::thrownBy<OverflowException>([&] { Decimal{c.value}; });
        EXPECT_EQ(e.getMessageProperty(), c.message) << c.value;
    }
}

TEST(DecimalToDouble, DividesByTheRoundedPowerOfTen)
{
    EXPECT_EQ(dec("0.1").ToDouble(), 0.1);
    EXPECT_EQ(dec("-2.50").ToDouble(), -2.5);
    EXPECT_EQ(Decimal(1e28).ToDouble(), 1e28);
    EXPECT_EQ(Decimal::MaxValue.ToDouble(), 7.922816251426434e28);
    // 1 / (the double nearest 10^28), which is not the double nearest 1e-28.
    EXPECT_EQ(dec("0.0000000000000000000000000001").ToDouble(), 1.0 / 1e28);
    EXPECT_NE(1.0 / 1e28, 1e-28);
    EXPECT_EQ(dec("18446744073709551617").ToDouble(), 18446744073709551616.0);
    EXPECT_TRUE(std::signbit(dec("-0.00").ToDouble()));
    EXPECT_EQ(dec("0.1").ToSingle(), 0.1f);
    EXPECT_EQ(Decimal::MinValue.ToSingle(), -7.9228163e28f);
}

// Each conversion's result written as a signed decimal integer.
using Conversion = std::function<std::string(const Decimal&)>;

const Conversion toInt32 = [](const Decimal& d) { return std::to_string(d.ToInt32()); };
const Conversion toInt64 = [](const Decimal& d) { return std::to_string(d.ToInt64()); };
const Conversion toUInt32 = [](const Decimal& d) { return std::to_string(d.ToUInt32()); };
const Conversion toUInt64 = [](const Decimal& d) { return std::to_string(d.ToUInt64()); };
const Conversion toByte = [](const Decimal& d) { return std::to_string(Decimal::ToByte(d)); };
const Conversion toSByte = [](const Decimal& d) { return std::to_string(Decimal::ToSByte(d)); };
const Conversion toInt16 = [](const Decimal& d) { return std::to_string(Decimal::ToInt16(d)); };
const Conversion toUInt16 = [](const Decimal& d) { return std::to_string(Decimal::ToUInt16(d)); };

struct IntegerCase {
    const char* name;
    const Conversion* convert;
    std::string input;
    // The value, or the overflow message.
    std::string expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << c.name << '(' << c.input << ')';
}

class DecimalToInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(DecimalToInteger, TruncatesThenChecksTheRange)
{
    const IntegerCase& c = GetParam();
    std::string result;
    try {
        result = (*c.convert)(dec(c.input));
    } catch (const OverflowException& e) {
        result = e.getMessageProperty();
    }
    EXPECT_EQ(result, c.expected);
}

std::string tooLargeFor(const std::string& type)
{
    return "Value was either too large or too small for " + type + ".";
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalToInteger,
    ::testing::Values(IntegerCase{"ToInt32", &toInt32, "-2147483648.9", "-2147483648"},
        IntegerCase{"ToInt32", &toInt32, "2147483647.99", "2147483647"},
        IntegerCase{"ToInt32", &toInt32, "2147483648", tooLargeFor("an Int32")},
        IntegerCase{"ToInt32", &toInt32, "-2147483649", tooLargeFor("an Int32")},
        // Above 64 bits: nothing may wrap into range.
        IntegerCase{"ToInt32", &toInt32, "18446744073709551616", tooLargeFor("an Int32")},
        IntegerCase{"ToInt64", &toInt64, "-9223372036854775808.5", "-9223372036854775808"},
        IntegerCase{"ToInt64", &toInt64, "9223372036854775807.9", "9223372036854775807"},
        IntegerCase{"ToInt64", &toInt64, "9223372036854775808", tooLargeFor("an Int64")},
        IntegerCase{"ToUInt32", &toUInt32, "-0.9", "0"},
        IntegerCase{"ToUInt32", &toUInt32, "-1", tooLargeFor("a UInt32")},
        IntegerCase{"ToUInt32", &toUInt32, "4294967295.5", "4294967295"},
        IntegerCase{"ToUInt64", &toUInt64, "18446744073709551615.999", "18446744073709551615"},
        IntegerCase{"ToUInt64", &toUInt64, "18446744073709551616", tooLargeFor("a UInt64")},
        IntegerCase{"ToUInt64", &toUInt64, "-0.5", "0"},
        IntegerCase{"ToByte", &toByte, "255.9", "255"},
        IntegerCase{"ToByte", &toByte, "256", tooLargeFor("an unsigned byte")},
        // Beyond 32 bits, still reported with the narrow type's message.
        IntegerCase{"ToByte", &toByte, "4294967296", tooLargeFor("an unsigned byte")},
        IntegerCase{"ToByte", &toByte, "-1", tooLargeFor("an unsigned byte")},
        IntegerCase{"ToSByte", &toSByte, "-128.5", "-128"},
        IntegerCase{"ToSByte", &toSByte, "128", tooLargeFor("a signed byte")},
        IntegerCase{"ToSByte", &toSByte, "-2147483649", tooLargeFor("a signed byte")},
        IntegerCase{"ToInt16", &toInt16, "-32768", "-32768"},
        IntegerCase{"ToInt16", &toInt16, "32768", tooLargeFor("an Int16")},
        IntegerCase{"ToUInt16", &toUInt16, "65535.5", "65535"},
        IntegerCase{"ToUInt16", &toUInt16, "65536", tooLargeFor("a UInt16")},
        IntegerCase{"ToUInt16", &toUInt16, "-0.1", "0"}));

struct UnaryCase {
    const char* name;
    Decimal (*apply)(const Decimal&);
    std::string input;
    std::string expected;
};

void PrintTo(const UnaryCase& c, std::ostream* os)
{
    *os << c.name << '(' << c.input << ") = " << c.expected;
}

class DecimalIntegerPart : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(DecimalIntegerPart, HasScaleZero)
{
    const UnaryCase& c = GetParam();
    EXPECT_EQ(signedText(c.apply(dec(c.input))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalIntegerPart,
    ::testing::Values(UnaryCase{"Truncate", &Decimal::Truncate, "-7.9", "-7"},
        UnaryCase{"Truncate", &Decimal::Truncate, "-0.5", "0"},
        UnaryCase{"Truncate", &Decimal::Truncate, "7.9228162514264337593543950335", "7"},
        // Scale 0 comes back unchanged, a negative zero included.
        UnaryCase{"Truncate", &Decimal::Truncate, "-0", "-0"},
        UnaryCase{"Floor", &Decimal::Floor, "-2.5", "-3"},
        UnaryCase{"Floor", &Decimal::Floor, "-2.0", "-2"},
        UnaryCase{"Floor", &Decimal::Floor, "2.7", "2"},
        UnaryCase{"Floor", &Decimal::Floor, "-0.5", "-1"},
        UnaryCase{"Floor", &Decimal::Floor, "-0.00", "0"},
        UnaryCase{"Floor", &Decimal::Floor, "-0", "-0"},
        UnaryCase{"Floor", &Decimal::Floor, "-7922816251426433759354395033.5", "-7922816251426433759354395034"},
        UnaryCase{"Ceiling", &Decimal::Ceiling, "2.1", "3"},
        UnaryCase{"Ceiling", &Decimal::Ceiling, "2.0", "2"},
        UnaryCase{"Ceiling", &Decimal::Ceiling, "-2.7", "-2"},
        UnaryCase{"Ceiling", &Decimal::Ceiling, "-0.5", "0"},
        UnaryCase{"Ceiling", &Decimal::Ceiling, "0.0000000000000000000000000001", "1"}));

struct RoundCase {
    std::string input;
    int decimals;
    MidpointRounding mode;
    std::string expected;
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.input << " to " << c.decimals << " places, mode " << static_cast<int>(c.mode);
}

class DecimalRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRound, DropsPlacesByTheMode)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(signedText(Decimal::Round(dec(c.input), c.decimals, c.mode)), c.expected);
}

using M = MidpointRounding;

INSTANTIATE_TEST_SUITE_P(Cases, DecimalRound,
    ::testing::Values(RoundCase{"2.345", 2, M::ToEven, "2.34"},
        RoundCase{"2.355", 2, M::ToEven, "2.36"},
        RoundCase{"2.3451", 2, M::ToEven, "2.35"},
        RoundCase{"0.5", 0, M::ToEven, "0"},
        RoundCase{"1.5", 0, M::ToEven, "2"},
        RoundCase{"-2.345", 2, M::AwayFromZero, "-2.35"},
        RoundCase{"2.3449", 2, M::AwayFromZero, "2.34"},
        RoundCase{"2.349", 2, M::ToZero, "2.34"},
        RoundCase{"-2.349", 2, M::ToZero, "-2.34"},
        RoundCase{"-2.341", 2, M::ToNegativeInfinity, "-2.35"},
        RoundCase{"2.349", 2, M::ToNegativeInfinity, "2.34"},
        RoundCase{"2.341", 2, M::ToPositiveInfinity, "2.35"},
        RoundCase{"-2.349", 2, M::ToPositiveInfinity, "-2.34"},
        RoundCase{"2.340", 2, M::ToPositiveInfinity, "2.34"},
        // A result of zero is positive.
        RoundCase{"-0.001", 2, M::ToEven, "0.00"},
        RoundCase{"-0.005", 2, M::ToNegativeInfinity, "-0.01"},
        // Places are never added.
        RoundCase{"1.20", 5, M::ToEven, "1.20"},
        RoundCase{"-0.00", 28, M::AwayFromZero, "-0.00"},
        // All 28 places dropped at once.
        RoundCase{"7.9228162514264337593543950335", 0, M::ToEven, "8"}));

using DecimalRoundArguments = StreamTestSupport::ParenthesisedMessagesTest;

TEST_F(DecimalRoundArguments, RefusesPlacesOutsideTheRange)
{
    for (const int decimals : {-1, 29, std::numeric_limits<int>::min()}) {
        const auto e = StreamTestSupport::thrownBy<ArgumentOutOfRangeException>(
            [&] { Decimal::Round(Decimal::One, decimals, MidpointRounding::ToEven); });
        EXPECT_EQ(e.getParamNameProperty(), "decimals");
        EXPECT_EQ(e.getMessageProperty(), "decimals must be in range 0-28. (Parameter 'decimals')");
    }
}

TEST_F(DecimalRoundArguments, RefusesUnknownModesNamingTheValue)
{
    for (const int mode : {5, -1}) {
        const auto e = StreamTestSupport::thrownBy<ArgumentException>(
            [&] { Decimal::Round(dec("1.5"), 0, static_cast<MidpointRounding>(mode)); });
        EXPECT_EQ(e.getParamNameProperty(), "mode");
        EXPECT_EQ(e.getMessageProperty(), "The value '" + std::to_string(mode)
                + "' is not valid for this usage of the type MidpointRounding. (Parameter 'mode')");
    }
}

}  // namespace
