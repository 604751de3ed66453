#include "framework/platform/Sdl3EventMapping.h"

#include "framework/platform/Sdl3KeyMapping.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <algorithm>
#include <optional>

namespace VRA::Platform::Sdl3 {

namespace {

using Sdl::EventType;

std::optional<WindowEventKind> windowEventKind(EventType type)
{
    switch (type) {
    case EventType::WindowShown:
    case EventType::WindowExposed: return WindowEventKind::Exposed;
    case EventType::WindowMoved: return WindowEventKind::Moved;
    case EventType::WindowResized: return WindowEventKind::Resized;
    case EventType::WindowPixelSizeChanged: return WindowEventKind::PixelSizeChanged;
    case EventType::WindowMinimized: return WindowEventKind::Minimized;
    case EventType::WindowMaximized: return WindowEventKind::Maximized;
    case EventType::WindowRestored: return WindowEventKind::Restored;
    case EventType::WindowFocusGained: return WindowEventKind::FocusGained;
    case EventType::WindowFocusLost: return WindowEventKind::FocusLost;
    case EventType::WindowCloseRequested: return WindowEventKind::CloseRequested;
    case EventType::WindowDisplayChanged: return WindowEventKind::DisplayChanged;
    case EventType::WindowDisplayScaleChanged: return WindowEventKind::DisplayScaleChanged;
    case EventType::WindowEnterFullscreen: return WindowEventKind::EnteredFullscreen;
    case EventType::WindowLeaveFullscreen: return WindowEventKind::LeftFullscreen;
    default: return std::nullopt;
    }
}

std::optional<AppLifecycleKind> lifecycleKind(EventType type)
{
    switch (type) {
    case EventType::Terminating: return AppLifecycleKind::Terminating;
    case EventType::LowMemory: return AppLifecycleKind::LowMemory;
    case EventType::WillEnterBackground: return AppLifecycleKind::WillEnterBackground;
    case EventType::DidEnterForeground: return AppLifecycleKind::DidEnterForeground;
    default: return std::nullopt;
    }
}

std::optional<DeviceEvent> deviceEvent(const Sdl::Event& event)
{
    switch (event.type) {
    case EventType::KeyboardAdded:
    case EventType::KeyboardRemoved:
        return DeviceEvent{event.kdevice.which, InputDeviceKind::Keyboard, event.type == EventType::KeyboardAdded};
    case EventType::MouseAdded:
    case EventType::MouseRemoved:
        return DeviceEvent{event.mdevice.which, InputDeviceKind::Mouse, event.type == EventType::MouseAdded};
    case EventType::JoystickAdded:
    case EventType::JoystickRemoved:
        return DeviceEvent{event.jdevice.which, InputDeviceKind::Joystick, event.type == EventType::JoystickAdded};
    case EventType::GamepadAdded:
    case EventType::GamepadRemoved:
        return DeviceEvent{event.gdevice.which, InputDeviceKind::Gamepad, event.type == EventType::GamepadAdded};
    default:
        return std::nullopt;
    }
}

KeyEvent keyEvent(const Sdl::KeyboardEvent& key)
{
    KeyEvent result;
    result.windowId = key.windowID;
    const auto scancode = static_cast<std::uint16_t>(key.scancode & 0xFFFFu);
    result.scancode = IsKnownScancode(scancode) ? static_cast<Scancode>(scancode) : Scancode::Unknown;
    result.keyCode = ToKeyCode(key.key);
    result.modifiers = ToKeyModifiers(key.mod);
    result.down = key.type == EventType::KeyDown;
    result.repeat = key.repeat;
    return result;
}

TextEditingCandidatesEvent candidatesEvent(const Sdl::TextEditingCandidatesEvent& edit)
{
    TextEditingCandidatesEvent result;
    result.windowId = edit.windowID;
    if (edit.candidates != nullptr && edit.num_candidates > 0) {
        for (std::int32_t i = 0; i < edit.num_candidates; ++i) {
            result.candidates.push_back(TextOrEmpty(edit.candidates[i]));
        }
    }
    result.selectedIndex = edit.selected_candidate;
    result.horizontal = edit.horizontal;
    return result;
}

TouchEvent touchEvent(const Sdl::TouchFingerEvent& finger)
{
    TouchEvent result;
    result.windowId = finger.windowID;
    result.fingerId = finger.fingerID;
    result.phase = finger.type == EventType::FingerDown ? TouchPhase::Down
        : finger.type == EventType::FingerUp            ? TouchPhase::Up
        : finger.type == EventType::FingerMotion        ? TouchPhase::Motion
                                                        : TouchPhase::Canceled;
    result.x = finger.x;
    result.y = finger.y;
    if (result.phase == TouchPhase::Motion) {
        result.dx = finger.dx;
        result.dy = finger.dy;
    }
    result.pressure = finger.pressure;
    int width = 0;
    int height = 0;
    Sdl::Window* window = Sdl::GetWindowFromID(finger.windowID);
    if (window != nullptr && Sdl::GetWindowSize(window, &width, &height) && width > 0 && height > 0) {
        result.windowWidth = width;
        result.windowHeight = height;
    }
    return result;
}

float normalisedAxis(std::uint8_t axis, std::int16_t raw)
{
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (axis == 4 || axis == 5) {
        return std::clamp(value, 0.0f, 1.0f);
    }
    // Up on a stick is positive for the framework.
    return (axis == 1 || axis == 3) ? -value : value;
}

std::optional<GamepadButton> gamepadButton(std::uint8_t sdlButton)
{
    static constexpr GamepadButton kButtons[] = {
        GamepadButton::A, GamepadButton::B, GamepadButton::X, GamepadButton::Y, GamepadButton::Back,
        GamepadButton::Guide, GamepadButton::Start, GamepadButton::LeftStick, GamepadButton::RightStick,
        GamepadButton::LeftShoulder, GamepadButton::RightShoulder, GamepadButton::DPadUp, GamepadButton::DPadDown,
        GamepadButton::DPadLeft, GamepadButton::DPadRight, GamepadButton::Misc1, GamepadButton::RightPaddle1,
        GamepadButton::LeftPaddle1, GamepadButton::RightPaddle2, GamepadButton::LeftPaddle2,
        GamepadButton::Touchpad,
    };
    if (sdlButton >= std::size(kButtons)) {
        return std::nullopt;
    }
    return kButtons[sdlButton];
}

DropEvent dropEvent(const Sdl::DropEvent& drop)
{
    DropEvent result;
    result.windowId = drop.windowID;
    switch (drop.type) {
    case EventType::DropBegin: result.kind = DropKind::Begin; break;
    case EventType::DropPosition: result.kind = DropKind::Position; break;
    case EventType::DropFile: result.kind = DropKind::File; break;
    case EventType::DropText: result.kind = DropKind::Text; break;
    default: result.kind = DropKind::Complete; break;
    }
    if (result.kind == DropKind::Position || result.kind == DropKind::File || result.kind == DropKind::Text) {
        result.x = drop.x;
        result.y = drop.y;
    }
    if (result.kind == DropKind::File || result.kind == DropKind::Text) {
        result.data = TextOrEmpty(drop.data);
    }
    return result;
}

std::optional<PlatformEvent> mapEvent(const Sdl::Event& event)
{
    if (event.type == EventType::Quit) {
        return QuitEvent{};
    }
    if (const auto kind = lifecycleKind(event.type)) {
        return AppLifecycleEvent{*kind};
    }
    if (const auto kind = windowEventKind(event.type)) {
        return WindowEvent{event.window.windowID, *kind, event.window.data1, event.window.data2};
    }
    if (const auto device = deviceEvent(event)) {
        return *device;
    }
    switch (event.type) {
    case EventType::KeyDown:
    case EventType::KeyUp:
        return keyEvent(event.key);
    case EventType::TextEditing:
        return TextEditingEvent{event.edit.windowID, TextOrEmpty(event.edit.text), event.edit.start,
            event.edit.length};
    case EventType::TextInput:
        return TextInputEvent{event.text.windowID, TextOrEmpty(event.text.text)};
    case EventType::TextEditingCandidates:
        return candidatesEvent(event.edit_candidates);
    case EventType::MouseMotion:
        return MouseMotionEvent{event.motion.windowID, event.motion.x, event.motion.y, event.motion.xrel,
            event.motion.yrel, event.motion.which == Sdl::TOUCH_MOUSEID};
    case EventType::MouseButtonDown:
    case EventType::MouseButtonUp:
        return MouseButtonEvent{event.button.windowID, event.button.button,
            event.type == EventType::MouseButtonDown, event.button.clicks, event.button.x, event.button.y,
            event.button.which == Sdl::TOUCH_MOUSEID};
    case EventType::MouseWheel:
        return MouseWheelEvent{event.wheel.windowID, event.wheel.x, event.wheel.y};
    case EventType::FingerDown:
    case EventType::FingerUp:
    case EventType::FingerMotion:
    case EventType::FingerCanceled:
        return touchEvent(event.tfinger);
    case EventType::GamepadAxisMotion:
        if (event.gaxis.axis > 5) {
            return std::nullopt;
        }
        return ControllerAxisEvent{event.gaxis.which, event.gaxis.axis,
            normalisedAxis(event.gaxis.axis, event.gaxis.value)};
    case EventType::GamepadButtonDown:
    case EventType::GamepadButtonUp:
        if (const auto button = gamepadButton(event.gbutton.button)) {
            return ControllerButtonEvent{event.gbutton.which, *button, event.type == EventType::GamepadButtonDown};
        }
        return std::nullopt;
    case EventType::DropBegin:
    case EventType::DropPosition:
    case EventType::DropFile:
    case EventType::DropText:
    case EventType::DropComplete:
        return dropEvent(event.drop);
    case EventType::SensorUpdate: {
        SensorEvent sensor;
        sensor.sensorId = event.sensor.which;
        std::copy(std::begin(event.sensor.data), std::end(event.sensor.data), sensor.values.begin());
        sensor.sensorTimestamp = event.sensor.sensor_timestamp;
        return sensor;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

bool MapSdlEvent(const Sdl::Event& event, PlatformEvent& out)
{
    std::optional<PlatformEvent> mapped = mapEvent(event);
    if (!mapped) {
        return false;
    }
    out = std::move(*mapped);
    return true;
}

}  // namespace VRA::Platform::Sdl3
