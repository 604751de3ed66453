#include "framework/platform/Scancode.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;

namespace {

TEST(Scancode, NamesRoundTripForEveryNamedValue)
{
    int named = 0;
    for (int value = 0; value <= 0xFFFF; ++value) {
        if (!IsKnownScancode(static_cast<std::uint16_t>(value))) {
            continue;
        }
        ++named;
        const std::string& name = ToString(static_cast<Scancode>(value));
        EXPECT_EQ(static_cast<int>(ScancodeFromString(name)), value) << name;
    }
    EXPECT_EQ(named, 125);
}

TEST(Scancode, NamesOfSelectedValues)
{
    struct Case {
        Scancode value;
        const char* name;
    };
    const Case cases[] = {{Scancode::Unknown, "Unknown"}, {Scancode::A, "A"}, {Scancode::D0, "D0"},
        {Scancode::KeypadEnter, "KeypadEnter"}, {Scancode::F13, "F13"}, {Scancode::RightGui, "RightGui"},
        {Scancode::Sleep, "Sleep"}, {static_cast<Scancode>(2), "Unknown"}, {static_cast<Scancode>(257), "Unknown"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value), c.name);
    }
    EXPECT_EQ(&ToString(Scancode::Z), &ToString(Scancode::Z));
}

TEST(Scancode, LookupByNameIsExact)
{
    EXPECT_EQ(ScancodeFromString("KeypadEnter"), Scancode::KeypadEnter);
    EXPECT_EQ(static_cast<int>(ScancodeFromString("KeypadEnter")), 88);
    EXPECT_EQ(ScancodeFromString("keypadenter"), Scancode::Unknown);
    EXPECT_EQ(ScancodeFromString("KeypadEnter "), Scancode::Unknown);
    EXPECT_EQ(ScancodeFromString(""), Scancode::Unknown);
    EXPECT_EQ(ScancodeFromString("Unknown"), Scancode::Unknown);
}

TEST(Scancode, KnownValuesHaveGaps)
{
    EXPECT_TRUE(IsKnownScancode(0));
    EXPECT_TRUE(IsKnownScancode(258));
    EXPECT_FALSE(IsKnownScancode(257));
    EXPECT_FALSE(IsKnownScancode(1));
    EXPECT_FALSE(IsKnownScancode(102));  // between Application and F13
    EXPECT_FALSE(IsKnownScancode(232));
}

}  // namespace
