#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/Decimal.h"

#include "runtime/tests/DecimalTestSupport.h"
#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace System;
using DecimalTestSupport::bitsOf;

namespace {

struct WordsCase {
    int lo;
    int mid;
    int hi;
    bool negative;
    unsigned char scale;
    std::array<std::uint32_t, 4> bits;
};

class DecimalWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(DecimalWords, RoundTripThroughGetBits)
{
    const WordsCase& c = GetParam();
    EXPECT_EQ(bitsOf(Decimal(c.lo, c.mid, c.hi, c.negative, c.scale)), c.bits);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalWords,
    ::testing::Values(
        // -1.5
        WordsCase{15, 0, 0, true, 1, {15, 0, 0, 0x80010000u}},
        // A negative zero keeps its sign.
        WordsCase{0, 0, 0, true, 2, {0, 0, 0, 0x80020000u}},
        // Negative words are unsigned magnitude words: 2^96 - 1.
        WordsCase{-1, -1, -1, false, 0, {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0}},
        // Each word keeps its own place.
        WordsCase{1, 2, 3, false, 28, {1, 2, 3, 0x001C0000u}},
        WordsCase{static_cast<int>(0x80000000u), 0, static_cast<int>(0x80000000u), true, 0,
            {0x80000000u, 0, 0x80000000u, 0x80000000u}}));

using DecimalTest = StreamTestSupport::ParenthesisedMessagesTest;

TEST_F(DecimalTest, ScaleAbove28IsRefused)
{
    const auto e = StreamTestSupport::thrownBy<ArgumentOutOfRangeException>([] { Decimal(1, 0, 0, false, 29); });
    EXPECT_EQ(e.getParamNameProperty(), "scale");
    EXPECT_EQ(e.getMessageProperty(), "Decimal scale must be in range 0-28. (Parameter 'scale')");
    EXPECT_THROW(Decimal(0, 0, 0, false, 255), ArgumentOutOfRangeException);
}

}  // namespace

namespace {

TEST(DecimalConstants, AreTheValuesTheirTextsParseTo)
{
    EXPECT_EQ(bitsOf(Decimal::MaxValue), bitsOf(Decimal::Parse("79228162514264337593543950335")));
    EXPECT_EQ(bitsOf(Decimal::MinValue), bitsOf(Decimal::Parse("-79228162514264337593543950335")));
    EXPECT_EQ(bitsOf(Decimal::Zero), (std::array<std::uint32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(bitsOf(Decimal::One), (std::array<std::uint32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(bitsOf(Decimal::MinusOne), (std::array<std::uint32_t, 4>{1, 0, 0, 0x80000000u}));
    EXPECT_EQ(bitsOf(Decimal()), bitsOf(Decimal::Zero));
}

TEST(DecimalWordsOfValues, CarrySignScaleAndMagnitude)
{
    EXPECT_EQ(bitsOf(Decimal::Parse("-1.5")), (std::array<std::uint32_t, 4>{15, 0, 0, 0x80010000u}));
    EXPECT_EQ(bitsOf(Decimal::Parse("18446744073709551616.0")), (std::array<std::uint32_t, 4>{0, 0, 10, 0x00010000u}));

    // A negative zero from words prints without its sign but keeps it in the flags.
    const Decimal negativeZero(0, 0, 0, true, 2);
    EXPECT_EQ(negativeZero.ToString(), "0.00");
    EXPECT_EQ(bitsOf(negativeZero)[3], 0x80020000u);
    EXPECT_TRUE(negativeZero == Decimal::Zero);
}

}  // namespace
