#include "framework/platform/sdl3compat/SdlVideo.h"

#include "framework/platform/sdl3compat/ClosestDisplayMode.h"
#include "framework/platform/sdl3compat/NativeWindowProperties.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/StableDeviceIds.h"
#include "framework/platform/sdl3compat/WindowRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace VRA::Platform::Sdl {

namespace {

using Detail::WindowRegistry;
using Detail::WindowState;

bool valid(Window* window)
{
    if (window == nullptr || !WindowRegistry::Instance().Contains(window)) {
        SetError("Invalid window");
        return false;
    }
    return true;
}

bool succeeded(int sdl2Result)
{
    return sdl2Result == 0;
}

Uint32 toSdl2WindowFlags(WindowFlags flags)
{
    constexpr WindowFlags shared = WINDOW_OPENGL | WINDOW_HIDDEN | WINDOW_BORDERLESS | WINDOW_RESIZABLE
        | WINDOW_MINIMIZED | WINDOW_MAXIMIZED | WINDOW_MOUSE_GRABBED | WINDOW_HIGH_PIXEL_DENSITY;
    Uint32 result = static_cast<Uint32>(flags & shared);
    // SDL3 creates a fullscreen window desktop-sized until a mode is chosen.
    if ((flags & WINDOW_FULLSCREEN) != 0) {
        result |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return result;
}

WindowFlags fromSdl2WindowFlags(Uint32 flags)
{
    // SDL2's "shown" bit is SDL3's "occluded", and its desktop-fullscreen bit SDL3's "modal".
    constexpr Uint32 shared = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS
        | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MOUSE_GRABBED
        | SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS | SDL_WINDOW_ALLOW_HIGHDPI;
    return static_cast<WindowFlags>(flags & shared);
}

// SDL2's position of the display with this SDL3 id; -1 with the error set
// for an id that names no connected display.
int displayIndex(DisplayID display)
{
    const int index = Detail::CurrentDisplayIds().IndexOf(display);
    if (index < 0) {
        SetError("Invalid display");
    }
    return index;
}

DisplayMode fromSdl2Mode(DisplayID display, const SDL_DisplayMode& mode)
{
    DisplayMode result;
    result.displayID = display;
    result.format = mode.format;
    result.w = mode.w;
    result.h = mode.h;
    result.pixel_density = 1.0f;
    result.refresh_rate = static_cast<float>(mode.refresh_rate);
    return result;
}

SDL_DisplayMode toSdl2Mode(const DisplayMode& mode)
{
    SDL_DisplayMode result{};
    result.format = mode.format;
    result.w = mode.w;
    result.h = mode.h;
    result.refresh_rate = static_cast<int>(std::lround(mode.refresh_rate));
    return result;
}

// Positions that name a display carry SDL3's display id; SDL2 wants the index.
int toSdl2Position(int position)
{
    const auto bits = static_cast<unsigned>(position);
    const unsigned mask = bits & 0xFFFF0000u;
    if (mask != 0x2FFF0000u && mask != 0x1FFF0000u) {
        return position;
    }
    // An id that names no connected display falls back to the first one.
    const int index = Detail::CurrentDisplayIds().IndexOf(bits & 0xFFFFu);
    return static_cast<int>(mask | static_cast<unsigned>(index < 0 ? 0 : index));
}

Window* registerWindow(Window* window)
{
    if (window == nullptr) {
        return nullptr;
    }
    WindowRegistry::Instance().Add(window, SDL_GetWindowID(window));
    std::vector<Event> discarded;
    Detail::ObserveWindowChanges(window, discarded);
    return window;
}

bool applyFullscreen(Window* window)
{
    bool hasMode = false;
    DisplayMode mode;
    WindowRegistry::Instance().Update(window, [&](WindowState& state) {
        hasMode = state.hasFullscreenMode;
        mode = state.fullscreenMode;
    });
    if (!hasMode) {
        return succeeded(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP));
    }
    const SDL_DisplayMode sdl2Mode = toSdl2Mode(mode);
    return succeeded(SDL_SetWindowDisplayMode(window, &sdl2Mode))
        && succeeded(SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN));
}

}  // namespace

