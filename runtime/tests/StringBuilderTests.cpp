#include "runtime/AppContext.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/StringBuilder.h"
#include "runtime/tests/AppContextSupport.h"
#include "runtime/tests/ArgumentMessageSwitch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

using namespace System;
using System::Text::StringBuilder;
using ArgumentMessageSwitch::netFrameworkSwitch;

namespace {

struct NumberCase {
    const char* name;
    std::function<void(StringBuilder&)> append;
    std::string expected;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class StringBuilderNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StringBuilderNumbers, AppendsTheFixedText)
{
    StringBuilder builder("<");
    GetParam().append(builder);
    EXPECT_EQ(builder.ToString(), "<" + GetParam().expected);
}

template <typename Number>
std::function<void(StringBuilder&)> appending(Number number)
{
    return [number](StringBuilder& builder) { builder.Append(number); };
}

constexpr double doubleInfinity = std::numeric_limits<double>::infinity();
constexpr double doubleNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Integers, StringBuilderNumbers,
    ::testing::Values(NumberCase{"minus 42", appending(-42), "-42"}, NumberCase{"zero", appending(0), "0"},
        NumberCase{"int minimum", appending(std::numeric_limits<int>::min()), "-2147483648"},
        NumberCase{"int64 minimum", appending(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        NumberCase{"long long maximum", appending(std::numeric_limits<long long>::max()), "9223372036854775807"},
        NumberCase{"true then false",
            [](StringBuilder& builder) { builder.Append(true).Append(false); }, "TrueFalse"}));

INSTANTIATE_TEST_SUITE_P(Doubles, StringBuilderNumbers,
    ::testing::Values(NumberCase{"1.5", appending(1.5), "1.5"}, NumberCase{"100", appending(100.0), "100"},
        NumberCase{"10000", appending(10000.0), "10000"}, NumberCase{"100000", appending(100000.0), "1e+05"},
        NumberCase{"0.001", appending(0.001), "0.001"}, NumberCase{"0.0001", appending(0.0001), "1e-04"},
        NumberCase{"0.1", appending(0.1), "0.1"}, NumberCase{"one third", appending(1.0 / 3), "0.3333333333333333"},
        NumberCase{"123456.789", appending(123456.789), "123456.789"},
        NumberCase{"1e300", appending(1e300), "1e+300"},
        NumberCase{"negative zero", appending(-0.0), "-0"}, NumberCase{"infinity", appending(doubleInfinity), "inf"},
        NumberCase{"minus infinity", appending(-doubleInfinity), "-inf"}, NumberCase{"NaN", appending(doubleNaN), "nan"},
        NumberCase{"negative NaN", appending(-doubleNaN), "-nan"}));

// A float is written by its own precision, not through the double nearest it.
INSTANTIATE_TEST_SUITE_P(Floats, StringBuilderNumbers,
    ::testing::Values(NumberCase{"0.1f", appending(0.1f), "0.1"}, NumberCase{"1/3 f", appending(1.0f / 3), "0.33333334"},
        NumberCase{"16777216f", appending(16777216.0f), "16777216"}, NumberCase{"1e10f", appending(1e10f), "1e+10"},
        NumberCase{"float infinity", appending(std::numeric_limits<float>::infinity()), "inf"}));

TEST(StringBuilderTests, AppendsChainInOrder)
{
    StringBuilder builder;
    EXPECT_TRUE(builder.Empty());
    builder.Append(std::string("ab")).Append('c').Append("de").Append(static_cast<const char*>(nullptr));
    builder.Append('x', 0).Append('-', 3).AppendLine("l").AppendLine();
    EXPECT_EQ(builder.ToString(), "abcde---l\n\n");
    EXPECT_EQ(builder.getLengthProperty(), 11);
    builder.Clear();
    EXPECT_TRUE(builder.Empty());
    EXPECT_EQ(builder.AppendLine().ToString(), "\n");
}

TEST(StringBuilderTests, EditsInPlace)
{
    StringBuilder builder("abc");
    builder.Insert(3, "x").Insert(0, "y");
    EXPECT_EQ(builder.ToString(), "yabcx");
    builder.Remove(1, 3);
    EXPECT_EQ(builder.ToString(), "yx");
    builder.Remove(2, 0);
    EXPECT_EQ(builder.ToString(), "yx");
}

TEST(StringBuilderTests, ReplaceNeverSearchesWhatItInserted)
{
    const struct {
        const char* content;
        const char* oldValue;
        const char* newValue;
        const char* expected;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaa", "aa", "b", "ba"},
        {"abcabc", "bc", "", "aa"},
        {"abc", "x", "y", "abc"},
        {"", "x", "y", ""},
    };
    for (const auto& c : cases) {
        StringBuilder builder(c.content);
        EXPECT_EQ(builder.Replace(c.oldValue, c.newValue).ToString(), c.expected) << c.content << " " << c.oldValue;
    }
}

TEST(StringBuilderTests, LengthCutsOrPadsWithZeroBytes)
{
    StringBuilder builder("abc");
    builder.setLengthProperty(5);
    EXPECT_EQ(builder.ToString(), std::string("abc\0\0", 5));
    EXPECT_EQ(builder.getLengthProperty(), 5);
    builder.setLengthProperty(1);
    EXPECT_EQ(builder.ToString(), "a");
    builder.setLengthProperty(0);
    EXPECT_TRUE(builder.Empty());
}

TEST(StringBuilderTests, CopyToWritesOnlyTheRequestedBytes)
{
    const StringBuilder builder("abc");
    std::array<char, 4> buffer{'.', '.', '.', '.'};
    builder.CopyTo(1, buffer.data(), 4, 1, 2);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), ".bc.");
    builder.CopyTo(3, buffer.data(), 1, 0, 0);
    builder.CopyTo(0, buffer.data(), 4, 4, 0);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), ".bc.");
}

