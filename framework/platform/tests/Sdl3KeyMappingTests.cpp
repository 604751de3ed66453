#include "framework/platform/Sdl3KeyMapping.h"

#include <gtest/gtest.h>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

struct KeyCase {
    std::uint32_t sdlKey;
    std::uint16_t keyCode;
};

class ToKeyCodeTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ToKeyCodeTable, MapsToTheFrameworkKey)
{
    EXPECT_EQ(ToKeyCode(GetParam().sdlKey), GetParam().keyCode) << std::hex << GetParam().sdlKey;
}

INSTANTIATE_TEST_SUITE_P(Keys, ToKeyCodeTable,
    ::testing::Values(KeyCase{8, 8}, KeyCase{9, 9}, KeyCase{13, 13}, KeyCase{0x40000058, 13}, KeyCase{27, 27},
        KeyCase{0x4000011A, 27}, KeyCase{32, 32}, KeyCase{39, 222}, KeyCase{230, 222}, KeyCase{43, 187},
        KeyCase{61, 187}, KeyCase{44, 188}, KeyCase{45, 189}, KeyCase{46, 190}, KeyCase{0x40000063, 190},
        KeyCase{47, 191}, KeyCase{48, 48}, KeyCase{57, 57}, KeyCase{59, 186}, KeyCase{248, 186}, KeyCase{91, 219},
        KeyCase{92, 220}, KeyCase{124, 220}, KeyCase{93, 221}, KeyCase{96, 192}, KeyCase{178, 192},
        KeyCase{'a', 65}, KeyCase{'z', 90}, KeyCase{127, 46}, KeyCase{0x40000039, 20}, KeyCase{0x4000003A, 112},
        KeyCase{0x40000045, 123}, KeyCase{0x40000046, 44}, KeyCase{0x40000047, 145}, KeyCase{0x40000048, 19},
        KeyCase{0x40000049, 45}, KeyCase{0x4000004A, 36}, KeyCase{0x4000004B, 33}, KeyCase{0x4000004D, 35},
        KeyCase{0x4000004E, 34}, KeyCase{0x4000004F, 39}, KeyCase{0x40000050, 37}, KeyCase{0x40000051, 40},
        KeyCase{0x40000052, 38}, KeyCase{0x40000053, 144}, KeyCase{0x40000054, 111}, KeyCase{0x40000055, 106},
        KeyCase{0x40000056, 109}, KeyCase{0x40000057, 107}, KeyCase{0x40000059, 97}, KeyCase{0x40000061, 105},
        KeyCase{0x40000062, 96}, KeyCase{0x40000065, 93}, KeyCase{0x40000076, 93}, KeyCase{0x40000068, 124},
        KeyCase{0x40000073, 135}, KeyCase{0x40000080, 175}, KeyCase{0x40000081, 174}, KeyCase{0x400000D8, 254},
        KeyCase{0x400000DC, 110}, KeyCase{0x400000E0, 162}, KeyCase{0x400000E1, 160}, KeyCase{0x400000E2, 164},
        KeyCase{0x400000E3, 91}, KeyCase{0x400000E4, 163}, KeyCase{0x400000E5, 161}, KeyCase{0x400000E6, 165},
        KeyCase{0x400000E7, 92}, KeyCase{0x40000102, 95},
        // Keys without a framework counterpart.
        KeyCase{0, 0}, KeyCase{'A', 0}, KeyCase{33, 0}, KeyCase{0x4000004C, 0}, KeyCase{0x40000064, 0},
        KeyCase{0x40000074, 0}, KeyCase{0x40000101, 0}, KeyCase{0x4000010E, 0}, KeyCase{0x40000003, 0}));

TEST(ToKeyModifiers, EitherSideGivesOneFlagAndLocksAreReported)
{
    struct Case {
        std::uint16_t sdl;
        KeyModifiers expected;
    };
    const Case cases[] = {
        {0x0001, KeyModifiers::Shift},
        {0x0002, KeyModifiers::Shift},
        {0x0003, KeyModifiers::Shift},
        {0x0040, KeyModifiers::Control},
        {0x0080, KeyModifiers::Control},
        {0x0100, KeyModifiers::Alt},
        {0x0200, KeyModifiers::Alt},
        {0x0400, KeyModifiers::Gui},
        {0x0800, KeyModifiers::Gui},
        {0x1000, KeyModifiers::NumLock},
        {0x2000, KeyModifiers::CapsLock},
        {0x4000, KeyModifiers::Mode},
        {0x8000, KeyModifiers::ScrollLock},
        {0x2001, KeyModifiers::Shift | KeyModifiers::CapsLock},
        {0xFFFF, static_cast<KeyModifiers>(0xFF)},
        {0, KeyModifiers::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToKeyModifiers(c.sdl), c.expected) << std::hex << c.sdl;
    }
}

}  // namespace