Window* CreateWindow(const char* title, int w, int h, WindowFlags flags)
{
    return registerWindow(SDL_CreateWindow(
        title != nullptr ? title : "", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
        toSdl2WindowFlags(flags)));
}

Window* CreateWindowWithProperties(PropertiesID properties)
{
    void* native = GetPointerProperty(properties, PROP_WINDOW_CREATE_WIN32_HWND_POINTER, nullptr);
    if (native == nullptr) {
        native = GetPointerProperty(properties, PROP_WINDOW_CREATE_COCOA_WINDOW_POINTER, nullptr);
    }
    if (native == nullptr) {
        const std::int64_t x11Window = GetNumberProperty(properties, PROP_WINDOW_CREATE_X11_WINDOW_NUMBER, 0);
        native = reinterpret_cast<void*>(static_cast<std::uintptr_t>(x11Window));
    }
    if (native == nullptr) {
        SetError("no native window was named");
        return nullptr;
    }
    return registerWindow(SDL_CreateWindowFrom(native));
}

void DestroyWindow(Window* window)
{
    // A window SDL2 already destroyed with the video subsystem is only forgotten.
    PropertiesID properties = 0;
    if (window == nullptr || !WindowRegistry::Instance().Remove(window, properties)) {
        return;
    }
    if (properties != 0) {
        DestroyProperties(properties);
    }
    SDL_DestroyWindow(window);
}

WindowID GetWindowID(Window* window)
{
    if (!valid(window)) {
        return 0;
    }
    return SDL_GetWindowID(window);
}

Window* GetWindowFromID(WindowID id)
{
    Window* window = SDL_GetWindowFromID(id);
    return window != nullptr && WindowRegistry::Instance().Contains(window) ? window : nullptr;
}

std::vector<Window*> GetWindows()
{
    return WindowRegistry::Instance().Windows();
}

PropertiesID GetWindowProperties(Window* window)
{
    if (!valid(window)) {
        return 0;
    }
    PropertiesID properties = 0;
    WindowRegistry::Instance().Update(window, [&](WindowState& state) { properties = state.properties; });
    if (properties != 0) {
        return properties;
    }
    properties = CreateProperties();
    Detail::FillNativeWindowProperties(window, properties);
    WindowRegistry::Instance().Update(window, [&](WindowState& state) { state.properties = properties; });
    return properties;
}

WindowFlags GetWindowFlags(Window* window)
{
    return valid(window) ? fromSdl2WindowFlags(SDL_GetWindowFlags(window)) : 0;
}

const char* GetWindowTitle(Window* window)
{
    return valid(window) ? SDL_GetWindowTitle(window) : "";
}

bool SetWindowTitle(Window* window, const char* title)
{
    if (!valid(window)) {
        return false;
    }
    SDL_SetWindowTitle(window, title != nullptr ? title : "");
    return true;
}

bool GetWindowPosition(Window* window, int* x, int* y)
{
    if (!valid(window)) {
        return false;
    }
    SDL_GetWindowPosition(window, x, y);
    return true;
}

bool SetWindowPosition(Window* window, int x, int y)
{
    if (!valid(window)) {
        return false;
    }
    SDL_SetWindowPosition(window, toSdl2Position(x), toSdl2Position(y));
    return true;
}

bool GetWindowSize(Window* window, int* w, int* h)
{
    if (!valid(window)) {
        return false;
    }
    SDL_GetWindowSize(window, w, h);
    return true;
}

bool SetWindowSize(Window* window, int w, int h)
{
    if (!valid(window)) {
        return false;
    }
    if (w <= 0 || h <= 0) {
        return SetError("Window size must be positive");
    }
    SDL_SetWindowSize(window, w, h);
    return true;
}

bool GetWindowSizeInPixels(Window* window, int* w, int* h)
{
    if (!valid(window)) {
        return false;
    }
    SDL_GetWindowSizeInPixels(window, w, h);
    return true;
}

bool SetWindowMinimumSize(Window* window, int w, int h)
{
    if (!valid(window)) {
        return false;
    }
    if (w < 0 || h < 0) {
        return SetError("Window minimum size must not be negative");
    }
    // SDL3 takes 0 as "no minimum"; SDL2 refuses 0, and 1 means the same.
    SDL_SetWindowMinimumSize(window, std::max(w, 1), std::max(h, 1));
    return true;
}

