#include "runtime/Double.h"
#include "runtime/FormatException.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace System;

namespace {

struct DoubleDefaultCase {
    double value;
    const char* expected;
};

TEST(DoubleToString, DefaultTextIsTheShortestRoundTripInTheShorterNotation)
{
    const DoubleDefaultCase cases[] = {
        {0.1, "0.1"},
        {123.456, "123.456"},
        {10000, "10000"},
        {100000, "1e+05"},
        {1234567, "1234567"},
        {1e15, "1e+15"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00015, "0.00015"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-0.0, "-0"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const DoubleDefaultCase& c : cases) {
        EXPECT_EQ(Double::ToString(c.value), c.expected) << c.expected;
        EXPECT_EQ(Double::ToString(c.value, ""), c.expected) << c.expected;
    }
}

struct DoubleFormatCase {
    double value;
    const char* format;
    const char* expected;
};

class DoubleFormat : public ::testing::TestWithParam<DoubleFormatCase> {};

TEST_P(DoubleFormat, GivesExactText)
{
    const DoubleFormatCase& c = GetParam();
    EXPECT_EQ(Double::ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Standard, DoubleFormat,
    ::testing::Values(
        DoubleFormatCase{1234.5678, "F", "1234.57"},
        DoubleFormatCase{1234.5678, "F0", "1235"},
        DoubleFormatCase{0.125, "F2", "0.12"},
        DoubleFormatCase{0.375, "f2", "0.38"},
        DoubleFormatCase{2.5, "F0", "2"},
        DoubleFormatCase{0.1, "F20", "0.10000000000000000555"},
        DoubleFormatCase{-0.001, "F2", "-0.00"},
        DoubleFormatCase{1234.5678, "N", "1,234.57"},
        DoubleFormatCase{1234567.891, "N1", "1,234,567.9"},
        DoubleFormatCase{-1234.5, "N0", "-1,234"},
        DoubleFormatCase{123, "N", "123.00"},
        DoubleFormatCase{1234.5678, "E", "1.234568E+003"},
        DoubleFormatCase{1234.5678, "E2", "1.23E+003"},
        DoubleFormatCase{1234.5678, "e0", "1e+003"},
        DoubleFormatCase{0, "E", "0.000000E+000"},
        DoubleFormatCase{1e100, "E1", "1.0E+100"},
        DoubleFormatCase{1e-100, "e3", "1.000e-100"},
        DoubleFormatCase{1234.5678, "G", "1234.5678"},
        DoubleFormatCase{1234.5678, "G0", "1234.5678"},
        DoubleFormatCase{1234.5678, "G3", "1.23e+03"},
        DoubleFormatCase{0.0001234, "G3", "0.000123"},
        DoubleFormatCase{0.00001234, "g3", "1.23e-05"},
        DoubleFormatCase{100, "G2", "1e+02"},
        DoubleFormatCase{0.5, "G1", "0.5"},
        DoubleFormatCase{1234.5678, "R", "1234.5678"},
        DoubleFormatCase{1234.5678, "r17", "1234.5678"},
        DoubleFormatCase{1234.5678, "F0002", "1234.57"}));

// The general notation has a 512-byte limit: 1e308 needs 309 digits and fits, the smallest
// subnormal's 751 significant digits do not and fall back to the default text.
INSTANTIATE_TEST_SUITE_P(GeneralLimit, DoubleFormat,
    ::testing::Values(
        DoubleFormatCase{1e308, "G400",
            "1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633289784946888990612"
            "4966972117251561159028374314008832830700919814604603127166450293302718569748969958855904333838446616500117"
            "8426897626212945177628091195786707458122783970171784415105291802893207873272974885715430223118336"},
        DoubleFormatCase{std::numeric_limits<double>::denorm_min(), "G1000", "5e-324"}));

// Anything that is not a letter followed only by digits is a custom format; its rounding
// works on the shortest text, not the binary value.
INSTANTIATE_TEST_SUITE_P(Custom, DoubleFormat,
    ::testing::Values(
        DoubleFormatCase{1.005, "0.00", "1.01"},
        DoubleFormatCase{0.125, "0.00", "0.13"},
        DoubleFormatCase{1234.5678, "#,##0.00", "1,234.57"},
        DoubleFormatCase{1e20, "#,##0", "100,000,000,000,000,000,000"},
        DoubleFormatCase{1.5e-07, "0.000000##", "0.00000015"},
        DoubleFormatCase{-0.0, "0.0", "0.0"},
        DoubleFormatCase{5, "xyz", "xyz"},
        DoubleFormatCase{12.5, "F2x", "F2x"},
        DoubleFormatCase{12.5, "N 2", "N 2"}));

// Non-finite values never reach the format, however invalid it is.
INSTANTIATE_TEST_SUITE_P(NonFinite, DoubleFormat,
    ::testing::Values(
        DoubleFormatCase{std::numeric_limits<double>::quiet_NaN(), "Q", "NaN"},
        DoubleFormatCase{std::numeric_limits<double>::infinity(), "0%", "Infinity"},
        DoubleFormatCase{-std::numeric_limits<double>::infinity(), "F2", "-Infinity"}));

TEST(DoubleToString, InvalidStandardFormatsThrow)
{
    for (const char* format : {"Q", "C", "D", "P", "X", "X2", "F2147483648", "E99999999999"}) {
        try {
            Double::ToString(1.0, format);
            ADD_FAILURE() << format << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Format specifier was invalid.") << format;
        }
    }
}

TEST(DoubleToString, CustomFormatRefusalsReachTheCaller)
{
    EXPECT_THROW(Double::ToString(1.0, "0%"), NotSupportedException);
    EXPECT_THROW(Double::ToString(1.0, "0.0E+0"), NotSupportedException);
}

std::string cLibraryText(const char* conversion, int precision, double value)
{
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, conversion, precision, value)) + 1, '\0');
    std::snprintf(text.data(), text.size(), conversion, precision, value);
    text.pop_back();
    return text;
}

std::string significand(const std::string& exponentText)
{
    return exponentText.substr(0, exponentText.find('E'));
}

// Precisions beyond a double's exact expansion must still match the C library digit for digit.
TEST(DoubleToString, LargePrecisionsMatchTheExactExpansion)
{
    const double values[] = {0.1, -1.0 / 3.0, 5e-324, 1.7976931348623157e308, 123456.789};
    for (const double value : values) {
        for (const int precision : {17, 767, 1074, 1100, 1300}) {
            const std::string digits = std::to_string(precision);
            EXPECT_EQ(Double::ToString(value, "F" + digits), cLibraryText("%.*f", precision, value))
                << value << " F" << precision;
            // The C library writes two- or three-digit exponents; ours always have three.
            EXPECT_EQ(significand(Double::ToString(value, "E" + digits)),
                significand(cLibraryText("%.*E", precision, value)))
                << value << " E" << precision;
        }
    }
}

}  // namespace
