#include "framework/platform/Sdl3EventMapping.h"

#include <gtest/gtest.h>

#include <optional>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;
using VRA::Platform::Sdl::EventType;

namespace {

Sdl::Event eventOfType(EventType type)
{
    Sdl::Event event{};
    event.type = type;
    return event;
}

std::optional<PlatformEvent> map(const Sdl::Event& event)
{
    PlatformEvent out;
    if (!MapSdlEvent(event, out)) {
        return std::nullopt;
    }
    return out;
}

template <typename T>
T mapAs(const Sdl::Event& event)
{
    const auto mapped = map(event);
    EXPECT_TRUE(mapped.has_value());
    EXPECT_TRUE(mapped && std::holds_alternative<T>(*mapped)) << "index " << (mapped ? mapped->index() : 99);
    return mapped && std::holds_alternative<T>(*mapped) ? std::get<T>(*mapped) : T{};
}

struct WindowCase {
    EventType type;
    WindowEventKind kind;
};

class WindowEventMapping : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowEventMapping, CopiesIdAndData)
{
    Sdl::Event event = eventOfType(GetParam().type);
    event.window.windowID = 7;
    event.window.data1 = -3;
    event.window.data2 = 480;
    const WindowEvent mapped = mapAs<WindowEvent>(event);
    EXPECT_EQ(mapped.windowId, 7u);
    EXPECT_EQ(mapped.kind, GetParam().kind);
    EXPECT_EQ(mapped.data1, -3);
    EXPECT_EQ(mapped.data2, 480);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowEventMapping,
    ::testing::Values(WindowCase{EventType::WindowShown, WindowEventKind::Exposed},
        WindowCase{EventType::WindowExposed, WindowEventKind::Exposed},
        WindowCase{EventType::WindowMoved, WindowEventKind::Moved},
        WindowCase{EventType::WindowResized, WindowEventKind::Resized},
        WindowCase{EventType::WindowPixelSizeChanged, WindowEventKind::PixelSizeChanged},
        WindowCase{EventType::WindowMinimized, WindowEventKind::Minimized},
        WindowCase{EventType::WindowMaximized, WindowEventKind::Maximized},
        WindowCase{EventType::WindowRestored, WindowEventKind::Restored},
        WindowCase{EventType::WindowFocusGained, WindowEventKind::FocusGained},
        WindowCase{EventType::WindowFocusLost, WindowEventKind::FocusLost},
        WindowCase{EventType::WindowCloseRequested, WindowEventKind::CloseRequested},
        WindowCase{EventType::WindowDisplayChanged, WindowEventKind::DisplayChanged},
        WindowCase{EventType::WindowDisplayScaleChanged, WindowEventKind::DisplayScaleChanged},
        WindowCase{EventType::WindowEnterFullscreen, WindowEventKind::EnteredFullscreen},
        WindowCase{EventType::WindowLeaveFullscreen, WindowEventKind::LeftFullscreen}));

TEST(MapSdlEvent, UnmappedTypesLeaveTheOutputAlone)
{
    const EventType unmapped[] = {EventType::DidEnterBackground, EventType::WillEnterForeground,
        EventType::LocaleChanged, EventType::DisplayAdded, EventType::WindowHidden, EventType::WindowMouseEnter,
        EventType::WindowMouseLeave, EventType::WindowOccluded, EventType::WindowSafeAreaChanged,
        EventType::WindowDestroyed, EventType::KeymapChanged, EventType::JoystickAxisMotion,
        EventType::JoystickHatMotion, EventType::JoystickButtonDown, EventType::GamepadRemapped,
        EventType::ClipboardUpdate, EventType::User, static_cast<EventType>(0x1100)};
    for (EventType type : unmapped) {
        PlatformEvent out = TextInputEvent{3, "kept"};
        EXPECT_FALSE(MapSdlEvent(eventOfType(type), out)) << std::hex << static_cast<unsigned>(type);
        ASSERT_TRUE(std::holds_alternative<TextInputEvent>(out));
        EXPECT_EQ(std::get<TextInputEvent>(out).text, "kept");
    }
}

