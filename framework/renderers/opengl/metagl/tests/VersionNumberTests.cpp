#include "framework/renderers/opengl/metagl/VersionNumber.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct MajorMinorCase {
    std::string_view text;
    std::size_t position;
    bool parses;
    std::int32_t major;
    std::int32_t minor;
};

TEST(ParseMajorMinor, ReadsTwoDigitPartsSeparatedByAPoint)
{
    const MajorMinorCase cases[] = {
        {" 3.0", 0, true, 3, 0},
        {"4.6.0 NVIDIA", 0, true, 4, 6},
        {"OpenGL ES 3.1 Mesa", 9, true, 3, 1},
        {"10.25x", 0, true, 10, 25},
        {"3.", 0, false, 0, 0},
        {"3.x", 0, false, 0, 0},
        {"100.0", 0, false, 0, 0},
        {"3.100", 0, false, 0, 0},
        {"3", 0, false, 0, 0},
        {"x3.0", 0, false, 0, 0},
        {"   ", 0, false, 0, 0},
        {"OpenGL ES-CM 1.1", 9, false, 0, 0},
    };
    for (const MajorMinorCase& c : cases) {
        std::int32_t major = -1;
        std::int32_t minor = -1;
        EXPECT_EQ(c.parses, metagl::detail::parse_major_minor(c.text, c.position, major, minor)) << c.text;
        if (c.parses) {
            EXPECT_EQ(c.major, major) << c.text;
            EXPECT_EQ(c.minor, minor) << c.text;
        }
    }
}

TEST(ParseMajorMinor, BlankTextReportsMajorZero)
{
    std::int32_t major = 7;
    std::int32_t minor = 7;
    EXPECT_FALSE(metagl::detail::parse_major_minor("  ", 0, major, minor));
    EXPECT_EQ(0, major);
}

TEST(ReadContextVersion, DigitsOfAnyLengthAndALeadingPoint)
{
    const MajorMinorCase cases[] = {
        {"OpenGL ES 3.2 NVIDIA", 10, true, 3, 2},
        {"4.6.0", 0, true, 4, 6},
        {"123.45", 0, true, 123, 45},
        {"3 build", 0, true, 3, 0},
        {"3.x", 0, true, 3, 0},
        {".5", 0, true, 0, 5},
        {"(OpenGL", 0, false, 0, 0},
        {"", 0, false, 0, 0},
        {"99999999999999.1", 0, true, 0x7FFFFFFF, 1},
    };
    for (const MajorMinorCase& c : cases) {
        std::int32_t major = -1;
        std::int32_t minor = -1;
        EXPECT_EQ(c.parses, metagl::detail::read_context_version(c.text, c.position, major, minor)) << c.text;
        EXPECT_EQ(c.major, major) << c.text;
        EXPECT_EQ(c.minor, minor) << c.text;
    }
}

}  // namespace
