#include "runtime/AppContext.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/Environment.h"
#include "runtime/String.h"
#include "runtime/tests/AppContextSupport.h"
#include "runtime/tests/ArgumentMessageSwitch.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace System;
using ArgumentMessageSwitch::netFrameworkSwitch;

namespace {

// The byte 0xC3 0x9F pair is U+00DF; 0xC2 0xA0 is U+00A0 (no-break space).
const std::string sharpS = "\xC3\x9F";
const std::string noBreakSpace = "\xC2\xA0";

StringComparison kind(int value)
{
    return static_cast<StringComparison>(value);
}

// One call and the result it must give; the call text names the case.
template <typename Result>
struct Case {
    const char* call;
    std::function<Result()> operation;
    Result expected;
};

template <typename Result>
void PrintTo(const Case<Result>& c, std::ostream* os)
{
    *os << c.call;
}

using SearchCase = Case<int>;

class StringSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(StringSearch, FindsTheExpectedPosition)
{
    EXPECT_EQ(GetParam().operation(), GetParam().expected) << GetParam().call;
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

class StringRangeChecks : public ::testing::TestWithParam<RangeFailure> {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;
};

TEST_P(StringRangeChecks, ThrowsWithParameterAndMessage)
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

INSTANTIATE_TEST_SUITE_P(Bounds, StringRangeChecks,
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

constexpr const char* removeRange = "String::Remove: startIndex and count must refer to a location within the string.";

INSTANTIATE_TEST_SUITE_P(Editing, StringRangeChecks,
    ::testing::Values(
        RangeFailure{"Create(-1, x)", [] { String::Create(-1, 'x'); }, "count",
            "String::Create: count must not be negative."},
        RangeFailure{"PadLeft(abc, -1)", [] { String::PadLeft("abc", -1); }, "totalWidth",
            "String::PadLeft: totalWidth must not be negative."},
        RangeFailure{"PadRight(abc, -1, x)", [] { String::PadRight("abc", -1, 'x'); }, "totalWidth",
            "String::PadRight: totalWidth must not be negative."},
        RangeFailure{"Substring(abc, 4)", [] { String::Substring("abc", 4); }, "startIndex",
            "startIndex cannot be larger than length of string."},
        RangeFailure{"Substring(abc, 4, -1)", [] { String::Substring("abc", 4, -1); }, "startIndex",
            "startIndex cannot be larger than length of string."},
        RangeFailure{"Substring(abc, 1, 3)", [] { String::Substring("abc", 1, 3); }, "length",
            "Index and length must refer to a location within the string."},
        RangeFailure{"Remove(abc, 4)", [] { String::Remove("abc", 4); }, "startIndex",
            "String::Remove: startIndex must be within the bounds of the string."},
        RangeFailure{"Remove(abc, -1)", [] { String::Remove("abc", -1); }, "startIndex",
            "String::Remove: startIndex must be within the bounds of the string."},
        RangeFailure{"Remove(abc, 1, 5)", [] { String::Remove("abc", 1, 5); }, "startIndex", removeRange},
        RangeFailure{"Remove(abc, 1, -1)", [] { String::Remove("abc", 1, -1); }, "startIndex", removeRange},
        RangeFailure{"Remove(abc, 1, INT_MAX)", [] { String::Remove("abc", 1, INT_MAX); }, "startIndex",
            removeRange},
        RangeFailure{"Insert(abc, 4, x)", [] { String::Insert("abc", 4, "x"); }, "startIndex",
            "String::Insert: startIndex must be within the bounds of the string."},
        RangeFailure{"Insert(abc, -1, x)", [] { String::Insert("abc", -1, "x"); }, "startIndex",
            "String::Insert: startIndex must be within the bounds of the string."},
        RangeFailure{"ToCharArray(abc, 2, 2)", [] { String::ToCharArray("abc", 2, 2); }, "index",
            "String::ToCharArray: index out of range"},
        RangeFailure{"ToCharArray(abc, 1, INT_MAX)", [] { String::ToCharArray("abc", 1, INT_MAX); }, "index",
            "String::ToCharArray: index out of range"},
        RangeFailure{"ToCharArray(abc, -1, 1)", [] { String::ToCharArray("abc", -1, 1); }, "index",
            "String::ToCharArray: index out of range"}));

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

struct StringCompareCase {
    const char* a;
    const char* b;
    int kind;
    int expectedSign;
};

void PrintTo(const StringCompareCase& c, std::ostream* os)
{
    *os << "Compare(" << c.a << ", " << c.b << ", kind " << c.kind << ")";
}

class StringCompare : public ::testing::TestWithParam<StringCompareCase> {};

TEST_P(StringCompare, OrdersByBytesAndFoldsOnlyTheIgnoreCaseKinds)
{
    const auto& c = GetParam();
    const int order = String::Compare(c.a, c.b, kind(c.kind));
    EXPECT_EQ((order > 0) - (order < 0), c.expectedSign) << c.a << " vs " << c.b << " kind " << c.kind;
    EXPECT_EQ(String::Equals(c.a, c.b, kind(c.kind)), c.expectedSign == 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StringCompare,
    ::testing::Values(StringCompareCase{"a", "ab", 4, -1}, StringCompareCase{"b", "ab", 4, 1}, StringCompareCase{"ABC", "abc", 5, 0},
        StringCompareCase{"ABC", "abc", 4, -1}, StringCompareCase{"ABC", "abc", 1, 0}, StringCompareCase{"ABC", "abc", 3, 0},
        StringCompareCase{"ABC", "abc", 0, -1}, StringCompareCase{"ABC", "abc", 2, -1}, StringCompareCase{"ABC", "abc", 6, -1},
        StringCompareCase{"", "", 4, 0},
        // Bytes order as unsigned values: a lead byte of a multi-byte character sorts after z.
        StringCompareCase{"\xC3\x84", "z", 4, 1}, StringCompareCase{"[", "a", 4, -1}, StringCompareCase{"[", "A", 5, -1}));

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

using StringTextCase = Case<std::string>;

class StringEditing : public ::testing::TestWithParam<StringTextCase> {};

TEST_P(StringEditing, BuildsTheExpectedText)
{
    EXPECT_EQ(GetParam().operation(), GetParam().expected) << GetParam().call;
}

INSTANTIATE_TEST_SUITE_P(Trimming, StringEditing,
    ::testing::Values(StringTextCase{"Trim(blanks and line ends)", [] { return String::Trim(" \t\r\n\v\f "); }, ""},
        StringTextCase{"Trim(nbsp a space)", [] { return String::Trim(noBreakSpace + "a "); }, noBreakSpace + "a"},
        StringTextCase{"TrimStart(  a  )", [] { return String::TrimStart("  a  "); }, "a  "},
        StringTextCase{"TrimEnd(  a  )", [] { return String::TrimEnd("  a  "); }, "  a"},
        StringTextCase{"Trim(xxaxx, {x})", [] { return String::Trim("xxaxx", {'x'}); }, "a"},
        StringTextCase{"Trim(xxaxx, {})", [] { return String::Trim("xxaxx", {}); }, "xxaxx"},
        StringTextCase{"TrimEnd(xxx, {x})", [] { return String::TrimEnd("xxx", {'x'}); }, ""},
        StringTextCase{"TrimStart(xyaxy, {y, x})", [] { return String::TrimStart("xyaxy", {'y', 'x'}); }, "axy"},
        // Set members are bytes: a lead byte above 127 is trimmed on its own.
        StringTextCase{"Trim(nbsp a, {0xC2})", [] { return String::Trim(noBreakSpace + "a", {'\xC2'}); }, "\xA0" "a"}));

INSTANTIATE_TEST_SUITE_P(Filling, StringEditing,
    ::testing::Values(StringTextCase{"PadLeft(abc, 5)", [] { return String::PadLeft("abc", 5); }, "  abc"},
        StringTextCase{"PadLeft(abc, 2)", [] { return String::PadLeft("abc", 2); }, "abc"},
        StringTextCase{"PadLeft(ab, 4, 0)", [] { return String::PadLeft("ab", 4, '0'); }, "00ab"},
        StringTextCase{"PadRight(abc, 5, x)", [] { return String::PadRight("abc", 5, 'x'); }, "abcxx"},
        StringTextCase{"PadRight(abc, 3)", [] { return String::PadRight("abc", 3); }, "abc"},
        StringTextCase{"PadRight(a, 2)", [] { return String::PadRight("a", 2); }, "a "},
        StringTextCase{"Create(0, x)", [] { return String::Create(0, 'x'); }, ""},
        StringTextCase{"Create(3, x)", [] { return String::Create(3, 'x'); }, "xxx"}));

INSTANTIATE_TEST_SUITE_P(Cutting, StringEditing,
    ::testing::Values(StringTextCase{"Substring(abc, 3)", [] { return String::Substring("abc", 3); }, ""},
        StringTextCase{"Substring(abc, 1)", [] { return String::Substring("abc", 1); }, "bc"},
        StringTextCase{"Substring(abcd, 1, 2)", [] { return String::Substring("abcd", 1, 2); }, "bc"},
        StringTextCase{"Substring(abc, 3, 0)", [] { return String::Substring("abc", 3, 0); }, ""},
        StringTextCase{"Remove(abc, 1)", [] { return String::Remove("abc", 1); }, "a"},
        StringTextCase{"Remove(abc, 3)", [] { return String::Remove("abc", 3); }, "abc"},
        StringTextCase{"Remove(abcde, 1, 2)", [] { return String::Remove("abcde", 1, 2); }, "ade"},
        StringTextCase{"Remove(abc, 3, 0)", [] { return String::Remove("abc", 3, 0); }, "abc"},
        StringTextCase{"Insert(abc, 3, x)", [] { return String::Insert("abc", 3, "x"); }, "abcx"},
        StringTextCase{"Insert(abc, 0, xy)", [] { return String::Insert("abc", 0, "xy"); }, "xyabc"}));

INSTANTIATE_TEST_SUITE_P(Replacing, StringEditing,
    ::testing::Values(StringTextCase{"Replace(aaa, aa, b)", [] { return String::Replace("aaa", "aa", "b"); }, "ba"},
        StringTextCase{"Replace(aaa, a, aa)", [] { return String::Replace("aaa", "a", "aa"); }, "aaaaaa"},
        StringTextCase{"Replace(abc, empty, x)", [] { return String::Replace("abc", "", "x"); }, "abc"},
        StringTextCase{"Replace(abab, ab, empty)", [] { return String::Replace("abab", "ab", ""); }, ""},
        StringTextCase{"Replace(xabcx, abc, Z)", [] { return String::Replace("xabcx", "abc", "Z"); }, "xZx"},
        StringTextCase{"Replace(a.b.c, '.', '/')", [] { return String::Replace("a.b.c", '.', '/'); }, "a/b/c"}));

INSTANTIATE_TEST_SUITE_P(Joining, StringEditing,
    ::testing::Values(
        StringTextCase{"Join(comma, {})", [] { return String::Join(",", std::vector<std::string>{}); }, ""},
        StringTextCase{"Join(comma, {a})", [] { return String::Join(", ", std::vector<std::string>{"a"}); }, "a"},
        StringTextCase{"Join(', ', {a, empty, c})",
            [] { return String::Join(", ", std::vector<std::string>{"a", "", "c"}); }, "a, , c"},
        StringTextCase{"Join('-', {a, b, c})", [] { return String::Join('-', std::vector<std::string>{"a", "b", "c"}); },
            "a-b-c"},
        StringTextCase{"Join(comma, ints)", [] { return String::Join(",", std::vector<int>{1, -2, INT_MIN}); },
            "1,-2,-2147483648"},
        StringTextCase{"Join(comma, {0.5, -1})", [] { return String::Join(",", std::vector<double>{0.5, -1.0}); },
            "0.500000,-1.000000"},
        StringTextCase{"Join(semicolon, {1/3, 2/3, 1e20})",
            [] { return String::Join(";", std::vector<double>{1.0 / 3, 2.0 / 3, 1e20}); },
            "0.333333;0.666667;100000000000000000000.000000"},
        StringTextCase{"Join(space, {inf, -inf, nan, -0})",
            [] {
                constexpr double infinity = std::numeric_limits<double>::infinity();
                return String::Join(" ",
                    std::vector<double>{infinity, -infinity, std::numeric_limits<double>::quiet_NaN(), -0.0});
            },
            "inf -inf nan -0.000000"},
        StringTextCase{"Concat(a, b)", [] { return String::Concat("a", "b"); }, "ab"},
        StringTextCase{"Concat(a, empty, c)", [] { return String::Concat("a", "", "c"); }, "ac"},
        StringTextCase{"Concat(a, b, c, d)", [] { return String::Concat("a", "b", "c", "d"); }, "abcd"},
        StringTextCase{"Concat({})", [] { return String::Concat(std::vector<std::string>{}); }, ""},
        StringTextCase{"Concat({x, empty, y})", [] { return String::Concat(std::vector<std::string>{"x", "", "y"}); },
            "xy"}));

using PiecesCase = Case<std::vector<std::string>>;

class StringSplit : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(StringSplit, GivesThePiecesInOrder)
{
    EXPECT_EQ(GetParam().operation(), GetParam().expected) << GetParam().call;
}

using Pieces = std::vector<std::string>;
constexpr auto removeEmpty = StringSplitOptions::RemoveEmptyEntries;
constexpr auto trimEntries = StringSplitOptions::TrimEntries;

INSTANTIATE_TEST_SUITE_P(Separators, StringSplit,
    ::testing::Values(PiecesCase{"Split(empty, ',')", [] { return String::Split("", ','); }, Pieces{""}},
        PiecesCase{"Split(a,,b, ',')", [] { return String::Split("a,,b", ','); }, Pieces{"a", "", "b"}},
        PiecesCase{"Split(,a,, ',')", [] { return String::Split(",a,", ','); }, Pieces{"", "a", ""}},
        PiecesCase{"Split(a;b,c, {',', ';'})", [] { return String::Split("a;b,c", std::vector<char>{',', ';'}); },
            Pieces{"a", "b", "c"}},
        PiecesCase{"Split(a,b, {})", [] { return String::Split("a,b", std::vector<char>{}); }, Pieces{"a,b"}},
        PiecesCase{"Split(abc, empty)", [] { return String::Split("abc", std::string()); }, Pieces{"abc"}},
        PiecesCase{"Split(empty, empty)", [] { return String::Split("", std::string()); }, Pieces{""}},
        PiecesCase{"Split(empty, ::)", [] { return String::Split("", std::string("::")); }, Pieces{""}},
        PiecesCase{"Split(aaa, aa)", [] { return String::Split("aaa", std::string("aa")); }, Pieces{"", "a"}},
        PiecesCase{"Split(a::b::, ::)", [] { return String::Split("a::b::", std::string("::")); },
            Pieces{"a", "b", ""}}));

INSTANTIATE_TEST_SUITE_P(Options, StringSplit,
    ::testing::Values(
        PiecesCase{"Split(a,,b, ',', 1)", [] { return String::Split("a,,b", ',', removeEmpty); }, Pieces{"a", "b"}},
        PiecesCase{"Split( a , ,b, ',', 3)", [] { return String::Split(" a , ,b", ',', removeEmpty | trimEntries); },
            Pieces{"a", "b"}},
        PiecesCase{"Split( a , ,b, ',', 2)", [] { return String::Split(" a , ,b", ',', trimEntries); },
            Pieces{"a", "", "b"}},
        PiecesCase{"Split( a , ,b, ',', 1)", [] { return String::Split(" a , ,b", ',', removeEmpty); },
            Pieces{" a ", " ", "b"}},
        PiecesCase{"Split(,,, ',', 1)", [] { return String::Split(",,", ',', removeEmpty); }, Pieces{}},
        // Bits beyond the two options are ignored.
        PiecesCase{"Split(a, ,b, ',', 6)",
            [] { return String::Split("a, ,b", ',', static_cast<StringSplitOptions>(6)); }, Pieces{"a", "", "b"}},
        PiecesCase{"Split(x -- -- y, --, 3)",
            [] { return String::Split("x -- -- y", std::string("--"), removeEmpty | trimEntries); },
            Pieces{"x", "y"}},
        PiecesCase{"Split(x----y, --, 0)",
            [] { return String::Split("x----y", std::string("--"), StringSplitOptions::None); },
            Pieces{"x", "", "y"}}));

TEST(StringTests, ToCharArrayCopiesBytes)
{
    EXPECT_EQ(String::ToCharArray(sharpS), (std::vector<char>{'\xC3', '\x9F'}));
    EXPECT_TRUE(String::ToCharArray("abc", 3, 0).empty());
    EXPECT_EQ(String::ToCharArray("abcd", 1, 2), (std::vector<char>{'b', 'c'}));
}

TEST(StringTests, ConstantsHoldTheirText)
{
    EXPECT_EQ(String::Empty, "");
    EXPECT_EQ(Environment::NewLine, "\r\n");
}

class SubstringMessages : public ::testing::Test {
protected:
    void SetUp() override { AppContext::SetSwitch(netFrameworkSwitch, false); }

    VraTest::ScopedAppContext appContext_;

    static std::string messageOf(const std::function<void()>& operation, const std::string& expectedParamName)
    {
        try {
            operation();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), expectedParamName);
            return e.getMessageProperty();
        }
        ADD_FAILURE() << "expected ArgumentOutOfRangeException";
        return {};
    }
};

TEST_F(SubstringMessages, NegativeArgumentsFollowTheSwitchOnEveryCall)
{
    const auto negativeStart = [] { String::Substring("abc", -1); };
    const auto negativeLength = [] { String::Substring("abc", 1, -2); };
    EXPECT_EQ(messageOf(negativeStart, "startIndex"),
        "'startIndex' must be a non-negative value. (Parameter 'startIndex')\nActual value was -1.");
    EXPECT_EQ(messageOf(negativeLength, "length"),
        "'length' must be a non-negative value. (Parameter 'length')\nActual value was -2.");

    AppContext::SetSwitch(netFrameworkSwitch, true);
    EXPECT_EQ(messageOf(negativeStart, "startIndex"), "StartIndex cannot be less than zero.\nParameter name: startIndex");
    EXPECT_EQ(messageOf(negativeLength, "length"), "Length cannot be less than zero.\nParameter name: length");
    EXPECT_EQ(messageOf([] { String::Substring("abc", 1, 3); }, "length"),
        "Index and length must refer to a location within the string.\nParameter name: length");

    AppContext::SetSwitch(netFrameworkSwitch, false);
    EXPECT_EQ(messageOf(negativeStart, "startIndex"),
        "'startIndex' must be a non-negative value. (Parameter 'startIndex')\nActual value was -1.");
}

}  // namespace
