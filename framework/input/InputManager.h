#pragma once

#include "framework/input/ButtonState.h"
#include "framework/input/KeyboardState.h"
#include "framework/input/Keys.h"
#include "framework/input/MouseButton.h"
#include "framework/input/MouseState.h"

#include <cstdint>

namespace VRA::Internal::Input {

// The input bridge's own record of keys and mouse, built from platform events.
// Keyboard and Mouse read the platform services instead; the key set serves
// the bridge's Control detection.
class InputManager {
public:
    InputManager() = delete;

    using Keys = Microsoft::Xna::Framework::Input::Keys;
    using ButtonState = Microsoft::Xna::Framework::Input::ButtonState;

    static void SetKeyState(Keys key, bool down);
    static Microsoft::Xna::Framework::Input::KeyboardState GetKeyboardState();

    static void SetMousePosition(std::int32_t x, std::int32_t y);
    static void SetMouseButtonState(MouseButton button, ButtonState state);
    // Running totals saturate at the int32 range.
    static void AddScrollWheelDelta(std::int32_t delta);
    static void AddHorizontalScrollWheelDelta(std::int32_t delta);
    static void SetMouseRelativeMode(bool enabled);
    static void AddMouseRelativeDelta(float dx, float dy);
    // In relative mode the gathered motion, which the read then clears.
    static Microsoft::Xna::Framework::Input::MouseState GetMouseState();

    static void ResetForTests();
    // Resets the bridge, this record, touch, gestures, mouse, text input and
    // the key-down subscriptions; not ownership, pads, joysticks or devices.
    static void ResetAllForTests();
};

}  // namespace VRA::Internal::Input
