#include "framework/platform/HeldKeys.h"
#include "framework/platform/Sdl3Keyboard.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <array>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

// Scancodes of a US layout, enough for these tests.
std::uint16_t usKey(std::uint32_t scancode)
{
    switch (scancode) {
    case 4: return 65;    // A
    case 40: return 13;   // Enter
    case 41: return 27;   // Escape
    case 88: return 13;   // keypad Enter
    case 225: return 160;  // left shift
    default: return 0;
    }
}

TEST(HeldKeys, OneEntryPerKeyInScancodeOrder)
{
    std::array<bool, 512> state{};
    state[225] = true;
    state[88] = true;
    state[40] = true;
    state[4] = true;
    state[300] = true;  // no key code
    EXPECT_EQ(Sdl3::Detail::CollectHeldKeys(state.data(), 512, false, usKey),
        (std::vector<std::uint16_t>{65, 13, 160}));
}

TEST(HeldKeys, SystemBackIsEscapeFirstAndNotRepeated)
{
    std::array<bool, 512> state{};
    state[4] = true;
    state[41] = true;  // Escape physically held too
    EXPECT_EQ(Sdl3::Detail::CollectHeldKeys(state.data(), 512, true, usKey), (std::vector<std::uint16_t>{27, 65}));
    EXPECT_EQ(Sdl3::Detail::CollectHeldKeys(nullptr, 0, true, usKey), std::vector<std::uint16_t>{27});
    EXPECT_TRUE(Sdl3::Detail::CollectHeldKeys(nullptr, 0, false, usKey).empty());
}

TEST(Sdl3Keyboard, SystemBackLastsOneSnapshot)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
    Sdl3Keyboard keyboard;
    keyboard.ObserveSystemBack();
    keyboard.Update();
    EXPECT_EQ(keyboard.GetSnapshot().keys, std::vector<std::uint16_t>{27});
    keyboard.Update();
    EXPECT_TRUE(keyboard.GetSnapshot().keys.empty());
    EXPECT_TRUE(keyboard.HasKeyboard());
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
}

TEST(Sdl3Keyboard, NamesAndLookupsUseTheLayout)
{
    ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_VIDEO));
    Sdl3Keyboard keyboard;
    EXPECT_EQ(keyboard.GetScancodeName(Scancode::Enter), "Return");
    EXPECT_EQ(keyboard.GetScancodeFromName("Return"), Scancode::Enter);
    EXPECT_EQ(keyboard.GetScancodeFromName("Sleep"), Scancode::Sleep);
    EXPECT_EQ(keyboard.GetScancodeFromName("AC Back"), Scancode::Unknown);  // not one of the named keys
    EXPECT_EQ(keyboard.GetScancodeFromName("no such key"), Scancode::Unknown);
    EXPECT_EQ(keyboard.GetKeyFromScancode(Scancode::F5), 116);
    EXPECT_EQ(keyboard.GetKeyFromScancode(Scancode::Sleep), 95);
    EXPECT_EQ(keyboard.GetKeyFromName("Escape"), 27);
    EXPECT_EQ(keyboard.GetKeyName(Scancode::Space), "Space");
    EXPECT_EQ(keyboard.GetScancodeName(static_cast<Scancode>(1)), "");
    Sdl::QuitSubSystem(Sdl::INIT_VIDEO);
}

}  // namespace
