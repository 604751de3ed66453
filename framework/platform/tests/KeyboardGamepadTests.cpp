#include "framework/platform/KeyboardGamepad.h"

#include "framework/platform/tests/KeySnapshots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VRA::Platform;
using VRA::Platform::Testing::Down;
using VRA::Platform::Testing::Left;
using VRA::Platform::Testing::Right;
using VRA::Platform::Testing::Up;
using VRA::Platform::Testing::keys;

namespace {

constexpr std::uint16_t W = 87, S = 83, A = 65, D = 68;
constexpr std::uint16_t K = 75, Z = 90, C = 67, Escape = 27, Enter = 13, LeftShift = 160;
constexpr float kDiagonal = 0.70710677f;

// The emulation is process-wide: every test starts from "off" with a fresh frame.
class KeyboardGamepadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KeyboardGamepad::SetEnabled(true);
        KeyboardGamepad::Update(keys({}), true);
        KeyboardGamepad::SetEnabled(false);
    }
    void TearDown() override { KeyboardGamepad::SetEnabled(false); }
};

TEST_F(KeyboardGamepadTest, OffPassesEverythingThrough)
{
    KeyboardGamepad::Update(keys({K, W}), true);
    EXPECT_FALSE(KeyboardGamepad::GetSnapshot().connected);
    GamepadSnapshot real;
    real.connected = true;
    real.leftStickX = 0.25f;
    real.packetNumber = 77;
    const GamepadSnapshot merged = KeyboardGamepad::MergeSnapshot(real);
    EXPECT_EQ(merged.packetNumber, 77u);
    EXPECT_EQ(merged.leftStickX, 0.25f);
    GamepadCapabilities capabilities;
    capabilities.hasRumble = true;
    EXPECT_FALSE(KeyboardGamepad::MergeCapabilities(capabilities).connected);
    EXPECT_EQ(KeyboardGamepad::GetHeldButtons(), 0u);
}

TEST_F(KeyboardGamepadTest, KeysDriveSticksTriggersAndButtons)
{
    KeyboardGamepad::SetEnabled(true);
    struct Case {
        std::vector<std::uint16_t> held;
        float lx, ly, rx, ry, lt, rt;
        std::uint32_t buttons;
    };
    const Case cases[] = {
        {{}, 0, 0, 0, 0, 0, 0, 0},
        {{W, D}, kDiagonal, kDiagonal, 0, 0, 0, 0, 0},
        {{A, D}, 0, 0, 0, 0, 0, 0, 0},
        {{S}, 0, -1, 0, 0, 0, 0, 0},
        {{Up, Left}, 0, 0, -kDiagonal, kDiagonal, 0, 0, 0},
        {{Down, Up, Right}, 0, 0, 1, 0, 0, 0, 0},
        {{Z, C}, 0, 0, 0, 0, 1, 1, 0},
        {{K, Escape, Enter, LeftShift}, 0, 0, 0, 0, 0, 0, 0x1000 | 0x20 | 0x10 | 0x40},
        {{73, 74, 76, 81, 69, 161, 84, 71, 70, 72}, 0, 0, 0, 0, 0, 0, 0xF3FF & ~(0x1000u | 0x20 | 0x10 | 0x40)},
    };
    for (const Case& c : cases) {
        KeyboardGamepad::Update(keys(c.held), true);
        const GamepadSnapshot pad = KeyboardGamepad::GetSnapshot();
        SCOPED_TRACE(::testing::PrintToString(c.held));
        EXPECT_TRUE(pad.connected);
        EXPECT_EQ(pad.leftStickX, c.lx);
        EXPECT_EQ(pad.leftStickY, c.ly);
        EXPECT_EQ(pad.rightStickX, c.rx);
        EXPECT_EQ(pad.rightStickY, c.ry);
        EXPECT_EQ(pad.leftTrigger, c.lt);
        EXPECT_EQ(pad.rightTrigger, c.rt);
        EXPECT_EQ(pad.buttons, c.buttons);
        EXPECT_EQ(KeyboardGamepad::GetHeldButtons(), c.buttons);
    }
}

TEST_F(KeyboardGamepadTest, NotAllowedReadsAsNothingPressedButKeepsHeldButtons)
{
    KeyboardGamepad::SetEnabled(true);
    KeyboardGamepad::Update(keys({K, W, Z}), false);
    const GamepadSnapshot pad = KeyboardGamepad::GetSnapshot();
    EXPECT_TRUE(pad.connected);
    EXPECT_EQ(pad.buttons, 0u);
    EXPECT_EQ(pad.leftStickY, 0.0f);
    EXPECT_EQ(pad.leftTrigger, 0.0f);
    EXPECT_EQ(KeyboardGamepad::GetHeldButtons(), static_cast<std::uint32_t>(GamepadButton::A));
}

