#pragma once

#include "framework/platform/GamepadButton.h"
#include "framework/platform/InputDeviceKind.h"
#include "framework/platform/KeyModifiers.h"
#include "framework/platform/Scancode.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace VRA::Platform {

enum class WindowEventKind : std::int32_t {
    Exposed = 0,
    Resized = 1,
    PixelSizeChanged = 2,
    FocusGained = 3,
    FocusLost = 4,
    CloseRequested = 5,
    Minimized = 6,
    Maximized = 7,
    Restored = 8,
    Moved = 9,
    DisplayScaleChanged = 10,
    DisplayChanged = 11,
    EnteredFullscreen = 12,
    LeftFullscreen = 13,
};

enum class TouchPhase : std::int32_t {
    Down = 0,
    Up = 1,
    Motion = 2,
    Canceled = 3,
};

enum class AppLifecycleKind : std::int32_t {
    WillEnterBackground = 0,
    DidEnterForeground = 1,
    LowMemory = 2,
    Terminating = 3,
};

enum class DropKind : std::uint8_t {
    Begin = 0,
    Position = 1,
    File = 2,
    Text = 3,
    Complete = 4,
};

struct QuitEvent {
    bool requested = true;
};

struct WindowEvent {
    std::uint32_t windowId = 0;
    WindowEventKind kind = WindowEventKind::Exposed;
    std::int32_t data1 = 0;
    std::int32_t data2 = 0;
};

struct KeyEvent {
    std::uint32_t windowId = 0;
    Scancode scancode = Scancode::Unknown;
    std::uint16_t keyCode = 0;
    KeyModifiers modifiers = KeyModifiers::None;
    bool down = false;
    bool repeat = false;
};

struct TextInputEvent {
    std::uint32_t windowId = 0;
    std::string text;
};

struct TextEditingEvent {
    std::uint32_t windowId = 0;
    std::string text;
    std::int32_t start = 0;
    std::int32_t length = 0;
};

struct TextEditingCandidatesEvent {
    std::uint32_t windowId = 0;
    std::vector<std::string> candidates;
    std::int32_t selectedIndex = -1;
    bool horizontal = false;
};

struct MouseMotionEvent {
    std::uint32_t windowId = 0;
    float x = 0.0f;
    float y = 0.0f;
    float xRelative = 0.0f;
    float yRelative = 0.0f;
    bool fromTouch = false;
};

struct MouseButtonEvent {
    std::uint32_t windowId = 0;
    std::uint8_t button = 0;
    bool down = false;
    std::uint8_t clicks = 0;
    float x = 0.0f;
    float y = 0.0f;
    bool fromTouch = false;
};

struct MouseWheelEvent {
    std::uint32_t windowId = 0;
    float x = 0.0f;
    float y = 0.0f;
};

struct TouchEvent {
    std::uint32_t windowId = 0;
    std::uint64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Down;
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float pressure = 0.0f;
    std::int32_t windowWidth = 1;
    std::int32_t windowHeight = 1;
};

struct DeviceEvent {
    std::uint64_t deviceId = 0;
    InputDeviceKind kind = InputDeviceKind::Keyboard;
    bool added = false;
};

struct SensorEvent {
    std::uint64_t sensorId = 0;
    std::array<float, 6> values{};
    std::uint64_t sensorTimestamp = 0;
};

struct ControllerAxisEvent {
    std::uint64_t controllerId = 0;
    std::int32_t axis = 0;
    float value = 0.0f;
};

struct ControllerButtonEvent {
    std::uint64_t controllerId = 0;
    GamepadButton button = GamepadButton::None;
    bool pressed = false;
};

struct AppLifecycleEvent {
    AppLifecycleKind kind = AppLifecycleKind::WillEnterBackground;
};

struct DropEvent {
    std::uint32_t windowId = 0;
    DropKind kind = DropKind::Begin;
    float x = 0.0f;
    float y = 0.0f;
    std::string data;
};

// One host event; consumers dispatch on the alternative's index.
using PlatformEvent = std::variant<QuitEvent, WindowEvent, KeyEvent, TextInputEvent, TextEditingEvent,
    TextEditingCandidatesEvent, MouseMotionEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent, DeviceEvent,
    SensorEvent, ControllerAxisEvent, ControllerButtonEvent, AppLifecycleEvent, DropEvent>;

}  // namespace VRA::Platform
