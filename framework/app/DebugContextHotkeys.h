#pragma once

#include "framework/platform/PlatformEvent.h"

namespace VRA::Internal::Runtime {

// Whether F9 and F10 simulate the loss and the restoration of the graphics
// context. Off in this build: both are ordinary keys.
bool DebugContextHotkeysEnabled();

// 1 for a fresh F9 press, 2 for a fresh F10 press, 0 otherwise or when disabled.
int ClassifyDebugContextHotkey(const VRA::Platform::KeyEvent& event, bool enabled);

}  // namespace VRA::Internal::Runtime
