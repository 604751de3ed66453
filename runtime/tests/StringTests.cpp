#include "runtime/AppContext.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/String.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace System;

namespace {

const std::string netFrameworkSwitch = "Quillrun.UseNetFrameworkArgumentExceptionMessages";

// The byte 0xC3 0x9F pair is U+00DF; 0xC2 0xA0 is U+00A0 (no-break space).
const std::string sharpS = "\xC3\x9F";
const std::string noBreakSpace = "\xC2\xA0";

StringComparison kind(int value)
{
    return static_cast<StringComparison>(value);
}

struct SearchCase {
    const char* call;
    std::function<int()> search;
    int expected;
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.call;
}

class StringSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(StringSearch, FindsTheExpectedPosition)
{
    EXPECT_EQ(GetParam().search(), GetParam().expected) << GetParam().call;
}

INSTANTIATE_TEST_SUITE_P(Forward, StringSearch,
    ::testing::Values(SearchCase{"IndexOf(abc, empty)", [] { return String::IndexOf("abc", ""); }, 0},
        SearchCase{"IndexOf(empty, empty)", [] { return String::IndexOf("", ""); }, 0},
        SearchCase{"IndexOf(empty, a)", [] { return String::IndexOf("", "a"); }, -1},
        SearchCase{"IndexOf(abcabc, ca)", [] { return String::IndexOf("abcabc", "ca"); }, 2},
        SearchCase{"IndexOf(abc, empty, 3)", [] { return String::IndexOf("abc", "", 3); }, 3},
        SearchCase{"IndexOf(abcabc, bc, 2)", [] { return String::IndexOf("abcabc", "bc", 2); }, 4},
        SearchCase{"IndexOf(abc, 'c', 3)", [] { return String::IndexOf("abc", 'c', 3); }, -1},
        SearchCase{"IndexOf(abcabc, 'a', 1)", [] { return String::IndexOf("abcabc", 'a', 1); }, 3},
        SearchCase{"IndexOf(abcd, cd, 0, 3)", [] { return String::IndexOf("abcd", "cd", 0, 3); }, 2},
        SearchCase{"IndexOf(abcd, cd, 0, 2)", [] { return String::IndexOf("abcd", "cd", 0, 2); }, -1},
        SearchCase{"IndexOf(abc, empty, 3, 0)", [] { return String::IndexOf("abc", "", 3, 0); }, 3},
        SearchCase{"IndexOf(abc, 'a', 3, 0)", [] { return String::IndexOf("abc", 'a', 3, 0); }, -1},
        SearchCase{"IndexOf(abcabc, 'c', 3, 2)", [] { return String::IndexOf("abcabc", 'c', 3, 2); }, -1},
        SearchCase{"IndexOf(abcabc, 'c', 3, 3)", [] { return String::IndexOf("abcabc", 'c', 3, 3); }, 5},
        SearchCase{"IndexOf(xABc, bC, kind 5)",
            [] { return String::IndexOf("xABc", "bC", StringComparison::OrdinalIgnoreCase); }, 2},
        SearchCase{"IndexOf(xABc, bC, kind 4)",
            [] { return String::IndexOf("xABc", "bC", StringComparison::Ordinal); }, -1},
        // A byte from 128 up matches inside a multi-byte character.
        SearchCase{"IndexOf(a + sharp s, 0x9F)", [] { return String::IndexOf("a" + sharpS, '\x9F'); }, 2},
        SearchCase{"IndexOfAny(abc, {})", [] { return String::IndexOfAny("abc", {}); }, -1},
        SearchCase{"IndexOfAny(empty, {a})", [] { return String::IndexOfAny("", {'a'}); }, -1},
        SearchCase{"IndexOfAny(abcabc, {c, b})", [] { return String::IndexOfAny("abcabc", {'c', 'b'}); }, 1}));

INSTANTIATE_TEST_SUITE_P(Backward, StringSearch,
    ::testing::Values(SearchCase{"LastIndexOf(abc, empty)", [] { return String::LastIndexOf("abc", ""); }, 3},
        SearchCase{"LastIndexOf(ab, abc)", [] { return String::LastIndexOf("ab", "abc"); }, -1},
        SearchCase{"LastIndexOf(abcabc, 'b')", [] { return String::LastIndexOf("abcabc", 'b'); }, 4},
        SearchCase{"LastIndexOf(abc, empty, 1)", [] { return String::LastIndexOf("abc", "", 1); }, 2},
        SearchCase{"LastIndexOf(abc, empty, 3)", [] { return String::LastIndexOf("abc", "", 3); }, 3},
        SearchCase{"LastIndexOf(abc, empty, 1, 1)", [] { return String::LastIndexOf("abc", "", 1, 1); }, 1},
        SearchCase{"LastIndexOf(empty, x, 5)", [] { return String::LastIndexOf("", "x", 5); }, -1},
        SearchCase{"LastIndexOf(empty, empty, 5)", [] { return String::LastIndexOf("", "", 5); }, 0},
        SearchCase{"LastIndexOf(empty, empty, -7, -7)", [] { return String::LastIndexOf("", "", -7, -7); }, 0},
        SearchCase{"LastIndexOf(empty, 'x', 9)", [] { return String::LastIndexOf("", 'x', 9); }, -1},
        SearchCase{"LastIndexOf(empty, 'x', 9, -1)", [] { return String::LastIndexOf("", 'x', 9, -1); }, -1},
        SearchCase{"LastIndexOf(abcabc, bc, 4)", [] { return String::LastIndexOf("abcabc", "bc", 4); }, 1},
        SearchCase{"LastIndexOf(abcabc, bc, 6)", [] { return String::LastIndexOf("abcabc", "bc", 6); }, 4},
        SearchCase{"LastIndexOf(abc, abcd, 3)", [] { return String::LastIndexOf("abc", "abcd", 3); }, -1},
        SearchCase{"LastIndexOf(abcabc, bc, 5, 2)", [] { return String::LastIndexOf("abcabc", "bc", 5, 2); }, 4},
        SearchCase{"LastIndexOf(abcabc, bc, 5, 1)", [] { return String::LastIndexOf("abcabc", "bc", 5, 1); }, -1},
        SearchCase{"LastIndexOf(abcabc, bc, 3, 3)", [] { return String::LastIndexOf("abcabc", "bc", 3, 3); }, 1},
        SearchCase{"LastIndexOf(abcabc, 'a', 2)", [] { return String::LastIndexOf("abcabc", 'a', 2); }, 0},
        SearchCase{"LastIndexOf(abc, 'a', 3, 4)", [] { return String::LastIndexOf("abc", 'a', 3, 4); }, 0},
        SearchCase{"LastIndexOf(abc, 'a', 3, 2)", [] { return String::LastIndexOf("abc", 'a', 3, 2); }, -1},
        SearchCase{"LastIndexOf(abc, 'c', 2, 0)", [] { return String::LastIndexOf("abc", 'c', 2, 0); }, -1},
        SearchCase{"LastIndexOf(ABCabc, Bc, kind 1)",
            [] { return String::LastIndexOf("ABCabc", "Bc", StringComparison::CurrentCultureIgnoreCase); }, 4},
        SearchCase{"LastIndexOfAny(abcabc, {a, b})", [] { return String::LastIndexOfAny("abcabc", {'a', 'b'}); }, 4},
        SearchCase{"LastIndexOfAny(abc, {})", [] { return String::LastIndexOfAny("abc", {}); }, -1}));

struct RangeFailure {
    const char* call;
    std::function<void()> operation;
    const char* paramName;
    const char* message;
};

void PrintTo(const RangeFailure& c, std::ostream* os)
{
    *os << c.call;
}

class StringSearchRange : public ::testing::TestWithParam<RangeFailure> {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }
};

