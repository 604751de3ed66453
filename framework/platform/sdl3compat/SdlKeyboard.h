#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <cstdint>
#include <vector>

// Keyboard state, key names and text input, as SDL3 offers them. Scancodes and
// key codes carry SDL3's numbers.
namespace VRA::Platform::Sdl {

inline constexpr std::uint32_t SCANCODE_COUNT = 512;
inline constexpr Keycode KEY_AC_BACK = 0x4000011Au;

// SDL2 merges every keyboard into one: it is reported as keyboard 1 while video runs.
bool HasKeyboard();
std::vector<KeyboardID> GetKeyboards();
const char* GetKeyboardNameForID(KeyboardID id);

// Indexed by scancode; valid until the next call.
const bool* GetKeyboardState(int* count);
Keymod GetModState();
// SDL2 has one layout-only mapping: the modifiers and the key-event flag do not change it.
Keycode GetKeyFromScancode(std::uint32_t scancode, Keymod modstate, bool keyEvent);
const char* GetKeyName(Keycode key);
const char* GetScancodeName(std::uint32_t scancode);
std::uint32_t GetScancodeFromName(const char* name);
Keycode GetKeyFromName(const char* name);

// SDL2 has one text input for all windows; a type hint cannot be passed on.
bool StartTextInput(Window* window);
bool StartTextInputWithProperties(Window* window, PropertiesID properties);
bool StopTextInput(Window* window);
bool TextInputActive(Window* window);
bool ScreenKeyboardShown(Window* window);
bool SetTextInputArea(Window* window, const Rect* rect, int cursor);

inline constexpr const char* PROP_TEXTINPUT_TYPE_NUMBER = "SDL.textinput.type";

}  // namespace VRA::Platform::Sdl