struct BuilderFailure {
    const char* call;
    std::function<void(StringBuilder&)> operation;
    int hresult;
    const char* paramName;
    std::string message;
};

void PrintTo(const BuilderFailure& c, std::ostream* os)
{
    *os << c.call;
}

class StringBuilderFailures : public ::testing::TestWithParam<BuilderFailure> {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_P(StringBuilderFailures, ThrowsAndLeavesTheContent)
{
    const auto& c = GetParam();
    StringBuilder builder("abc");
    try {
        c.operation(builder);
        FAIL() << c.call << " did not throw";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.getHResultProperty(), c.hresult);
        EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        EXPECT_EQ(e.getMessageProperty(), c.message);
    }
    EXPECT_EQ(builder.ToString(), "abc");
}

constexpr int outOfRange = ArgumentOutOfRangeException::HResult;
constexpr int argument = ArgumentException::HResult;
char copyBuffer[16];

std::string withParameter(const std::string& message, const std::string& paramName)
{
    return message + " (Parameter '" + paramName + "')";
}

const std::string nonNegative = "Non-negative number required.";

INSTANTIATE_TEST_SUITE_P(Checks, StringBuilderFailures,
    ::testing::Values(
        BuilderFailure{"Append(x, -1)", [](StringBuilder& b) { b.Append('x', -1); }, outOfRange, "repeatCount",
            withParameter(nonNegative, "repeatCount")},
        BuilderFailure{"setLength(-1)", [](StringBuilder& b) { b.setLengthProperty(-1); }, outOfRange, "value",
            withParameter(nonNegative, "value")},
        BuilderFailure{"Insert(4, x)", [](StringBuilder& b) { b.Insert(4, "x"); }, outOfRange, "index",
            withParameter("Index must be within the bounds of the StringBuilder.", "index")},
        BuilderFailure{"Insert(-1, x)", [](StringBuilder& b) { b.Insert(-1, "x"); }, outOfRange, "index",
            withParameter("Index must be within the bounds of the StringBuilder.", "index")},
        BuilderFailure{"Remove(-1, -1)", [](StringBuilder& b) { b.Remove(-1, -1); }, outOfRange, "startIndex",
            withParameter(nonNegative, "startIndex")},
        BuilderFailure{"Remove(1, -1)", [](StringBuilder& b) { b.Remove(1, -1); }, outOfRange, "count",
            withParameter(nonNegative, "count")},
        BuilderFailure{"Remove(4, 0)", [](StringBuilder& b) { b.Remove(4, 0); }, outOfRange, "count",
            withParameter("Index and count must refer to a location within the string.", "count")},
        BuilderFailure{"Remove(1, 3)", [](StringBuilder& b) { b.Remove(1, 3); }, outOfRange, "count",
            withParameter("Index and count must refer to a location within the string.", "count")},
        BuilderFailure{"Replace(empty, x)", [](StringBuilder& b) { b.Replace("", "x"); }, argument, "oldValue",
            withParameter("The value cannot be an empty string.", "oldValue")},
        BuilderFailure{"CopyTo(null)", [](StringBuilder& b) { b.CopyTo(0, nullptr, 1, 0, 1); },
            ArgumentNullException::HResult, "destination", withParameter("Value cannot be null.", "destination")},
        BuilderFailure{"CopyTo(count -1)", [](StringBuilder& b) { b.CopyTo(-1, copyBuffer, -1, -1, -1); },
            outOfRange, "count", withParameter(nonNegative, "count")},
        BuilderFailure{"CopyTo(destinationIndex -1)", [](StringBuilder& b) { b.CopyTo(-1, copyBuffer, -1, -1, 0); },
            outOfRange, "destinationIndex", withParameter(nonNegative, "destinationIndex")},
        BuilderFailure{"CopyTo(destinationLength -1)", [](StringBuilder& b) { b.CopyTo(-1, copyBuffer, -1, 0, 0); },
            outOfRange, "destinationLength", withParameter(nonNegative, "destinationLength")},
        BuilderFailure{"CopyTo(sourceIndex 4)", [](StringBuilder& b) { b.CopyTo(4, copyBuffer, 16, 0, 0); },
            outOfRange, "sourceIndex",
            withParameter("Index was out of range. Must be non-negative and less than or equal to the length of "
                          "the StringBuilder.",
                "sourceIndex")},
        BuilderFailure{"CopyTo(2, 10, 0, 2)", [](StringBuilder& b) { b.CopyTo(2, copyBuffer, 10, 0, 2); }, argument,
            "", "sourceIndex was greater than the length of the source StringBuilder minus count."},
        BuilderFailure{"CopyTo(0, 2, 1, 2)", [](StringBuilder& b) { b.CopyTo(0, copyBuffer, 2, 1, 2); }, argument,
            "",
            "Offset and length were out of bounds for the destination array, or count is greater than the number "
            "of elements from destinationIndex to the end of the destination array."}));

}  // namespace
