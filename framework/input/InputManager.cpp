#include "framework/input/InputManager.h"

#include "framework/input/GestureDetector.h"
#include "framework/input/Keyboard.h"
#include "framework/input/Mouse.h"
#include "framework/input/SdlInputBridge.h"
#include "framework/input/TextInputEXT.h"
#include "framework/input/TouchPanel.h"
#include "framework/input/WindowCoordinateMapping.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace VRA::Internal::Input {

namespace {

using Microsoft::Xna::Framework::Input::ButtonState;
using Microsoft::Xna::Framework::Input::Keys;

struct InternalInputState {
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    std::int32_t scrollWheel = 0;
    std::int32_t horizontalScrollWheel = 0;
    std::array<ButtonState, 5> buttons{};
    bool relativeMode = false;
    float relativeDeltaX = 0.0f;
    float relativeDeltaY = 0.0f;
    std::unordered_set<Keys> pressedKeys;
};

InternalInputState& getInternalInputState()
{
    static InternalInputState state;
    return state;
}

std::int32_t saturatingAdd(std::int32_t total, std::int32_t delta)
{
    const std::int64_t sum = std::int64_t{total} + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, -2147483648LL, 2147483647LL));
}

}  // namespace

void InputManager::SetKeyState(Keys key, bool down)
{
    auto& keys = getInternalInputState().pressedKeys;
    if (down) {
        keys.insert(key);
    } else {
        keys.erase(key);
    }
}

Microsoft::Xna::Framework::Input::KeyboardState InputManager::GetKeyboardState()
{
    return Microsoft::Xna::Framework::Input::KeyboardState(getInternalInputState().pressedKeys);
}

void InputManager::SetMousePosition(std::int32_t x, std::int32_t y)
{
    getInternalInputState().mouseX = x;
    getInternalInputState().mouseY = y;
}

void InputManager::SetMouseButtonState(MouseButton button, ButtonState state)
{
    const auto index = static_cast<std::uint32_t>(button);
    if (index < getInternalInputState().buttons.size()) {
        getInternalInputState().buttons[index] = state;
    }
}

void InputManager::AddScrollWheelDelta(std::int32_t delta)
{
    auto& state = getInternalInputState();
    state.scrollWheel = saturatingAdd(state.scrollWheel, delta);
}

void InputManager::AddHorizontalScrollWheelDelta(std::int32_t delta)
{
    auto& state = getInternalInputState();
    state.horizontalScrollWheel = saturatingAdd(state.horizontalScrollWheel, delta);
}

void InputManager::SetMouseRelativeMode(bool enabled)
{
    auto& state = getInternalInputState();
    state.relativeMode = enabled;
    state.relativeDeltaX = 0.0f;
    state.relativeDeltaY = 0.0f;
}

void InputManager::AddMouseRelativeDelta(float dx, float dy)
{
    auto& state = getInternalInputState();
    if (state.relativeMode) {
        state.relativeDeltaX += dx;
        state.relativeDeltaY += dy;
    }
}

Microsoft::Xna::Framework::Input::MouseState InputManager::GetMouseState()
{
    auto& state = getInternalInputState();
    std::int32_t x = state.mouseX;
    std::int32_t y = state.mouseY;
    if (state.relativeMode) {
        x = TruncateToInt32(state.relativeDeltaX);
        y = TruncateToInt32(state.relativeDeltaY);
        state.relativeDeltaX = 0.0f;
        state.relativeDeltaY = 0.0f;
    }
    const auto& buttons = state.buttons;
    return Microsoft::Xna::Framework::Input::MouseState(x, y, state.scrollWheel,
        buttons[static_cast<int>(MouseButton::Left)], buttons[static_cast<int>(MouseButton::Middle)],
        buttons[static_cast<int>(MouseButton::Right)], buttons[static_cast<int>(MouseButton::XButton1)],
        buttons[static_cast<int>(MouseButton::XButton2)], state.horizontalScrollWheel);
}

void InputManager::ResetForTests()
{
    getInternalInputState() = InternalInputState{};
}

void InputManager::ResetAllForTests()
{
    SdlInputBridge::ResetForTests();
    ResetForTests();
    Microsoft::Xna::Framework::Input::Touch::TouchPanel::ResetForTests();
    GestureDetector::ResetForTests();
    Microsoft::Xna::Framework::Input::Mouse::ResetForTests();
    Microsoft::Xna::Framework::Input::TextInputEXT::ResetForTests();
    Microsoft::Xna::Framework::Input::Keyboard::KeyDownEXT.Clear();
}

}  // namespace VRA::Internal::Input
