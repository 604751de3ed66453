#include "runtime/FormatException.h"
#include "runtime/Single.h"

#include <gtest/gtest.h>

#include <limits>

using namespace System;

namespace {

struct SingleFormatCase {
    float value;
    const char* format;
    const char* expected;
};

class SingleFormat : public ::testing::TestWithParam<SingleFormatCase> {};

TEST_P(SingleFormat, GivesExactText)
{
    const SingleFormatCase& c = GetParam();
    EXPECT_EQ(Single::ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

// The default text uses the float's own shortest digits, not those of the widened double.
INSTANTIATE_TEST_SUITE_P(Default, SingleFormat,
    ::testing::Values(
        SingleFormatCase{0.1f, "", "0.1"},
        SingleFormatCase{1.0f / 3.0f, "", "0.33333334"},
        SingleFormatCase{16777217.0f, "", "16777216"},
        SingleFormatCase{std::numeric_limits<float>::max(), "", "3.4028235e+38"},
        SingleFormatCase{100000.0f, "", "1e+05"},
        SingleFormatCase{-0.0f, "", "-0"},
        SingleFormatCase{std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
        SingleFormatCase{-std::numeric_limits<float>::infinity(), "", "-Infinity"}));

// Precision formats show the exact binary value; R, G and custom formats the shortest digits.
INSTANTIATE_TEST_SUITE_P(Standard, SingleFormat,
    ::testing::Values(
        SingleFormatCase{0.1f, "F10", "0.1000000015"},
        SingleFormatCase{0.1f, "G10", "0.1000000015"},
        SingleFormatCase{0.1f, "R", "0.1"},
        SingleFormatCase{0.1f, "G", "0.1"},
        SingleFormatCase{0.1f, "E", "1.000000E-001"},
        SingleFormatCase{0.1f, "0.0000000000", "0.1000000000"},
        SingleFormatCase{1234567.0f, "N0", "1,234,567"},
        SingleFormatCase{123456789.0f, "G7", "1.234568e+08"},
        SingleFormatCase{1.5f, "G7", "1.5"},
        SingleFormatCase{-2.75f, "G7", "-2.75"},
        SingleFormatCase{std::numeric_limits<float>::quiet_NaN(), "Q", "NaN"},
        SingleFormatCase{std::numeric_limits<float>::infinity(), "G7", "Infinity"}));

TEST(SingleToString, InvalidStandardFormatsThrow)
{
    for (const char* format : {"X", "D2", "C", "G2147483648"}) {
        EXPECT_THROW(Single::ToString(1.5f, format), FormatException) << format;
    }
}

}  // namespace
