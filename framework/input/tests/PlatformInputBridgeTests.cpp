#include "framework/input/InputDevices.h"
#include "framework/input/InputManager.h"
#include "framework/input/Joysticks.h"
#include "framework/input/Keyboard.h"
#include "framework/input/Mouse.h"
#include "framework/input/PlatformInputBridge.h"
#include "framework/input/SdlInputBridge.h"
#include "framework/input/TextInputEXT.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/tests/FakeInputPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VRA::Platform;
using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Input;
using namespace Microsoft::Xna::Framework::Input::Touch;
using VRA::Internal::Input::InputManager;
using VRA::Internal::Input::PlatformInputBridge;
using VRA::Internal::Input::SdlInputBridge;

namespace {

class PlatformInputBridgeTest : public VRA::Input::Testing::InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        InputManager::ResetAllForTests();
        SdlInputBridge::SetScancodeModeForTests(false);
        Keyboard::KeyDownEXT.Add([this](Keys key) { keyDowns.push_back(key); });
        TextInputEXT::TextInput.Add([this](char16_t unit) { typed += unit; });
    }
    void TearDown() override
    {
        InputManager::ResetAllForTests();
        VRA::Input::Joysticks::ResetForTests();
        VRA::Input::InputDevices::ResetForTests();
        InputPlatformTest::TearDown();
    }

    static void key(Keys key, bool down, bool repeat = false, Scancode scancode = Scancode::Unknown)
    {
        KeyEvent event;
        event.keyCode = static_cast<std::uint16_t>(key);
        event.scancode = scancode;
        event.down = down;
        event.repeat = repeat;
        PlatformInputBridge::ProcessEvent(event);
    }

    static void text(std::string bytes) { PlatformInputBridge::ProcessEvent(TextInputEvent{1, std::move(bytes)}); }

    static void wheel(float y, float x = 0.0f) { PlatformInputBridge::ProcessEvent(MouseWheelEvent{1, x, y}); }

    static void button(std::uint8_t number, bool down, float x = 0.0f, float y = 0.0f, bool fromTouch = false)
    {
        PlatformInputBridge::ProcessEvent(MouseButtonEvent{1, number, down, 1, x, y, fromTouch});
    }

    static void touch(std::uint64_t finger, TouchPhase phase, float x = 0.5f, float y = 0.5f)
    {
        TouchEvent event;
        event.fingerId = finger;
        event.phase = phase;
        event.x = x;
        event.y = y;
        event.pressure = 1.0f;
        event.windowWidth = 100;
        event.windowHeight = 50;
        PlatformInputBridge::ProcessEvent(event);
    }

    static std::vector<std::int32_t> touchIds()
    {
        std::vector<std::int32_t> ids;
        for (const TouchLocation& location : TouchPanel::GetState()) {
            ids.push_back(location.getIdProperty());
        }
        return ids;
    }

    std::vector<Keys> keyDowns;
    std::u16string typed;
};

TEST_F(PlatformInputBridgeTest, HeldBackRaisesOnceAndSendsItsCharacterPerRepeat)
{
    key(Keys::Back, true);
    key(Keys::Back, true, true);
    key(Keys::Back, true, true);
    key(Keys::Back, false);
    EXPECT_EQ(keyDowns, std::vector<Keys>{Keys::Back});
    EXPECT_EQ(typed, std::u16string(u"\x08\x08\x08"));
    EXPECT_FALSE(InputManager::GetKeyboardState().IsKeyDown(Keys::Back));
}

TEST_F(PlatformInputBridgeTest, EditingKeysSendTheirControlCharacters)
{
    for (const Keys editing : {Keys::Tab, Keys::Enter, Keys::Home, Keys::End, Keys::Delete, Keys::A}) {
        key(editing, true);
        key(editing, false);
    }
    EXPECT_EQ(typed, std::u16string(u"\x09\x0D\x02\x03\x7F"));
}