TEST(MapSdlEvent, QuitAndLifecycle)
{
    EXPECT_TRUE(mapAs<QuitEvent>(eventOfType(EventType::Quit)).requested);
    const struct {
        EventType type;
        AppLifecycleKind kind;
    } cases[] = {{EventType::Terminating, AppLifecycleKind::Terminating},
        {EventType::LowMemory, AppLifecycleKind::LowMemory},
        {EventType::WillEnterBackground, AppLifecycleKind::WillEnterBackground},
        {EventType::DidEnterForeground, AppLifecycleKind::DidEnterForeground}};
    for (const auto& c : cases) {
        EXPECT_EQ(mapAs<AppLifecycleEvent>(eventOfType(c.type)).kind, c.kind);
    }
}

TEST(MapSdlEvent, KeyEventKeepsScancodeAndKeyIndependently)
{
    Sdl::Event event = eventOfType(EventType::KeyDown);
    event.key.windowID = 2;
    event.key.scancode = 100;  // non-US backslash: named
    event.key.key = 0x40000074;  // execute: no framework key
    event.key.mod = 0x2002;
    event.key.repeat = true;
    KeyEvent key = mapAs<KeyEvent>(event);
    EXPECT_EQ(key.windowId, 2u);
    EXPECT_EQ(key.scancode, Scancode::NonUsBackslash);
    EXPECT_EQ(key.keyCode, 0);
    EXPECT_EQ(key.modifiers, KeyModifiers::Shift | KeyModifiers::CapsLock);
    EXPECT_TRUE(key.down);
    EXPECT_TRUE(key.repeat);

    event = eventOfType(EventType::KeyUp);
    event.key.scancode = 135;  // international key: not named
    event.key.key = 'q';
    key = mapAs<KeyEvent>(event);
    EXPECT_EQ(key.scancode, Scancode::Unknown);
    EXPECT_EQ(key.keyCode, 81);
    EXPECT_FALSE(key.down);
}

TEST(MapSdlEvent, TextEventsOwnTheirText)
{
    Sdl::Event event = eventOfType(EventType::TextInput);
    event.text.windowID = 4;
    event.text.text = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(mapAs<TextInputEvent>(event).text, "\xC3\xA9t\xC3\xA9");
    event.text.text = nullptr;
    EXPECT_EQ(mapAs<TextInputEvent>(event).text, "");

    event = eventOfType(EventType::TextEditing);
    event.edit.windowID = 4;
    event.edit.text = "kan";
    event.edit.start = 2;
    event.edit.length = 1;
    const TextEditingEvent edit = mapAs<TextEditingEvent>(event);
    EXPECT_EQ(edit.text, "kan");
    EXPECT_EQ(edit.start, 2);
    EXPECT_EQ(edit.length, 1);
}

TEST(MapSdlEvent, CandidatesCopyExactlyTheReportedCount)
{
    const char* const candidates[] = {"one", nullptr, "three", "not counted"};
    Sdl::Event event = eventOfType(EventType::TextEditingCandidates);
    event.edit_candidates.candidates = candidates;
    event.edit_candidates.num_candidates = 3;
    event.edit_candidates.selected_candidate = 2;
    event.edit_candidates.horizontal = true;
    TextEditingCandidatesEvent mapped = mapAs<TextEditingCandidatesEvent>(event);
    EXPECT_EQ(mapped.candidates, (std::vector<std::string>{"one", "", "three"}));
    EXPECT_EQ(mapped.selectedIndex, 2);
    EXPECT_TRUE(mapped.horizontal);

    for (int count : {0, -1}) {
        event.edit_candidates.num_candidates = count;
        EXPECT_TRUE(mapAs<TextEditingCandidatesEvent>(event).candidates.empty());
    }
    event.edit_candidates.num_candidates = 2;
    event.edit_candidates.candidates = nullptr;
    EXPECT_TRUE(mapAs<TextEditingCandidatesEvent>(event).candidates.empty());
}