TEST_F(KeyboardGamepadTest, PacketNumberMovesOnlyOnChange)
{
    KeyboardGamepad::SetEnabled(true);
    const std::uint32_t start = KeyboardGamepad::GetSnapshot().packetNumber;
    KeyboardGamepad::SetEnabled(true);
    EXPECT_EQ(KeyboardGamepad::GetSnapshot().packetNumber, start) << "switching on twice counts once";
    for (int frame = 0; frame < 3; ++frame) {
        KeyboardGamepad::Update(keys({K}), true);
    }
    EXPECT_EQ(KeyboardGamepad::GetSnapshot().packetNumber, start + 1);
    KeyboardGamepad::Update(keys({}), true);
    EXPECT_EQ(KeyboardGamepad::GetSnapshot().packetNumber, start + 2);

    KeyboardGamepad::Update(keys({K}), true);
    KeyboardGamepad::SetEnabled(false);
    const GamepadSnapshot off = KeyboardGamepad::GetSnapshot();
    EXPECT_FALSE(off.connected);
    EXPECT_EQ(off.buttons, 0u);
    EXPECT_EQ(off.packetNumber, start + 4);
    EXPECT_EQ(KeyboardGamepad::GetHeldButtons(), 0u);
}

TEST_F(KeyboardGamepadTest, MergeOverridesOnlyDrivenValuesAndCombinesButtons)
{
    KeyboardGamepad::SetEnabled(true);
    GamepadSnapshot real;
    real.connected = true;
    real.leftStickX = 0.4f;
    real.rightTrigger = 0.3f;
    real.buttons = static_cast<std::uint32_t>(GamepadButton::B);

    KeyboardGamepad::Update(keys({K}), true);
    GamepadSnapshot merged = KeyboardGamepad::MergeSnapshot(real);
    EXPECT_EQ(merged.leftStickX, 0.4f);
    EXPECT_EQ(merged.rightTrigger, 0.3f);
    EXPECT_EQ(merged.buttons, 0x1000u | 0x2000u) << "A from the keyboard, B from the pad";
    const std::uint32_t packet = merged.packetNumber;
    EXPECT_EQ(KeyboardGamepad::MergeSnapshot(real).packetNumber, packet) << "same merge, same packet";

    KeyboardGamepad::Update(keys({K, D}), true);
    merged = KeyboardGamepad::MergeSnapshot(real);
    EXPECT_EQ(merged.leftStickX, 1.0f);
    EXPECT_EQ(merged.packetNumber, packet + 1);
}

TEST_F(KeyboardGamepadTest, MergeOfADisconnectedPadCarriesOnlyTheKeyboard)
{
    KeyboardGamepad::SetEnabled(true);
    KeyboardGamepad::Update(keys({W}), true);
    GamepadSnapshot ghost;  // not connected, stale values must not leak through
    ghost.leftStickX = 0.9f;
    ghost.buttons = 0xFFFF;
    const GamepadSnapshot merged = KeyboardGamepad::MergeSnapshot(ghost);
    EXPECT_TRUE(merged.connected);
    EXPECT_EQ(merged.leftStickX, 0.0f);
    EXPECT_EQ(merged.leftStickY, 1.0f);
    EXPECT_EQ(merged.buttons, 0u);
}

TEST_F(KeyboardGamepadTest, MergedCapabilitiesAddTheEmulatedControls)
{
    KeyboardGamepad::SetEnabled(true);
    GamepadCapabilities absent;
    absent.hasRumble = true;  // stale flags of a pad that is gone
    GamepadCapabilities merged = KeyboardGamepad::MergeCapabilities(absent);
    EXPECT_TRUE(merged.connected);
    EXPECT_EQ(merged.axes, 0x3F);
    EXPECT_EQ(merged.buttons, 0xF3FFu);
    EXPECT_EQ(merged.joystickType, 1);
    EXPECT_FALSE(merged.hasRumble);

    GamepadCapabilities real;
    real.connected = true;
    real.buttons = static_cast<std::uint32_t>(GamepadButton::Guide);
    real.joystickType = 2;
    real.hasRumble = true;
    real.hasGyroscope = true;
    merged = KeyboardGamepad::MergeCapabilities(real);
    EXPECT_EQ(merged.buttons, 0xFBFFu);
    EXPECT_EQ(merged.joystickType, 1);
    EXPECT_TRUE(merged.hasRumble);
    EXPECT_TRUE(merged.hasGyroscope);
}

}  // namespace
