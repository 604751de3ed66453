#pragma once

#include "framework/input/Keys.h"

#include <string>

namespace VRA::Internal::Input {

// Key identity for the input bridge: scancode mode, and the key and scancode
// names behind Keyboard's EXT name functions.
class SdlInputBridge {
public:
    SdlInputBridge() = delete;

    using Keys = Microsoft::Xna::Framework::Input::Keys;

    // Whether key events are identified by physical position. The environment
    // variable VRA_KEYBOARD_USE_SCANCODES is read once; a test override wins.
    static bool UsesScancodeMode();

    static Keys GetKeyFromScancode(Keys key);
    static Keys GetScancodeFromName(const std::string& name);
    static Keys GetKeyFromName(const std::string& name);
    static std::string GetScancodeName(Keys key);
    static std::string GetKeyName(Keys key);

    static void SetScancodeModeForTests(bool enabled);
    static void ClearScancodeModeForTests();
    // Clears the bridge's event state and the scancode-mode override; the
    // cached environment setting stays.
    static void ResetForTests();
};

}  // namespace VRA::Internal::Input