TEST(MapSdlEvent, MouseEventsMarkTouchEmulation)
{
    Sdl::Event event = eventOfType(EventType::MouseMotion);
    event.motion.windowID = 1;
    event.motion.which = Sdl::TOUCH_MOUSEID;
    event.motion.x = 10.5f;
    event.motion.y = 20.25f;
    event.motion.xrel = -1.0f;
    event.motion.yrel = 2.0f;
    const MouseMotionEvent motion = mapAs<MouseMotionEvent>(event);
    EXPECT_TRUE(motion.fromTouch);
    EXPECT_FLOAT_EQ(motion.x, 10.5f);
    EXPECT_FLOAT_EQ(motion.yRelative, 2.0f);

    event = eventOfType(EventType::MouseButtonUp);
    event.button.which = 0;
    event.button.button = 3;
    event.button.clicks = 2;
    event.button.x = 5.0f;
    const MouseButtonEvent button = mapAs<MouseButtonEvent>(event);
    EXPECT_FALSE(button.fromTouch);
    EXPECT_FALSE(button.down);
    EXPECT_EQ(button.button, 3);
    EXPECT_EQ(button.clicks, 2);

    event = eventOfType(EventType::MouseWheel);
    event.wheel.windowID = 9;
    event.wheel.x = -0.5f;
    event.wheel.y = 1.25f;
    const MouseWheelEvent wheel = mapAs<MouseWheelEvent>(event);
    EXPECT_EQ(wheel.windowId, 9u);
    EXPECT_FLOAT_EQ(wheel.x, -0.5f);
    EXPECT_FLOAT_EQ(wheel.y, 1.25f);
}

TEST(MapSdlEvent, TouchWithoutWindowHasUnitSizeAndMotionOnlyOnMotion)
{
    Sdl::Event event = eventOfType(EventType::FingerDown);
    event.tfinger.windowID = 4242;
    event.tfinger.fingerID = 0x1234567890ull;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.75f;
    event.tfinger.dx = 0.1f;
    event.tfinger.dy = 0.2f;
    event.tfinger.pressure = 0.5f;
    TouchEvent touch = mapAs<TouchEvent>(event);
    EXPECT_EQ(touch.phase, TouchPhase::Down);
    EXPECT_EQ(touch.fingerId, 0x1234567890ull);
    EXPECT_EQ(touch.dx, 0.0f);
    EXPECT_EQ(touch.dy, 0.0f);
    EXPECT_EQ(touch.windowWidth, 1);
    EXPECT_EQ(touch.windowHeight, 1);

    event.type = EventType::FingerMotion;
    touch = mapAs<TouchEvent>(event);
    EXPECT_EQ(touch.phase, TouchPhase::Motion);
    EXPECT_FLOAT_EQ(touch.dx, 0.1f);
    EXPECT_FLOAT_EQ(touch.dy, 0.2f);

    event.type = EventType::FingerUp;
    EXPECT_EQ(mapAs<TouchEvent>(event).phase, TouchPhase::Up);
    event.type = EventType::FingerCanceled;
    EXPECT_EQ(mapAs<TouchEvent>(event).phase, TouchPhase::Canceled);
}

TEST(MapSdlEvent, DeviceEventsCarryKindAndDirection)
{
    const struct {
        EventType type;
        InputDeviceKind kind;
        bool added;
    } cases[] = {{EventType::KeyboardAdded, InputDeviceKind::Keyboard, true},
        {EventType::KeyboardRemoved, InputDeviceKind::Keyboard, false},
        {EventType::MouseAdded, InputDeviceKind::Mouse, true},
        {EventType::MouseRemoved, InputDeviceKind::Mouse, false},
        {EventType::JoystickAdded, InputDeviceKind::Joystick, true},
        {EventType::JoystickRemoved, InputDeviceKind::Joystick, false},
        {EventType::GamepadAdded, InputDeviceKind::Gamepad, true},
        {EventType::GamepadRemoved, InputDeviceKind::Gamepad, false}};
    for (const auto& c : cases) {
        Sdl::Event event = eventOfType(c.type);
        event.jdevice.which = 0xFFFFFFF0u;
        const DeviceEvent device = mapAs<DeviceEvent>(event);
        EXPECT_EQ(device.deviceId, 0xFFFFFFF0ull);
        EXPECT_EQ(device.kind, c.kind);
        EXPECT_EQ(device.added, c.added);
    }
}

TEST(MapSdlEvent, GamepadAxesAreNormalisedWithUpPositive)
{
    const struct {
        std::uint8_t axis;
        std::int16_t raw;
        float expected;
    } cases[] = {
        {1, -32768, 1.0f},  // stick fully up
        {0, -32768, -1.0f},  // clamped, not -1.00003
        {0, 32767, 1.0f},
        {3, 32767, -1.0f},
        {2, 0, 0.0f},
        {4, 32767, 1.0f},
        {5, -100, 0.0f},  // triggers never go negative
        {4, 16384, 16384.0f / 32767.0f},
    };
    for (const auto& c : cases) {
        Sdl::Event event = eventOfType(EventType::GamepadAxisMotion);
        event.gaxis.which = 5;
        event.gaxis.axis = c.axis;
        event.gaxis.value = c.raw;
        const ControllerAxisEvent axis = mapAs<ControllerAxisEvent>(event);
        EXPECT_EQ(axis.controllerId, 5u);
        EXPECT_EQ(axis.axis, c.axis);
        EXPECT_FLOAT_EQ(axis.value, c.expected) << int(c.axis) << " " << c.raw;
    }
}

