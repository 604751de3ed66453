#include "runtime/AsciiText.h"
#include "runtime/EnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace System::detail;

namespace {

TEST(AsciiText, WhiteSpaceIsExactlyTheSixAsciiSeparators)
{
    const std::string expected = "\t\n\v\f\r ";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(IsAsciiWhiteSpace(c), expected.find(c) != std::string::npos) << byte;
    }
}

TEST(AsciiText, CaseMappingTouchesOnlyAsciiLetters)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool lower = byte >= 'a' && byte <= 'z';
        const bool upper = byte >= 'A' && byte <= 'Z';
        EXPECT_EQ(ToAsciiUpper(c), lower ? static_cast<char>(byte - 32) : c) << byte;
        EXPECT_EQ(ToAsciiLower(c), upper ? static_cast<char>(byte + 32) : c) << byte;
    }
}

TEST(AsciiText, CaseInsensitiveEquality)
{
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"OpenGL33", "OPENGL33", true},
        {"", "", true},
        {"abc", "abcd", false},
        {"a_b", "A_B", true},
        {"@", "`", false},          // neighbours of the letter ranges are not letters
        {"\xE9", "\xC9", false},    // Latin-1 letters are not folded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(EnvironmentVariable, UnsetAndEmptyAreBothAbsent)
{
    const char* name = "VRA_ASCII_TEXT_TEST_VARIABLE";
    ::unsetenv(name);
    EXPECT_FALSE(NonEmptyEnvironmentVariable(name).has_value());
    ::setenv(name, "", 1);
    EXPECT_FALSE(NonEmptyEnvironmentVariable(name).has_value());
    ::setenv(name, " value ", 1);
    EXPECT_EQ(NonEmptyEnvironmentVariable(name), std::optional<std::string>(" value "));
    ::unsetenv(name);
}

}  // namespace
