#pragma once

#include "framework/input/Keys.h"
#include "framework/platform/Scancode.h"

#include <optional>

namespace VRA::Internal::Input {

// The key at a physical position, when the position has one.
std::optional<Microsoft::Xna::Framework::Input::Keys> KeyForScancode(VRA::Platform::Scancode scancode);

// The physical position of a key. Positions that share a key (the two Enter
// keys, say) map back to the main one.
std::optional<VRA::Platform::Scancode> ScancodeForKey(Microsoft::Xna::Framework::Input::Keys key);

// Scancode mode is asked for only by the exact value "1".
bool ScancodeModeRequested(const char* environmentValue);

}  // namespace VRA::Internal::Input