TEST(MapSdlEvent, GamepadAxisOrButtonOutOfRangeIsDropped)
{
    Sdl::Event axis = eventOfType(EventType::GamepadAxisMotion);
    axis.gaxis.axis = 6;
    PlatformEvent out = QuitEvent{};
    EXPECT_FALSE(MapSdlEvent(axis, out));
    Sdl::Event button = eventOfType(EventType::GamepadButtonDown);
    button.gbutton.button = 21;
    EXPECT_FALSE(MapSdlEvent(button, out));
    EXPECT_TRUE(std::holds_alternative<QuitEvent>(out));
}

TEST(MapSdlEvent, GamepadButtonsFollowTheTable)
{
    const std::uint32_t expected[] = {0x1000, 0x2000, 0x4000, 0x8000, 0x20, 0x800, 0x10, 0x40, 0x80, 0x100, 0x200,
        0x1, 0x2, 0x4, 0x8, 0x400, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000};
    for (std::uint8_t sdlButton = 0; sdlButton < std::size(expected); ++sdlButton) {
        Sdl::Event event = eventOfType(sdlButton % 2 == 0 ? EventType::GamepadButtonDown : EventType::GamepadButtonUp);
        event.gbutton.which = 3;
        event.gbutton.button = sdlButton;
        const ControllerButtonEvent button = mapAs<ControllerButtonEvent>(event);
        EXPECT_EQ(static_cast<std::uint32_t>(button.button), expected[sdlButton]) << int(sdlButton);
        EXPECT_EQ(button.pressed, sdlButton % 2 == 0);
        EXPECT_EQ(button.controllerId, 3u);
    }
}

TEST(MapSdlEvent, DropsCarryPositionAndDataOnlyWhereMeaningful)
{
    Sdl::Event event = eventOfType(EventType::DropFile);
    event.drop.windowID = 6;
    event.drop.x = 12.0f;
    event.drop.y = 34.0f;
    event.drop.data = "/tmp/level.dat";
    DropEvent drop = mapAs<DropEvent>(event);
    EXPECT_EQ(drop.kind, DropKind::File);
    EXPECT_EQ(drop.data, "/tmp/level.dat");
    EXPECT_FLOAT_EQ(drop.x, 12.0f);

    event.type = EventType::DropText;
    event.drop.data = nullptr;
    drop = mapAs<DropEvent>(event);
    EXPECT_EQ(drop.kind, DropKind::Text);
    EXPECT_EQ(drop.data, "");

    event.type = EventType::DropPosition;
    event.drop.data = "ignored";
    drop = mapAs<DropEvent>(event);
    EXPECT_EQ(drop.kind, DropKind::Position);
    EXPECT_FLOAT_EQ(drop.y, 34.0f);
    EXPECT_EQ(drop.data, "");

    for (EventType type : {EventType::DropBegin, EventType::DropComplete}) {
        event.type = type;
        drop = mapAs<DropEvent>(event);
        EXPECT_EQ(drop.x, 0.0f);
        EXPECT_EQ(drop.y, 0.0f);
        EXPECT_EQ(drop.data, "");
        EXPECT_EQ(drop.windowId, 6u);
    }
}

TEST(MapSdlEvent, SensorKeepsAllSixValuesAndItsTimestamp)
{
    Sdl::Event event = eventOfType(EventType::SensorUpdate);
    event.sensor.which = 11;
    for (int i = 0; i < 6; ++i) {
        event.sensor.data[i] = static_cast<float>(i) + 0.5f;
    }
    event.sensor.sensor_timestamp = 123456789000ull;
    const SensorEvent sensor = mapAs<SensorEvent>(event);
    EXPECT_EQ(sensor.sensorId, 11u);
    EXPECT_FLOAT_EQ(sensor.values[5], 5.5f);
    EXPECT_EQ(sensor.sensorTimestamp, 123456789000ull);
}

}  // namespace
