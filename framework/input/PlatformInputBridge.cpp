#include "framework/input/PlatformInputBridge.h"

#include "framework/input/InputBridgeState.h"
#include "framework/input/InputDevices.h"
#include "framework/input/InputManager.h"
#include "framework/input/Joysticks.h"
#include "framework/input/KeyScancodeMapping.h"
#include "framework/input/Keyboard.h"
#include "framework/input/Mouse.h"
#include "framework/input/SdlInputBridge.h"
#include "framework/input/TextInputEXT.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/WindowCoordinateMapping.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformJoystick.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace VRA::Internal::Input {

namespace {

using namespace VRA::Platform;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::Keyboard;
using Microsoft::Xna::Framework::Input::Keys;
using Microsoft::Xna::Framework::Input::Mouse;
using Microsoft::Xna::Framework::Input::TextInputEXT;
using Microsoft::Xna::Framework::Input::Touch::TouchLocationState;
using Microsoft::Xna::Framework::Input::Touch::TouchPanel;

constexpr char16_t kPasteCharacter = 0x16;
constexpr char16_t kReplacementCharacter = 0xFFFD;

std::optional<char16_t> editingCharacter(Keys key)
{
    switch (key) {
    case Keys::Back:
        return 0x08;
    case Keys::Tab:
        return 0x09;
    case Keys::Enter:
        return 0x0D;
    case Keys::Home:
        return 0x02;
    case Keys::End:
        return 0x03;
    case Keys::Delete:
        return 0x7F;
    default:
        return std::nullopt;
    }
}

bool controlKeyHeld()
{
    const auto keys = InputManager::GetKeyboardState();
    return keys.IsKeyDown(Keys::LeftControl) || keys.IsKeyDown(Keys::RightControl);
}

std::optional<Keys> keyOf(const KeyEvent& event)
{
    if (SdlInputBridge::UsesScancodeMode()) {
        return KeyForScancode(event.scancode);
    }
    if (event.keyCode == 0) {
        return std::nullopt;
    }
    return static_cast<Keys>(event.keyCode);
}

void handleKey(const KeyEvent& event)
{
    const std::optional<Keys> key = keyOf(event);
    if (!key) {
        return;
    }
    auto& bridge = inputBridgeState();
    const std::optional<char16_t> editing = editingCharacter(*key);
    if (event.down && event.repeat) {
        if (editing) {
            TextInputEXT::INTERNAL_OnTextInput(*editing);
        } else if (*key == Keys::V && controlKeyHeld()) {
            TextInputEXT::INTERNAL_OnTextInput(kPasteCharacter);
        }
        return;
    }
    InputManager::SetKeyState(*key, event.down);
    if (event.down) {
        Keyboard::KeyDownEXT.Raise(*key);
        if (editing) {
            TextInputEXT::INTERNAL_OnTextInput(*editing);
        } else if (*key == Keys::V && controlKeyHeld()) {
            bridge.textInputPasteDown = true;
            bridge.textInputSuppress = true;
            TextInputEXT::INTERNAL_OnTextInput(kPasteCharacter);
        }
        return;
    }
    // The released key is already gone, so letting go of the last Control key ends a paste.
    if (!editing && (*key == Keys::V || (!controlKeyHeld() && bridge.textInputPasteDown))) {
        bridge.textInputPasteDown = false;
        bridge.textInputSuppress = false;
    }
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// UTF-8 up to the first NUL, as UTF-16 units; each malformed piece becomes one U+FFFD.
template <typename Send>
void decodeUtf8(std::string_view text, Send send)
{
    text = text.substr(0, text.find('\0'));
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        if (lead < 0x80) {
            send(static_cast<char16_t>(lead));
            ++pos;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t value = 0;
        std::uint32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            smallest = 0x10000;
        } else {
            send(kReplacementCharacter);
            ++pos;
            continue;
        }
        std::size_t read = 1;
        while (read < length && pos + read < text.size()) {
            const auto next = static_cast<unsigned char>(text[pos + read]);
            if (!isContinuation(next)) {
                break;
            }
            value = (value << 6) | (next & 0x3F);
            ++read;
        }
        pos += read;
        if (read < length || value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            send(kReplacementCharacter);
        } else if (value <= 0xFFFF) {
            send(static_cast<char16_t>(value));
        } else {
            send(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
            send(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
        }
    }
}

void handleTextInput(const TextInputEvent& event)
{
    if (inputBridgeState().textInputSuppress) {
        return;
    }
    decodeUtf8(event.text, [](char16_t unit) { TextInputEXT::INTERNAL_OnTextInput(unit); });
}

void handleTextEditing(const TextEditingEvent& event)
{
    if (event.text.empty()) {
        TextInputEXT::INTERNAL_OnTextEditing(event.text, 0, 0);
    } else {
        TextInputEXT::INTERNAL_OnTextEditing(event.text, event.start, event.length);
    }
}

Vector2 toLogicalPosition(std::uint32_t windowId, float x, float y)
{
    Vector2 logical;
    WindowToLogical(windowId, x, y, logical.X, logical.Y);
    return logical;
}

std::int32_t getOrCreateTouchId(std::uint64_t fingerId)
{
    auto& bridge = inputBridgeState();
    const auto [entry, created] = bridge.touchIds.try_emplace(fingerId, bridge.nextTouchId);
    if (created) {
        ++bridge.nextTouchId;
    }
    return entry->second;
}

void emitEmulatedMouseTouch(TouchLocationState state, Vector2 position)
{
    const auto width = static_cast<float>(TouchPanel::getDisplayWidthProperty());
    const auto height = static_cast<float>(TouchPanel::getDisplayHeightProperty());
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    auto& bridge = inputBridgeState();
    const Vector2 p(std::clamp(position.X, 0.0f, width), std::clamp(position.Y, 0.0f, height));
    const std::int32_t id = getOrCreateTouchId(InputBridgeState::EmulatedMouseFingerId);
    const Vector2 delta = p - bridge.emulatedMouseTouchPosition;
    bridge.emulatedMouseTouchPosition = p;
    if (state == TouchLocationState::Moved) {
        TouchPanel::INTERNAL_setTouchState(id, state, p, 1.0f);
        TouchPanel::INTERNAL_onTouchEvent(id, state, p.X / width, p.Y / height, delta.X / width, delta.Y / height);
        return;
    }
    if (state == TouchLocationState::Pressed) {
        TouchPanel::setTouchDeviceExistsProperty(true);
    }
    TouchPanel::INTERNAL_setTouchState(id, state, p, 1.0f);
    TouchPanel::INTERNAL_onTouchEvent(id, state, p.X / width, p.Y / height, 0.0f, 0.0f);
    if (state == TouchLocationState::Released) {
        bridge.touchIds.erase(InputBridgeState::EmulatedMouseFingerId);
    }
}

void handleMouseMotion(const MouseMotionEvent& event)
{
    const Vector2 logical = toLogicalPosition(event.windowId, event.x, event.y);
    InputManager::SetMousePosition(TruncateToInt32(logical.X), TruncateToInt32(logical.Y));
    InputManager::AddMouseRelativeDelta(event.xRelative, event.yRelative);
    if (TouchPanel::getMouseTouchEmulationEnabledEXT() && inputBridgeState().emulatedMouseTouchDown && !event.fromTouch) {
        emitEmulatedMouseTouch(TouchLocationState::Moved, logical);
    }
}

std::optional<MouseButton> mouseButtonOf(std::uint8_t number)
{
    switch (number) {
    case 1:
        return MouseButton::Left;
    case 2:
        return MouseButton::Middle;
    case 3:
        return MouseButton::Right;
    case 4:
        return MouseButton::XButton1;
    case 5:
        return MouseButton::XButton2;
    default:
        return std::nullopt;
    }
}

void handleMouseButton(const MouseButtonEvent& event)
{
    if (const auto button = mouseButtonOf(event.button)) {
        InputManager::SetMouseButtonState(*button, event.down ? ButtonState::Pressed : ButtonState::Released);
    }
    const Vector2 logical = toLogicalPosition(event.windowId, event.x, event.y);
    InputManager::SetMousePosition(TruncateToInt32(logical.X), TruncateToInt32(logical.Y));
    if (event.down && event.button != 0) {
        Mouse::INTERNAL_onClicked(event.button - 1);
    }
    if (event.button != 1 || !TouchPanel::getMouseTouchEmulationEnabledEXT() || event.fromTouch) {
        return;
    }
    auto& bridge = inputBridgeState();
    if (event.down && !bridge.emulatedMouseTouchDown) {
        bridge.emulatedMouseTouchDown = true;
        emitEmulatedMouseTouch(TouchLocationState::Pressed, logical);
    } else if (!event.down && bridge.emulatedMouseTouchDown) {
        emitEmulatedMouseTouch(TouchLocationState::Released, logical);
        bridge.emulatedMouseTouchDown = false;
    }
}

// Whole 1/120 notches of one axis; the fraction carries to the next event.
std::int32_t wheelDelta(float value, double& remainder)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    const double exact = static_cast<double>(value) * 120.0 + remainder;
    const double rounded = std::floor(exact + 0.5);
    remainder = exact - rounded;
    return static_cast<std::int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

void handleMouseWheel(const MouseWheelEvent& event)
{
    auto& bridge = inputBridgeState();
    const std::int32_t vertical = wheelDelta(event.y, bridge.wheelExactY);
    const std::int32_t horizontal = wheelDelta(event.x, bridge.wheelExactX);
    InputManager::AddScrollWheelDelta(vertical);
    InputManager::AddHorizontalScrollWheelDelta(horizontal);
}

void handleTouch(const TouchEvent& event)
{
    TouchLocationState state = TouchLocationState::Moved;
    std::int32_t id = 0;
    const bool lifted = event.phase == TouchPhase::Up || event.phase == TouchPhase::Canceled;
    if (event.phase == TouchPhase::Down) {
        TouchPanel::setTouchDeviceExistsProperty(true);
        state = TouchLocationState::Pressed;
        id = getOrCreateTouchId(event.fingerId);
    } else if (lifted) {
        state = TouchLocationState::Released;
        id = getOrCreateTouchId(event.fingerId);
    } else {
        id = getOrCreateTouchId(event.fingerId);
    }
    const float width = static_cast<float>(event.windowWidth > 0 ? event.windowWidth : 1);
    const float height = static_cast<float>(event.windowHeight > 0 ? event.windowHeight : 1);
    const Vector2 logical = toLogicalPosition(event.windowId, event.x * width, event.y * height);
    TouchPanel::INTERNAL_setTouchState(id, state, logical, event.pressure);
    const bool motion = event.phase == TouchPhase::Motion;
    TouchPanel::INTERNAL_onTouchEvent(
        id, state, event.x, event.y, motion ? event.dx : 0.0f, motion ? event.dy : 0.0f);
    if (lifted) {
        inputBridgeState().touchIds.erase(event.fingerId);
    }
}

void handleJoystickDevice(const DeviceEvent& event)
{
    if (event.deviceId > 0xFFFFFFFFull) {
        return;
    }
    const auto id = static_cast<std::uint32_t>(event.deviceId);
    auto& announced = inputBridgeState().announcedJoysticks;
    if (event.added) {
        const auto* joysticks = VRA::Platform::GetCurrentPlatform()->GetJoystick();
        if (joysticks != nullptr && joysticks->IsConnected(event.deviceId) && announced.insert(event.deviceId).second) {
            VRA::Input::Joysticks::ConnectedEXT.Raise(id);
        }
        return;
    }
    if (announced.erase(event.deviceId) != 0) {
        VRA::Input::Joysticks::DisconnectedEXT.Raise(id);
    }
}

void handleDevice(const DeviceEvent& event)
{
    using VRA::Input::InputDevices;
    const auto lowBits = static_cast<std::uint32_t>(event.deviceId & 0xFFFFFFFFull);
    switch (event.kind) {
    case InputDeviceKind::Keyboard:
        (event.added ? InputDevices::KeyboardConnectedEXT : InputDevices::KeyboardDisconnectedEXT).Raise(lowBits);
        break;
    case InputDeviceKind::Mouse:
        (event.added ? InputDevices::MouseConnectedEXT : InputDevices::MouseDisconnectedEXT).Raise(lowBits);
        break;
    case InputDeviceKind::Joystick:
        handleJoystickDevice(event);
        break;
    default:
        break;
    }
}

}  // namespace

void PlatformInputBridge::ProcessEvent(const PlatformEvent& event)
{
    std::visit(
        [](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, KeyEvent>) {
                handleKey(record);
            } else if constexpr (std::is_same_v<Record, TextInputEvent>) {
                handleTextInput(record);
            } else if constexpr (std::is_same_v<Record, TextEditingEvent>) {
                handleTextEditing(record);
            } else if constexpr (std::is_same_v<Record, TextEditingCandidatesEvent>) {
                TextInputEXT::INTERNAL_OnTextEditingCandidates(record.candidates, record.selectedIndex, record.horizontal);
            } else if constexpr (std::is_same_v<Record, MouseMotionEvent>) {
                handleMouseMotion(record);
            } else if constexpr (std::is_same_v<Record, MouseButtonEvent>) {
                handleMouseButton(record);
            } else if constexpr (std::is_same_v<Record, MouseWheelEvent>) {
                handleMouseWheel(record);
            } else if constexpr (std::is_same_v<Record, TouchEvent>) {
                handleTouch(record);
            } else if constexpr (std::is_same_v<Record, DeviceEvent>) {
                handleDevice(record);
            }
        },
        event);
}

}  // namespace VRA::Internal::Input