bool SetWindowMaximumSize(Window* window, int w, int h)
{
    if (!valid(window)) {
        return false;
    }
    if (w < 0 || h < 0) {
        return SetError("Window maximum size must not be negative");
    }
    // SDL3 takes 0 as "no maximum"; SDL2 refuses 0, so a size beyond any display stands in.
    constexpr int unbounded = 0x7FFF;
    SDL_SetWindowMaximumSize(window, w == 0 ? unbounded : w, h == 0 ? unbounded : h);
    return true;
}

float GetWindowPixelDensity(Window* window)
{
    int w = 0;
    int h = 0;
    int pixelW = 0;
    int pixelH = 0;
    if (!GetWindowSize(window, &w, &h) || !GetWindowSizeInPixels(window, &pixelW, &pixelH) || w <= 0) {
        return 0.0f;
    }
    return static_cast<float>(pixelW) / static_cast<float>(w);
}

bool SetWindowResizable(Window* window, bool resizable)
{
    if (!valid(window)) {
        return false;
    }
    SDL_SetWindowResizable(window, resizable ? SDL_TRUE : SDL_FALSE);
    return true;
}

bool SetWindowBordered(Window* window, bool bordered)
{
    if (!valid(window)) {
        return false;
    }
    SDL_SetWindowBordered(window, bordered ? SDL_TRUE : SDL_FALSE);
    return true;
}

bool ShowWindow(Window* window)
{
    if (!valid(window)) {
        return false;
    }
    SDL_ShowWindow(window);
    return true;
}

bool HideWindow(Window* window)
{
    if (!valid(window)) {
        return false;
    }
    SDL_HideWindow(window);
    return true;
}

bool MinimizeWindow(Window* window)
{
    if (!valid(window)) {
        return false;
    }
    SDL_MinimizeWindow(window);
    return true;
}

bool MaximizeWindow(Window* window)
{
    if (!valid(window)) {
        return false;
    }
    SDL_MaximizeWindow(window);
    return true;
}

bool RestoreWindow(Window* window)
{
    if (!valid(window)) {
        return false;
    }
    SDL_RestoreWindow(window);
    return true;
}

bool SyncWindow(Window* window)
{
    // SDL2 applies window changes as they are made; nothing is left pending.
    return valid(window);
}

bool GetWindowSafeArea(Window* window, Rect*)
{
    if (!valid(window)) {
        return false;
    }
    return SetError("the safe area is not available");
}

bool SetWindowFullscreenMode(Window* window, const DisplayMode* mode)
{
    if (!valid(window)) {
        return false;
    }
    WindowRegistry::Instance().Update(window, [&](WindowState& state) {
        state.hasFullscreenMode = mode != nullptr;
        state.fullscreenMode = mode != nullptr ? *mode : DisplayMode{};
    });
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
        return applyFullscreen(window);
    }
    return true;
}

std::optional<DisplayMode> GetWindowFullscreenMode(Window* window)
{
    std::optional<DisplayMode> mode;
    WindowRegistry::Instance().Update(window, [&](WindowState& state) {
        if (state.hasFullscreenMode) {
            mode = state.fullscreenMode;
        }
    });
    return mode;
}

bool SetWindowFullscreen(Window* window, bool fullscreen)
{
    if (!valid(window)) {
        return false;
    }
    if (!fullscreen) {
        return succeeded(SDL_SetWindowFullscreen(window, 0));
    }
    return applyFullscreen(window);
}

SDL_Renderer* GetRenderer(Window* window)
{
    return valid(window) ? SDL_GetRenderer(window) : nullptr;
}

SDL_Renderer* CreateSoftwareRenderer(Window* window)
{
    return valid(window) ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
}

void DestroyRenderer(SDL_Renderer* renderer)
{
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
}

Surface* GetWindowSurface(Window* window)
{
    return valid(window) ? SDL_GetWindowSurface(window) : nullptr;
}

bool UpdateWindowSurface(Window* window)
{
    return valid(window) && succeeded(SDL_UpdateWindowSurface(window));
}

