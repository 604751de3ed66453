#include "framework/input/SystemInputOwnership.h"

#include "framework/input/GamePad.h"
#include "framework/input/Keyboard.h"
#include "framework/input/Mouse.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/platform/KeyboardGamepad.h"

#include <gtest/gtest.h>

using namespace VRA::Internal::Input;
using Microsoft::Xna::Framework::PlayerIndex;
using Microsoft::Xna::Framework::Input::Buttons;
using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::GamePad;
using Microsoft::Xna::Framework::Input::Keyboard;
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Mouse;

namespace {

class SystemInputOwnershipTest : public testing::Test {
protected:
    void SetUp() override { ResetSystemInputOwnershipForTests(); }
    void TearDown() override { ResetSystemInputOwnershipForTests(); }

    static std::function<HeldInput()> holding(HeldInput held)
    {
        return [held] { return held; };
    }
};

TEST_F(SystemInputOwnershipTest, WhileTheSystemOwnsInputTheGameSeesNothing)
{
    changeSystemInputOwnership(true, {});
    EXPECT_TRUE(systemOwnsInput());
    std::unordered_set<Keys> keys{Keys::A, Keys::B};
    filterGameKeys(keys);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(filterGameButtons(0, 0x1000), 0u);
    EXPECT_EQ(filterGameButtons(3, 0x1000), 0u);
    EXPECT_EQ(filterGameMouseButtons(0x1F), 0u);
    EXPECT_EQ(filterGameButtons(4, 0x1000), 0x1000u);
    EXPECT_EQ(filterGameButtons(-1, 0x2000), 0x2000u);
}

TEST_F(SystemInputOwnershipTest, OnlyGivingInputBackLatches)
{
    int asked = 0;
    const auto counting = [&] {
        ++asked;
        return HeldInput{};
    };
    changeSystemInputOwnership(false, counting);
    changeSystemInputOwnership(true, counting);
    changeSystemInputOwnership(true, counting);
    EXPECT_EQ(asked, 0);
    changeSystemInputOwnership(false, counting);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(systemOwnsInput());
}

TEST_F(SystemInputOwnershipTest, LatchedButtonsStayHiddenUntilReleased)
{
    HeldInput held;
    held.padButtons = {0x1000 | 0x2000, 0, 0, 0x10};
    held.mouseButtons = 0x1;
    changeSystemInputOwnership(true, {});
    changeSystemInputOwnership(false, holding(held));

    EXPECT_EQ(filterGameButtons(0, 0x1000 | 0x2000 | 0x4000), 0x4000u);
    EXPECT_EQ(filterGameButtons(0, 0x1000), 0u);  // B let go: its latch drains, A stays latched
    EXPECT_EQ(filterGameButtons(0, 0x1000 | 0x2000), 0x2000u);
    EXPECT_EQ(filterGameButtons(1, 0x1000), 0x1000u);
    EXPECT_EQ(filterGameButtons(3, 0x10), 0u);

    EXPECT_EQ(filterGameMouseButtons(0x1 | 0x4), 0x4u);
    EXPECT_EQ(filterGameMouseButtons(0x0), 0u);
    EXPECT_EQ(filterGameMouseButtons(0x1), 0x1u);
}

TEST_F(SystemInputOwnershipTest, LatchedKeysDrainOnTheFirstReadThatSeesThemUp)
{
    HeldInput held;
    held.keys = {Keys::A, Keys::LeftShift};
    changeSystemInputOwnership(true, {});
    changeSystemInputOwnership(false, holding(held));
    std::unordered_set<Keys> keys{Keys::A, Keys::B};
    filterGameKeys(keys);
    EXPECT_EQ(keys, (std::unordered_set<Keys>{Keys::B}));
    keys = {Keys::A, Keys::LeftShift};
    filterGameKeys(keys);
    EXPECT_EQ(keys, (std::unordered_set<Keys>{Keys::LeftShift}));
}


// Giving input back through the devices' unfiltered views.
class GiveInputBackTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        ResetSystemInputOwnershipForTests();
        VRA::Platform::KeyboardGamepad::SetEnabled(false);
    }
    void TearDown() override
    {
        VRA::Platform::KeyboardGamepad::SetEnabled(false);
        ResetSystemInputOwnershipForTests();
        InputPlatformTest::TearDown();
    }

    void HoldPad(int slot, std::uint32_t buttons)
    {
        auto& pad = platform.gamepad.snapshots.at(static_cast<std::size_t>(slot));
        pad.connected = true;
        pad.buttons = buttons;
    }
    static bool GameSeesPad(PlayerIndex player, Buttons button)
    {
        return GamePad::GetState(player).IsButtonDown(button);
    }
};

