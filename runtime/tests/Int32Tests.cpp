#include "runtime/FormatException.h"
#include "runtime/Int32.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace System;

namespace {

struct Int32FormatCase {
    int value;
    const char* format;
    std::string expected;
};

class Int32Format : public ::testing::TestWithParam<Int32FormatCase> {};

TEST_P(Int32Format, GivesExactText)
{
    const Int32FormatCase& c = GetParam();
    EXPECT_EQ(Int32::ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Standard, Int32Format,
    ::testing::Values(
        Int32FormatCase{-17, "", "-17"},
        Int32FormatCase{5, "B8", "00000101"},
        Int32FormatCase{-1, "B", std::string(32, '1')},
        Int32FormatCase{0, "b", "0"},
        Int32FormatCase{0, "B3", "000"},
        Int32FormatCase{6, "B-4", "110"},
        Int32FormatCase{42, "D5", "00042"},
        Int32FormatCase{-42, "d5", "-00042"},
        Int32FormatCase{INT_MIN, "D12", "-002147483648"},
        Int32FormatCase{INT_MIN, "D", "-2147483648"},
        Int32FormatCase{42, "D0", "42"},
        Int32FormatCase{42, "D-3", "42"},
        Int32FormatCase{42, "D5x", "00042"},
        Int32FormatCase{42, "D 5", "00042"},
        Int32FormatCase{42, "D+3", "042"},
        Int32FormatCase{42, "G1", "42"},
        Int32FormatCase{42, "g5", "42"},
        Int32FormatCase{255, "X", "FF"},
        Int32FormatCase{-1, "X", "FFFFFFFF"},
        Int32FormatCase{255, "X4", "00FF"},
        Int32FormatCase{255, "x4", "00ff"},
        Int32FormatCase{255, "X0", "FF"},
        Int32FormatCase{255, "x-9", "ff"}));

INSTANTIATE_TEST_SUITE_P(Custom, Int32Format,
    ::testing::Values(
        Int32FormatCase{1234567, "#,##0", "1,234,567"},
        Int32FormatCase{7, "00,000", "00,007"},
        Int32FormatCase{5, "0.00", "5.00"},
        Int32FormatCase{-5, "[0]", "-[5]"},
        Int32FormatCase{-42, "0000", "-0042"},
        Int32FormatCase{0, "#", ""}));

TEST(Int32ToString, InvalidFormatsThrow)
{
    for (const char* format : {"N2", "C", "E", "P", "R", "%", "-", "Dx", "X2147483648", "B99999999999", "D-"}) {
        try {
            Int32::ToString(5, format);
            ADD_FAILURE() << format << " was accepted";
        } catch (const FormatException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Format specifier was invalid.") << format;
        }
    }
}

TEST(Int32ToString, PercentInACustomFormatIsRefused)
{
    EXPECT_THROW(Int32::ToString(1, "0%"), NotSupportedException);
}

}  // namespace