TEST_F(PlatformInputBridgeTest, ControlVPastesAndSuppressesTextUntilReleased)
{
    key(Keys::LeftControl, true);
    key(Keys::V, true);
    key(Keys::V, true, true);
    text("v");
    EXPECT_EQ(typed, std::u16string(u"\x16\x16"));
    key(Keys::LeftControl, false);
    text("a");
    EXPECT_EQ(typed, std::u16string(u"\x16\x16" u"a"));

    typed.clear();
    key(Keys::V, false);
    key(Keys::V, true);
    text("v");
    key(Keys::V, false);
    EXPECT_EQ(typed, std::u16string(u"v"));
}

TEST_F(PlatformInputBridgeTest, ReleasingVEndsThePasteWhileControlIsHeld)
{
    key(Keys::RightControl, true);
    key(Keys::V, true);
    text("x");
    key(Keys::V, false);
    text("y");
    EXPECT_EQ(typed, std::u16string(u"\x16" u"y"));
}

TEST_F(PlatformInputBridgeTest, ScancodeModeUsesThePhysicalKey)
{
    SdlInputBridge::SetScancodeModeForTests(true);
    key(Keys::A, true, false, Scancode::NonUsBackslash);
    EXPECT_TRUE(keyDowns.empty());
    EXPECT_EQ(InputManager::GetKeyboardState(), KeyboardState());
    key(Keys::None, true, false, Scancode::KeypadEnter);
    key(Keys::None, true, false, Scancode::KeypadPeriod);
    EXPECT_EQ(keyDowns, (std::vector<Keys>{Keys::Enter, Keys::OemPeriod}));
    EXPECT_EQ(typed, std::u16string(u"\x0D"));
    SdlInputBridge::SetScancodeModeForTests(false);
    key(Keys::None, true, false, Scancode::B);
    EXPECT_EQ(keyDowns.size(), 2u);
}