TEST_P(StringSearchRange, ThrowsWithParameterAndMessage)
{
    const auto& c = GetParam();
    try {
        c.operation();
        FAIL() << c.call << " did not throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.getParamNameProperty(), c.paramName) << c.call;
        EXPECT_EQ(e.getMessageProperty(), std::string(c.message) + " (Parameter '" + c.paramName + "')") << c.call;
    }
}

constexpr const char* indexOfStart = "String::IndexOf: startIndex must be within the bounds of the string.";
constexpr const char* indexOfCount = "String::IndexOf: count must refer to a location within the string.";
constexpr const char* lastStart = "String::LastIndexOf: startIndex must be within the bounds of the string.";
constexpr const char* lastCount = "String::LastIndexOf: count must refer to a location within the string.";

INSTANTIATE_TEST_SUITE_P(Bounds, StringSearchRange,
    ::testing::Values(RangeFailure{"IndexOf(abc, empty, 4)", [] { String::IndexOf("abc", "", 4); }, "startIndex",
                          indexOfStart},
        RangeFailure{"IndexOf(abc, 'a', -1)", [] { String::IndexOf("abc", 'a', -1); }, "startIndex", indexOfStart},
        RangeFailure{"IndexOf(abc, 'a', 1, 3)", [] { String::IndexOf("abc", 'a', 1, 3); }, "count", indexOfCount},
        RangeFailure{"IndexOf(abc, b, 0, -1)", [] { String::IndexOf("abc", "b", 0, -1); }, "count", indexOfCount},
        // The start is checked before the count.
        RangeFailure{"IndexOf(abc, b, 4, -1)", [] { String::IndexOf("abc", "b", 4, -1); }, "startIndex",
            indexOfStart},
        RangeFailure{"LastIndexOf(abc, 'a', 4)", [] { String::LastIndexOf("abc", 'a', 4); }, "startIndex",
            lastStart},
        RangeFailure{"LastIndexOf(abc, a, -1)", [] { String::LastIndexOf("abc", "a", -1); }, "startIndex",
            lastStart},
        RangeFailure{"LastIndexOf(abc, 'a', 3, 5)", [] { String::LastIndexOf("abc", 'a', 3, 5); }, "count",
            lastCount},
        RangeFailure{"LastIndexOf(abc, a, 1, 3)", [] { String::LastIndexOf("abc", "a", 1, 3); }, "count", lastCount},
        RangeFailure{"LastIndexOf(abc, a, 4, -1)", [] { String::LastIndexOf("abc", "a", 4, -1); }, "startIndex",
            lastStart}));

