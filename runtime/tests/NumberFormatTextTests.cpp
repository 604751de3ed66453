#include "runtime/CultureInfo.h"
#include "runtime/NumberFormatText.h"
#include "runtime/Single.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace System;
using namespace System::detail;
using System::Globalization::CultureInfo;
using System::Globalization::NumberFormatInfo;

namespace {

TEST(LocalizeFormatted, InvariantSymbolsLeaveTheTextAlone)
{
    NumberFormatInfo info;
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-1,234.5e+07 NaN -Infinity", info), "-1,234.5e+07 NaN -Infinity");

    // The currency fields only decide whether anything is replaced; they never replace anything.
    info.setCurrencySymbolProperty("$");
    info.setCurrencyDecimalSeparatorProperty(",");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-1,234.5", info), "-1,234.5");
}

TEST(LocalizeFormatted, SwapsSeparatorsWithoutTouchingACharacterTwice)
{
    NumberFormatInfo info;
    info.setNumberDecimalSeparatorProperty(",");
    info.setNumberGroupSeparatorProperty(".");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("1,234.57", info), "1.234,57");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-1.5e+07", info), "-1,5e+07");
}

TEST(LocalizeFormatted, ReplacesTheLongestSymbolAtEachPosition)
{
    NumberFormatInfo info;
    info.setNegativeInfinitySymbolProperty("-\xE2\x88\x9E");
    info.setPositiveInfinitySymbolProperty("\xE2\x88\x9E");
    info.setNaNSymbolProperty("n/a");
    info.setNegativeSignProperty("\xE2\x88\x92");
    info.setPositiveSignProperty("plus ");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-Infinity", info), "-\xE2\x88\x9E");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("Infinity", info), "\xE2\x88\x9E");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("NaN", info), "n/a");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-2.5e+07", info), "\xE2\x88\x92" "2.5eplus 07");
}

TEST(LocalizeFormatted, InvariantNegativeInfinityIsRewrittenPiecewise)
{
    NumberFormatInfo info;
    info.setNegativeSignProperty("~");
    info.setPositiveInfinitySymbolProperty("inf");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted("-Infinity", info), "~inf");
}

TEST(LocalizeFormatted, CultureTableSeparatorsApplyToFloatText)
{
    const NumberFormatInfo german = CultureInfo::MakeNumberFormat("de-DE");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted(Single::ToString(-1234.5f, "G7"), german), "-1234,5");
    EXPECT_EQ(NumberFormatText::LocalizeFormatted(Single::ToString(123456789.0f, "G7"), german), "1,234568e+08");
}

TEST(NumberFormatTextAdd, ListsOnlyRealNewReplacements)
{
    std::vector<NumberFormatText::Replacement> table;
    NumberFormatText::add(table, ".", ",");
    NumberFormatText::add(table, "", "x");
    NumberFormatText::add(table, "-", "-");
    NumberFormatText::add(table, ".", ";");
    NumberFormatText::add(table, "+", "");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].source, ".");
    EXPECT_EQ(table[0].replacement, ",");
    EXPECT_EQ(table[1].source, "+");
    EXPECT_EQ(table[1].replacement, "");
}

}  // namespace
