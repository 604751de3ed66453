#include "game/text/TextFormat.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace {

using OmbrixDravlin::Game::Format;

TEST(FormatTest, FillsPlaceholdersByNumber)
{
    EXPECT_EQ(Format("Position {0} is named {1}.", {"3", "Kim"}), "Position 3 is named Kim.");
    EXPECT_EQ(Format("{1}{0}{0}", {"a", "b"}), "baa");
    EXPECT_EQ(Format("{0} and {0}", {"x", "unused"}), "x and x");
    EXPECT_EQ(Format("caf\xC3\xA9 {0}", {"\xD0\xB4"}), "caf\xC3\xA9 \xD0\xB4");
    EXPECT_EQ(Format("{9}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "nine"}), "nine");
}

TEST(FormatTest, LeavesEverythingElseUnchanged)
{
    struct Case {
        std::string_view format;
        std::string_view expected;
    };
    const Case cases[] = {
        {"{2}", "{2}"},   {"{10}", "{10}"}, {"{", "{"},     {"{0", "{0"},     {"}", "}"},
        {"{x}", "{x}"},   {"{{0}}", "{a}"}, {"", ""},       {"{0}{", "a{"},   {"x{1}y", "xby"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.format, {"a", "b"}), c.expected) << c.format;
    }
    EXPECT_EQ(Format("{0}", {}), "{0}");
}

TEST(FormatTest, NeverScansAnInsertedArgument)
{
    EXPECT_EQ(Format("{0}", {"{1}", "b"}), "{1}");
}

}  // namespace