bool UpdateWindowSurfaceRects(Window* window, const Rect* rects, int count)
{
    if (!valid(window)) {
        return false;
    }
    std::vector<SDL_Rect> sdl2Rects;
    for (int i = 0; i < count; ++i) {
        sdl2Rects.push_back(SDL_Rect{rects[i].x, rects[i].y, rects[i].w, rects[i].h});
    }
    return succeeded(SDL_UpdateWindowSurfaceRects(window, sdl2Rects.data(), count));
}

bool SetWindowSurfaceVSync(Window* window, int)
{
    if (!valid(window)) {
        return false;
    }
    return SetError("window surface vsync is not available");
}

std::vector<DisplayID> GetDisplays()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    return Detail::CurrentDisplayIds().Ids();
}

DisplayID GetPrimaryDisplay()
{
    // SDL2 lists the primary display first.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 ? Detail::CurrentDisplayIds().IdAt(0) : 0;
}

int GetCurrentDisplayOrientation(DisplayID display)
{
    // SDL2 numbers the orientations alike.
    const int index = displayIndex(display);
    return index >= 0 ? static_cast<int>(SDL_GetDisplayOrientation(index)) : 0;
}

DisplayID GetDisplayForWindow(Window* window)
{
    if (!valid(window)) {
        return 0;
    }
    const int index = SDL_GetWindowDisplayIndex(window);
    return index < 0 ? 0 : Detail::CurrentDisplayIds().IdAt(index);
}

const char* GetDisplayName(DisplayID display)
{
    const int index = displayIndex(display);
    return index >= 0 ? SDL_GetDisplayName(index) : nullptr;
}

bool GetDisplayBounds(DisplayID display, Rect* bounds)
{
    SDL_Rect rect{};
    const int index = displayIndex(display);
    if (index < 0 || !succeeded(SDL_GetDisplayBounds(index, &rect))) {
        return false;
    }
    *bounds = Rect{rect.x, rect.y, rect.w, rect.h};
    return true;
}

float GetDisplayContentScale(DisplayID display)
{
    // SDL2 knows no desktop scaling: every display is unscaled.
    return displayIndex(display) >= 0 ? 1.0f : 0.0f;
}

bool GetDesktopDisplayMode(DisplayID display, DisplayMode* mode)
{
    SDL_DisplayMode sdl2Mode{};
    const int index = displayIndex(display);
    if (index < 0 || !succeeded(SDL_GetDesktopDisplayMode(index, &sdl2Mode))) {
        return false;
    }
    *mode = fromSdl2Mode(display, sdl2Mode);
    return true;
}

bool GetCurrentDisplayMode(DisplayID display, DisplayMode* mode)
{
    SDL_DisplayMode sdl2Mode{};
    const int index = displayIndex(display);
    if (index < 0 || !succeeded(SDL_GetCurrentDisplayMode(index, &sdl2Mode))) {
        return false;
    }
    *mode = fromSdl2Mode(display, sdl2Mode);
    return true;
}

std::vector<DisplayMode> GetFullscreenDisplayModes(DisplayID display)
{
    std::vector<DisplayMode> modes;
    const int index = displayIndex(display);
    if (index < 0) {
        return modes;
    }
    const int count = SDL_GetNumDisplayModes(index);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode sdl2Mode{};
        // SDL2 lists a size-less placeholder for displays without real modes.
        if (succeeded(SDL_GetDisplayMode(index, i, &sdl2Mode)) && sdl2Mode.w > 0 && sdl2Mode.h > 0) {
            modes.push_back(fromSdl2Mode(display, sdl2Mode));
        }
    }
    return modes;
}

bool GetClosestFullscreenDisplayMode(DisplayID display, int w, int h, float refreshRate, bool,
    DisplayMode* closest)
{
    if (displayIndex(display) < 0) {
        return false;
    }
    const std::vector<DisplayMode> modes = GetFullscreenDisplayModes(display);
    const DisplayMode* best = Detail::ChooseClosestMode(modes, w, h, refreshRate);
    if (best == nullptr) {
        return SetError("no fullscreen mode holds that size");
    }
    *closest = *best;
    return true;
}

bool ScreenSaverEnabled()
{
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

bool EnableScreenSaver()
{
    SDL_EnableScreenSaver();
    return true;
}

bool DisableScreenSaver()
{
    SDL_DisableScreenSaver();
    return true;
}

}  // namespace VRA::Platform::Sdl
