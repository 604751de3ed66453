#include "framework/input/Keyboard.h"
#include "framework/input/KeyScancodeMapping.h"
#include "framework/input/SdlInputBridge.h"
#include "framework/input/tests/FakeInputPlatform.h"

#include <gtest/gtest.h>

#include <optional>

using namespace VRA::Internal::Input;
using Microsoft::Xna::Framework::Input::Keyboard;
using Microsoft::Xna::Framework::Input::Keys;
using VRA::Platform::Scancode;

namespace {

struct MappingCase {
    Scancode scancode;
    std::optional<Keys> key;
    std::optional<Scancode> back;
};

TEST(KeyScancodeMappingTest, BothDirections)
{
    const MappingCase cases[] = {
        {Scancode::A, Keys::A, Scancode::A},
        {Scancode::Z, Keys::Z, Scancode::Z},
        {Scancode::D1, Keys::D1, Scancode::D1},
        {Scancode::D0, Keys::D0, Scancode::D0},
        {Scancode::F12, Keys::F12, Scancode::F12},
        {Scancode::F13, Keys::F13, Scancode::F13},
        {Scancode::F24, Keys::F24, Scancode::F24},
        {Scancode::Keypad1, Keys::NumPad1, Scancode::Keypad1},
        {Scancode::Keypad0, Keys::NumPad0, Scancode::Keypad0},
        {Scancode::Enter, Keys::Enter, Scancode::Enter},
        {Scancode::KeypadEnter, Keys::Enter, Scancode::Enter},
        {Scancode::KeypadPeriod, Keys::OemPeriod, Scancode::Period},
        {Scancode::Menu, Keys::Apps, Scancode::Application},
        {Scancode::Backspace, Keys::Back, Scancode::Backspace},
        {Scancode::Grave, Keys::OemTilde, Scancode::Grave},
        {Scancode::ScrollLock, Keys::Scroll, Scancode::ScrollLock},
        {Scancode::KeypadClear, Keys::OemClear, Scancode::KeypadClear},
        {Scancode::LeftGui, Keys::LeftWindows, Scancode::LeftGui},
        {Scancode::Sleep, Keys::Sleep, Scancode::Sleep},
        {Scancode::NonUsHash, std::nullopt, std::nullopt},
        {Scancode::NonUsBackslash, std::nullopt, std::nullopt},
        {Scancode::Unknown, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(VRA::Platform::ToString(c.scancode));
        EXPECT_EQ(KeyForScancode(c.scancode), c.key);
        if (c.key) {
            EXPECT_EQ(ScancodeForKey(*c.key), c.back);
        }
    }
    EXPECT_EQ(ScancodeForKey(Keys::Kana), std::nullopt);
    EXPECT_EQ(ScancodeForKey(static_cast<Keys>(300)), std::nullopt);
    EXPECT_EQ(ScancodeForKey(static_cast<Keys>(-1)), std::nullopt);
    EXPECT_EQ(KeyForScancode(static_cast<Scancode>(1000)), std::nullopt);
}

TEST(KeyScancodeMappingTest, OnlyTheExactValueOneAsksForScancodeMode)
{
    EXPECT_TRUE(ScancodeModeRequested("1"));
    for (const char* value : {"", "0", "true", "01", "1 ", " 1", "11"}) {
        EXPECT_FALSE(ScancodeModeRequested(value)) << '"' << value << '"';
    }
    EXPECT_FALSE(ScancodeModeRequested(nullptr));
}

class KeyNameTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void TearDown() override
    {
        SdlInputBridge::ResetForTests();
        InputPlatformTest::TearDown();
    }
};

TEST_F(KeyNameTest, KeyFromScancodeAsksTheLayoutUnlessInScancodeMode)
{
    // An AZERTY layout puts Q where the US layout has A.
    platform.keyboard.layout[Scancode::A] = static_cast<std::uint16_t>(Keys::Q);
    SdlInputBridge::SetScancodeModeForTests(false);
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::A), Keys::Q);
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::B), Keys::B);
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::Kana), Keys::None);
    SdlInputBridge::SetScancodeModeForTests(true);
    EXPECT_TRUE(SdlInputBridge::UsesScancodeMode());
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::A), Keys::A);
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::Kana), Keys::Kana);
    platform.hasKeyboard = false;
    SdlInputBridge::SetScancodeModeForTests(false);
    EXPECT_EQ(Keyboard::GetKeyFromScancodeEXT(Keys::A), Keys::A);
}

TEST_F(KeyNameTest, NamesComeFromTheServiceElseFromTheScancode)
{
    platform.keyboard.keyNames[Scancode::A] = "Q";
    platform.keyboard.scancodeNames[Scancode::Enter] = "Return";
    EXPECT_EQ(Keyboard::GetKeyNameEXT(Keys::A), "Q");
    EXPECT_EQ(Keyboard::GetKeyNameEXT(Keys::B), "B");
    EXPECT_EQ(Keyboard::GetScancodeNameEXT(Keys::Enter), "Return");
    EXPECT_EQ(Keyboard::GetScancodeNameEXT(Keys::OemPeriod), "Period");
    EXPECT_EQ(Keyboard::GetScancodeNameEXT(Keys::Kana), "");
    EXPECT_EQ(Keyboard::GetKeyNameEXT(Keys::Kana), "");
}

TEST_F(KeyNameTest, NameLookupsFallBackToTheScancodeNames)
{
    platform.keyboard.scancodesByName["Return"] = Scancode::Enter;
    platform.keyboard.keysByName["Q"] = static_cast<std::uint16_t>(Keys::A);
    EXPECT_EQ(Keyboard::GetScancodeFromNameEXT("Return"), Keys::Enter);
    EXPECT_EQ(Keyboard::GetScancodeFromNameEXT("KeypadEnter"), Keys::Enter);
    EXPECT_EQ(Keyboard::GetScancodeFromNameEXT("NonUsHash"), Keys::None);
    EXPECT_EQ(Keyboard::GetScancodeFromNameEXT("nothing"), Keys::None);
    EXPECT_EQ(Keyboard::GetKeyFromNameEXT("Q"), Keys::A);
    EXPECT_EQ(Keyboard::GetKeyFromNameEXT("Menu"), Keys::Apps);
    EXPECT_EQ(Keyboard::GetKeyFromNameEXT("nothing"), Keys::None);
}

}  // namespace