TEST_F(PlatformInputBridgeTest, TextDecodingReplacesEachMalformedPiece)
{
    struct TextCase {
        std::string bytes;
        std::u16string expected;
    };
    const TextCase cases[] = {
        {"\x41\xC3", u"\x41\xFFFD"},
        {"\xE2\x82\x41", u"\xFFFD\x41"},
        {"\xED\xA0\x80", u"\xFFFD"},
        {"\xC0\x80", u"\xFFFD"},
        {"\x80\xFF", u"\xFFFD\xFFFD"},
        {"\xF4\x90\x80\x80", u"\xFFFD"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xE2\x82\xAC", u"\x20AC"},
        {std::string("ab\0cd", 5), u"ab"},
    };
    for (const auto& c : cases) {
        typed.clear();
        text(c.bytes);
        EXPECT_EQ(typed, c.expected) << c.bytes.size();
    }
}

TEST_F(PlatformInputBridgeTest, WheelCarriesFractionsAndSaturates)
{
    wheel(0.004f);
    EXPECT_EQ(InputManager::GetMouseState().getScrollWheelValueProperty(), 0);
    wheel(0.004f);
    EXPECT_EQ(InputManager::GetMouseState().getScrollWheelValueProperty(), 1);
    wheel(std::numeric_limits<float>::quiet_NaN());
    wheel(0.0f, -1.0f);
    EXPECT_EQ(InputManager::GetMouseState().getScrollWheelValueProperty(), 1);
    EXPECT_EQ(InputManager::GetMouseState().getHorizontalScrollWheelValueEXTProperty(), -120);
    wheel(1e30f);
    wheel(1e30f);
    EXPECT_EQ(InputManager::GetMouseState().getScrollWheelValueProperty(), 2147483647);
}

TEST_F(PlatformInputBridgeTest, MouseButtonsStoreStateAndReportClicks)
{
    std::vector<int> clicks;
    Mouse::ClickedEXT.Add([&](int number) { clicks.push_back(number); });
    button(1, true, 10.7f, 20.2f);
    button(3, true);
    button(7, true);
    button(3, false);
    EXPECT_EQ(clicks, (std::vector<int>{0, 2, 6}));
    const MouseState state = InputManager::GetMouseState();
    EXPECT_EQ(state.getLeftButtonProperty(), ButtonState::Pressed);
    EXPECT_EQ(state.getRightButtonProperty(), ButtonState::Released);
    EXPECT_EQ(state.getXButton2Property(), ButtonState::Released);
}

TEST_F(PlatformInputBridgeTest, RelativeMotionIsGatheredOnlyInRelativeMode)
{
    PlatformInputBridge::ProcessEvent(MouseMotionEvent{1, 30.9f, 40.0f, 2.5f, -1.5f, false});
    EXPECT_EQ(InputManager::GetMouseState().getXProperty(), 30);
    InputManager::SetMouseRelativeMode(true);
    PlatformInputBridge::ProcessEvent(MouseMotionEvent{1, 31.0f, 40.0f, 2.5f, -1.5f, false});
    PlatformInputBridge::ProcessEvent(MouseMotionEvent{1, 32.0f, 40.0f, 2.5f, -1.5f, false});
    const MouseState first = InputManager::GetMouseState();
    EXPECT_EQ(first.getXProperty(), 5);
    EXPECT_EQ(first.getYProperty(), -3);
    EXPECT_EQ(InputManager::GetMouseState().getXProperty(), 0);
}

TEST_F(PlatformInputBridgeTest, FingersGetIdsThatAreNeverReused)
{
    touch(900, TouchPhase::Down);
    EXPECT_TRUE(TouchPanel::getTouchDeviceExistsProperty());
    EXPECT_EQ(touchIds(), std::vector<std::int32_t>{1});
    touch(900, TouchPhase::Up);
    TouchPanel::Update();
    touch(900, TouchPhase::Down);
    EXPECT_EQ(touchIds(), std::vector<std::int32_t>{2});
    touch(901, TouchPhase::Canceled);
    EXPECT_EQ(touchIds(), (std::vector<std::int32_t>{2, 3}));
    TouchPanel::Update();
    touch(901, TouchPhase::Motion);
    EXPECT_EQ(touchIds(), (std::vector<std::int32_t>{2, 4}));
}

TEST_F(PlatformInputBridgeTest, TouchPositionsAreWindowPixels)
{
    touch(5, TouchPhase::Down, 0.25f, 0.5f);
    const TouchCollection state = TouchPanel::GetState();
    ASSERT_EQ(state.getCountProperty(), 1);
    EXPECT_EQ(state[0].getPositionProperty(), Vector2(25.0f, 25.0f));
    EXPECT_EQ(state[0].getStateProperty(), TouchLocationState::Pressed);
}

TEST_F(PlatformInputBridgeTest, LeftButtonEmulatesATouchClampedToTheDisplay)
{
    TouchPanel::setMouseTouchEmulationEnabledEXT(true);
    button(1, true, -5.0f, 900.0f);
    EXPECT_TRUE(TouchPanel::GetState().empty());
    button(1, false);

    TouchPanel::setDisplayWidthProperty(800);
    TouchPanel::setDisplayHeightProperty(480);
    button(1, true, -5.0f, 900.0f);
    TouchCollection state = TouchPanel::GetState();
    ASSERT_EQ(state.getCountProperty(), 1);
    EXPECT_EQ(state[0].getPositionProperty(), Vector2(0.0f, 480.0f));
    EXPECT_EQ(state[0].getStateProperty(), TouchLocationState::Pressed);
    PlatformInputBridge::ProcessEvent(MouseMotionEvent{1, 100.0f, 200.0f, 0.0f, 0.0f, false});
    EXPECT_EQ(TouchPanel::GetState()[0].getPositionProperty(), Vector2(100.0f, 200.0f));
    button(1, false, 100.0f, 200.0f);
    EXPECT_EQ(TouchPanel::GetState()[0].getStateProperty(), TouchLocationState::Released);
}

TEST_F(PlatformInputBridgeTest, OnlyARealLeftButtonEmulatesATouch)
{
    TouchPanel::setMouseTouchEmulationEnabledEXT(true);
    TouchPanel::setDisplayWidthProperty(800);
    TouchPanel::setDisplayHeightProperty(480);
    button(1, true, 10.0f, 10.0f, true);
    button(3, true, 10.0f, 10.0f);
    button(2, true, 10.0f, 10.0f);
    EXPECT_TRUE(TouchPanel::GetState().empty());
}

TEST_F(PlatformInputBridgeTest, JoysticksAreAnnouncedOncePerConnection)
{
    std::vector<std::string> events;
    VRA::Input::Joysticks::ConnectedEXT.Add([&](std::uint32_t id) { events.push_back("+" + std::to_string(id)); });
    VRA::Input::Joysticks::DisconnectedEXT.Add([&](std::uint32_t id) { events.push_back("-" + std::to_string(id)); });
    platform.joystick.capabilities[4].connected = true;
    PlatformInputBridge::ProcessEvent(DeviceEvent{4, InputDeviceKind::Joystick, true});
    PlatformInputBridge::ProcessEvent(DeviceEvent{4, InputDeviceKind::Joystick, true});
    PlatformInputBridge::ProcessEvent(DeviceEvent{5, InputDeviceKind::Joystick, true});
    PlatformInputBridge::ProcessEvent(DeviceEvent{9, InputDeviceKind::Joystick, false});
    PlatformInputBridge::ProcessEvent(DeviceEvent{0x100000004ull, InputDeviceKind::Joystick, false});
    PlatformInputBridge::ProcessEvent(DeviceEvent{4, InputDeviceKind::Joystick, false});
    PlatformInputBridge::ProcessEvent(DeviceEvent{4, InputDeviceKind::Joystick, false});
    EXPECT_EQ(events, (std::vector<std::string>{"+4", "-4"}));
}

TEST_F(PlatformInputBridgeTest, KeyboardAndMouseDevicesRaiseWithTheLowIdBits)
{
    std::vector<std::string> events;
    VRA::Input::InputDevices::KeyboardConnectedEXT.Add([&](std::uint32_t id) { events.push_back("k+" + std::to_string(id)); });
    VRA::Input::InputDevices::MouseDisconnectedEXT.Add([&](std::uint32_t id) { events.push_back("m-" + std::to_string(id)); });
    PlatformInputBridge::ProcessEvent(DeviceEvent{0x100000007ull, InputDeviceKind::Keyboard, true});
    PlatformInputBridge::ProcessEvent(DeviceEvent{3, InputDeviceKind::Mouse, false});
    PlatformInputBridge::ProcessEvent(DeviceEvent{3, InputDeviceKind::Gamepad, true});
    EXPECT_EQ(events, (std::vector<std::string>{"k+7", "m-3"}));
}

TEST_F(PlatformInputBridgeTest, EditingTextAndCandidatesPassThrough)
{
    std::string editing;
    TextInputEXT::TextEditing.Add([&](const std::string& composition, int start, int length) {
        editing += composition + ":" + std::to_string(start) + "," + std::to_string(length) + ";";
    });
    PlatformInputBridge::ProcessEvent(TextEditingEvent{1, "ka", 1, 1});
    PlatformInputBridge::ProcessEvent(TextEditingEvent{1, "", 4, 2});
    EXPECT_EQ(editing, "ka:1,1;:0,0;");
    int selected = -2;
    TextInputEXT::TextEditingCandidatesEXT.Add(
        [&](const std::vector<std::string>&, int index, bool) { selected = index; });
    PlatformInputBridge::ProcessEvent(TextEditingCandidatesEvent{1, {"a"}, 0, false});
    EXPECT_EQ(selected, 0);
}

}  // namespace
