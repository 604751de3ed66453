#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>
#include <vector>

// The mouse and its cursors, as SDL3 offers them.
namespace VRA::Platform::Sdl {

// SDL3's system cursors; SDL2 numbers them alike.
inline constexpr int SYSTEM_CURSOR_DEFAULT = 0;
inline constexpr int SYSTEM_CURSOR_COUNT = 12;

// SDL2 merges every mouse into one: it is reported as mouse 1 while video runs.
std::vector<MouseID> GetMice();
const char* GetMouseNameForID(MouseID id);

std::uint32_t GetMouseState(float* x, float* y);
std::uint32_t GetGlobalMouseState(float* x, float* y);
std::uint32_t GetRelativeMouseState(float* x, float* y);
Window* GetMouseFocus();
Window* GetKeyboardFocus();

void WarpMouseInWindow(Window* window, float x, float y);
bool WarpMouseGlobal(float x, float y);
bool ShowCursor();
bool HideCursor();
bool CaptureMouse(bool enabled);
// SDL2 has one relative mode for the focused window.
bool SetWindowRelativeMouseMode(Window* window, bool enabled);

Cursor* CreateSystemCursor(int id);
Cursor* CreateColorCursor(Surface* surface, int hotX, int hotY);
bool SetCursor(Cursor* cursor);
void DestroyCursor(Cursor* cursor);

}  // namespace VRA::Platform::Sdl