TEST_F(GiveInputBackTest, WhatTheSystemStillHoldsStaysHiddenUntilReleased)
{
    platform.keyboard.snapshot.keys = {65};
    platform.mouse.snapshot.buttons = 0x1 | 0x4;
    HoldPad(1, 0x1000);
    setSystemOwnsInput(true);
    EXPECT_TRUE(Keyboard::GetState().GetPressedKeys().empty());
    setSystemOwnsInput(false);

    EXPECT_FALSE(Keyboard::GetState().IsKeyDown(Keys::A));
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Released);
    EXPECT_EQ(Mouse::GetState().getRightButtonProperty(), ButtonState::Released);
    EXPECT_FALSE(GameSeesPad(PlayerIndex::Two, Buttons::A));

    platform.keyboard.snapshot.keys = {};
    platform.mouse.snapshot.buttons = 0x4;
    HoldPad(1, 0);
    EXPECT_TRUE(Keyboard::GetState().GetPressedKeys().empty());
    EXPECT_EQ(Mouse::GetState().getRightButtonProperty(), ButtonState::Released);
    EXPECT_FALSE(GameSeesPad(PlayerIndex::Two, Buttons::A));

    platform.keyboard.snapshot.keys = {65};
    platform.mouse.snapshot.buttons = 0x1;
    HoldPad(1, 0x1000);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::A));
    EXPECT_EQ(Mouse::GetState().getLeftButtonProperty(), ButtonState::Pressed);
    EXPECT_TRUE(GameSeesPad(PlayerIndex::Two, Buttons::A));
}

// The Guide keeps the emulated pad neutral while it is modal, so only the
// keyboard emulation's own record knows K is still down.
TEST_F(GiveInputBackTest, KeysHeldOnTheEmulatedPadAreLatchedForPlayerOne)
{
    VRA::Platform::KeyboardGamepad::SetEnabled(true);
    VRA::Platform::KeyboardSnapshot keyboard;
    keyboard.keys = {75};
    setSystemOwnsInput(true);
    VRA::Platform::KeyboardGamepad::Update(keyboard, false);
    setSystemOwnsInput(false);

    VRA::Platform::KeyboardGamepad::Update(keyboard, true);
    EXPECT_FALSE(GameSeesPad(PlayerIndex::One, Buttons::A));
    VRA::Platform::KeyboardGamepad::Update({}, true);
    EXPECT_FALSE(GameSeesPad(PlayerIndex::One, Buttons::A));
    VRA::Platform::KeyboardGamepad::Update(keyboard, true);
    EXPECT_TRUE(GameSeesPad(PlayerIndex::One, Buttons::A));
}

TEST_F(GiveInputBackTest, GivingBackWhileTheGameOwnsInputLatchesNothing)
{
    platform.keyboard.snapshot.keys = {65};
    HoldPad(0, 0x1000);
    setSystemOwnsInput(false);
    EXPECT_TRUE(Keyboard::GetState().IsKeyDown(Keys::A));
    EXPECT_TRUE(GameSeesPad(PlayerIndex::One, Buttons::A));
}

}  // namespace
