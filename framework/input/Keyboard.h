#pragma once

#include "framework/input/CallbackList.h"
#include "framework/input/KeyboardState.h"
#include "framework/input/Keys.h"
#include "framework/platform/PlayerIndex.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Input {

// The game's keyboard: read from the platform's per-frame snapshot, with keys
// hidden while the system owns input.
class Keyboard {
public:
    Keyboard() = delete;

    static KeyboardState GetState();
    // The player is ignored: there is one keyboard.
    static KeyboardState GetState(PlayerIndex playerIndex);

    // The low eight bits of the platform's modifier state.
    static std::uint8_t GetModStateEXT();

    static Keys GetKeyFromScancodeEXT(Keys key);
    static std::string GetScancodeNameEXT(Keys key);
    static Keys GetScancodeFromNameEXT(const std::string& name);
    static std::string GetKeyNameEXT(Keys key);
    static Keys GetKeyFromNameEXT(const std::string& name);

    // Raised once per first press (not for repeats) by the input bridge.
    static VRA::Input::CallbackList<Keys> KeyDownEXT;
};

}  // namespace Microsoft::Xna::Framework::Input

namespace VRA::Internal::Input {

// The keyboard as the system's own interface sees it: no ownership filter.
Microsoft::Xna::Framework::Input::KeyboardState systemKeyboardState();

}  // namespace VRA::Internal::Input