TEST(StringTests, PrefixSuffixAndContainment)
{
    EXPECT_TRUE(String::StartsWith("Hello", "", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(String::StartsWith("Hello", "hEL", StringComparison::InvariantCultureIgnoreCase));
    EXPECT_FALSE(String::StartsWith("Hello", "hel", StringComparison::InvariantCulture));
    EXPECT_FALSE(String::StartsWith("He", "Hello"));
    EXPECT_TRUE(String::EndsWith("", ""));
    EXPECT_TRUE(String::EndsWith("Hello", "LLO", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(String::EndsWith("", 'o'));
    EXPECT_TRUE(String::EndsWith("Hello", 'o'));
    EXPECT_FALSE(String::StartsWith("", 'H'));
    EXPECT_TRUE(String::Contains("", ""));
    EXPECT_TRUE(String::Contains("abc", 'b'));
    EXPECT_FALSE(String::Contains("abc", "B"));
    EXPECT_TRUE(String::Contains("abc", "B", StringComparison::OrdinalIgnoreCase));
}

TEST(StringTests, WhiteSpaceIsTheSixAsciiBytesOnly)
{
    EXPECT_TRUE(String::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(String::IsNullOrWhiteSpace(" \t\n\v\f\r"));
    EXPECT_FALSE(String::IsNullOrWhiteSpace("\xA0"));
    EXPECT_FALSE(String::IsNullOrWhiteSpace(noBreakSpace));
    EXPECT_FALSE(String::IsNullOrWhiteSpace(std::string(1, '\0')));
    EXPECT_TRUE(String::IsNullOrEmpty(""));
    EXPECT_FALSE(String::IsEmpty(" "));
}

TEST(StringTests, CaseMappingTouchesOnlyAsciiLetters)
{
    EXPECT_EQ(String::ToUpper(sharpS + "abc"), sharpS + "ABC");
    EXPECT_EQ(String::ToUpperInvariant("a@z[`{"), "A@Z[`{");
    EXPECT_EQ(String::ToLower("\xC3\x84Z@"), "\xC3\x84z@");
    EXPECT_EQ(String::ToLowerInvariant("AZ[`"), "az[`");
}

struct CompareCase {
    const char* a;
    const char* b;
    int kind;
    int expectedSign;
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << "Compare(" << c.a << ", " << c.b << ", kind " << c.kind << ")";
}

class StringCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(StringCompare, OrdersByBytesAndFoldsOnlyTheIgnoreCaseKinds)
{
    const auto& c = GetParam();
    const int order = String::Compare(c.a, c.b, kind(c.kind));
    EXPECT_EQ((order > 0) - (order < 0), c.expectedSign) << c.a << " vs " << c.b << " kind " << c.kind;
    EXPECT_EQ(String::Equals(c.a, c.b, kind(c.kind)), c.expectedSign == 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StringCompare,
    ::testing::Values(CompareCase{"a", "ab", 4, -1}, CompareCase{"b", "ab", 4, 1}, CompareCase{"ABC", "abc", 5, 0},
        CompareCase{"ABC", "abc", 4, -1}, CompareCase{"ABC", "abc", 1, 0}, CompareCase{"ABC", "abc", 3, 0},
        CompareCase{"ABC", "abc", 0, -1}, CompareCase{"ABC", "abc", 2, -1}, CompareCase{"ABC", "abc", 6, -1},
        CompareCase{"", "", 4, 0},
        // Bytes order as unsigned values: a lead byte of a multi-byte character sorts after z.
        CompareCase{"\xC3\x84", "z", 4, 1}, CompareCase{"[", "a", 4, -1}, CompareCase{"[", "A", 5, -1}));

TEST(StringTests, CompareOrdinalIsExactlyOneStep)
{
    EXPECT_EQ(String::CompareOrdinal("b", "a"), 1);
    EXPECT_EQ(String::CompareOrdinal("a", "z"), -1);
    EXPECT_EQ(String::CompareOrdinal("abc", "a"), 1);
    EXPECT_EQ(String::CompareOrdinal("abc", "abc"), 0);
    EXPECT_LT(String::Compare("Abc", "abc", false), 0);
    EXPECT_EQ(String::Compare("Abc", "abc", true), 0);
    EXPECT_TRUE(String::Equals("Abc", "aBC", true));
    EXPECT_FALSE(String::Equals("Abc", "aBC"));
    EXPECT_FALSE(String::Equals("abc", std::string("abc\0", 4)));
}

TEST(StringTests, HashIsFixedForTheBytes)
{
    struct HashCase {
        std::string text;
        int expected;
    };
    // Covers the tail-only path and the eight-byte block path.
    const std::vector<HashCase> cases = {
        {"", 1266203134},
        {"abc", -538603071},
        {"a", -846449777},
        {"A", 591628624},
        {"abcdefgh", -175821992},
        {"abcdefghijk", -472299966},
        {"Gr\xC3\xBC\xC3\x9F" "e", 1991730967},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(String::GetHashCode(c.text), c.expected) << c.text;
    }
}

}  // namespace
