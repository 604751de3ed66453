#include "framework/platform/sdl3compat/SdlMouse.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>

namespace VRA::Platform::Sdl {

namespace {

constexpr MouseID kMergedMouse = 1;

std::uint32_t readPosition(Uint32 (*query)(int*, int*), float* x, float* y)
{
    int ix = 0;
    int iy = 0;
    const Uint32 buttons = query(&ix, &iy);
    if (x != nullptr) {
        *x = static_cast<float>(ix);
    }
    if (y != nullptr) {
        *y = static_cast<float>(iy);
    }
    return buttons;
}

Cursor* remember(Cursor* cursor)
{
    if (cursor != nullptr) {
        Detail::CursorRegistry().Add(cursor);
    }
    return cursor;
}

// Only windows of this layer are handed out.
Window* known(Window* window)
{
    return window != nullptr && GetWindowID(window) != 0 ? window : nullptr;
}

}  // namespace

std::vector<MouseID> GetMice()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    return {kMergedMouse};
}

const char* GetMouseNameForID(MouseID id)
{
    if (id != kMergedMouse || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SetError("Invalid mouse");
        return nullptr;
    }
    return "Mouse";
}

std::uint32_t GetMouseState(float* x, float* y)
{
    return readPosition(SDL_GetMouseState, x, y);
}

std::uint32_t GetGlobalMouseState(float* x, float* y)
{
    return readPosition(SDL_GetGlobalMouseState, x, y);
}

std::uint32_t GetRelativeMouseState(float* x, float* y)
{
    return readPosition(SDL_GetRelativeMouseState, x, y);
}

Window* GetMouseFocus()
{
    return known(SDL_GetMouseFocus());
}

Window* GetKeyboardFocus()
{
    return known(SDL_GetKeyboardFocus());
}

void WarpMouseInWindow(Window* window, float x, float y)
{
    if (GetWindowID(window) == 0) {
        return;
    }
    SDL_WarpMouseInWindow(window, static_cast<int>(x), static_cast<int>(y));
}

bool WarpMouseGlobal(float x, float y)
{
    return SDL_WarpMouseGlobal(static_cast<int>(x), static_cast<int>(y)) == 0;
}

bool ShowCursor()
{
    return SDL_ShowCursor(SDL_ENABLE) >= 0;
}

bool HideCursor()
{
    return SDL_ShowCursor(SDL_DISABLE) >= 0;
}

bool CaptureMouse(bool enabled)
{
    return SDL_CaptureMouse(enabled ? SDL_TRUE : SDL_FALSE) == 0;
}

bool SetWindowRelativeMouseMode(Window* window, bool enabled)
{
    if (GetWindowID(window) == 0) {
        return false;
    }
    return SDL_SetRelativeMouseMode(enabled ? SDL_TRUE : SDL_FALSE) == 0;
}

Cursor* CreateSystemCursor(int id)
{
    if (id < 0 || id >= SYSTEM_CURSOR_COUNT) {
        id = SYSTEM_CURSOR_DEFAULT;
    }
    return remember(SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(id)));
}

Cursor* CreateColorCursor(Surface* surface, int hotX, int hotY)
{
    return remember(SDL_CreateColorCursor(surface, hotX, hotY));
}

bool SetCursor(Cursor* cursor)
{
    if (cursor != nullptr && !Detail::CursorRegistry().Contains(cursor)) {
        return SetError("Invalid cursor");
    }
    SDL_SetCursor(cursor);
    return true;
}

void DestroyCursor(Cursor* cursor)
{
    // A cursor SDL2 already freed with the video subsystem is only forgotten.
    if (cursor != nullptr && Detail::CursorRegistry().Remove(cursor)) {
        SDL_FreeCursor(cursor);
    }
}

}  // namespace VRA::Platform::Sdl
