#pragma once

#include "framework/platform/IPlatformGamepad.h"
#include "framework/platform/KeyboardSnapshot.h"

#include <cstdint>

namespace VRA::Platform {

// Player one's pad played from the keyboard: WASD and the arrows for the
// sticks, Z and C for the triggers, K L J I for A B X Y and so on. Off until
// switched on; process-wide state.
class KeyboardGamepad {
public:
    KeyboardGamepad() = delete;

    static bool IsEnabled();
    // Switching clears the emulated buttons and values at once.
    static void SetEnabled(bool value);
    // Once per frame; `allowed` false reads as nothing pressed while the held
    // buttons are still recorded.
    static void Update(const KeyboardSnapshot& keyboard, bool allowed);
    static GamepadSnapshot GetSnapshot();
    // The keyboard overrides a value only while a key drives it; buttons combine.
    static GamepadSnapshot MergeSnapshot(const GamepadSnapshot& real);
    static std::uint32_t GetHeldButtons();
    static GamepadCapabilities MergeCapabilities(const GamepadCapabilities& real);
};

}  // namespace VRA::Platform
