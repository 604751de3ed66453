#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Renderer;

// Windows, displays and window surfaces, as SDL3 offers them. Every window this
// layer creates is registered, so a pointer that is no window is recognised
// instead of being dereferenced.
namespace VRA::Platform::Sdl {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct DisplayMode {
    DisplayID displayID = 0;
    std::uint32_t format = 0;
    int w = 0;
    int h = 0;
    float pixel_density = 1.0f;
    float refresh_rate = 0.0f;
};

// Window property names, as SDL3 spells them.
inline constexpr const char* PROP_WINDOW_WIN32_HWND_POINTER = "SDL.window.win32.hwnd";
inline constexpr const char* PROP_WINDOW_X11_DISPLAY_POINTER = "SDL.window.x11.display";
inline constexpr const char* PROP_WINDOW_X11_WINDOW_NUMBER = "SDL.window.x11.window";
inline constexpr const char* PROP_WINDOW_WAYLAND_DISPLAY_POINTER = "SDL.window.wayland.display";
inline constexpr const char* PROP_WINDOW_WAYLAND_SURFACE_POINTER = "SDL.window.wayland.surface";
inline constexpr const char* PROP_WINDOW_COCOA_WINDOW_POINTER = "SDL.window.cocoa.window";
inline constexpr const char* PROP_WINDOW_ANDROID_WINDOW_POINTER = "SDL.window.android.window";
inline constexpr const char* PROP_WINDOW_UIKIT_WINDOW_POINTER = "SDL.window.uikit.window";
inline constexpr const char* PROP_WINDOW_CREATE_WIN32_HWND_POINTER = "SDL.window.create.win32.hwnd";
inline constexpr const char* PROP_WINDOW_CREATE_COCOA_WINDOW_POINTER = "SDL.window.create.cocoa.window";
inline constexpr const char* PROP_WINDOW_CREATE_X11_WINDOW_NUMBER = "SDL.window.create.x11.window";

Window* CreateWindow(const char* title, int w, int h, WindowFlags flags);
// Wraps a window of the operating system named by the "create" properties above.
Window* CreateWindowWithProperties(PropertiesID properties);
void DestroyWindow(Window* window);

// 0 for a pointer that is not a live window of this layer.
WindowID GetWindowID(Window* window);
Window* GetWindowFromID(WindowID id);
std::vector<Window*> GetWindows();
// The native handles of the window; the set belongs to the window.
PropertiesID GetWindowProperties(Window* window);

WindowFlags GetWindowFlags(Window* window);
const char* GetWindowTitle(Window* window);
bool SetWindowTitle(Window* window, const char* title);
bool GetWindowPosition(Window* window, int* x, int* y);
bool SetWindowPosition(Window* window, int x, int y);
bool GetWindowSize(Window* window, int* w, int* h);
bool SetWindowSize(Window* window, int w, int h);
bool GetWindowSizeInPixels(Window* window, int* w, int* h);
bool SetWindowMinimumSize(Window* window, int w, int h);
bool SetWindowMaximumSize(Window* window, int w, int h);
float GetWindowPixelDensity(Window* window);
bool SetWindowResizable(Window* window, bool resizable);
bool SetWindowBordered(Window* window, bool bordered);
bool ShowWindow(Window* window);
bool HideWindow(Window* window);
bool MinimizeWindow(Window* window);
bool MaximizeWindow(Window* window);
bool RestoreWindow(Window* window);
bool SyncWindow(Window* window);
bool GetWindowSafeArea(Window* window, Rect* area);

// Null mode: desktop-sized fullscreen. The mode applies the next time (or, when
// the window is already fullscreen, at once) the window is fullscreen.
bool SetWindowFullscreenMode(Window* window, const DisplayMode* mode);
// A copy: the stored mode may change or go with the window once the registry lock is released.
std::optional<DisplayMode> GetWindowFullscreenMode(Window* window);
bool SetWindowFullscreen(Window* window, bool fullscreen);

SDL_Renderer* GetRenderer(Window* window);
// A software renderer for the window; the surface presenter refuses windows that have one.
SDL_Renderer* CreateSoftwareRenderer(Window* window);
void DestroyRenderer(SDL_Renderer* renderer);
Surface* GetWindowSurface(Window* window);
bool UpdateWindowSurface(Window* window);
bool UpdateWindowSurfaceRects(Window* window, const Rect* rects, int count);
bool SetWindowSurfaceVSync(Window* window, int vsync);

std::vector<DisplayID> GetDisplays();
// 0 when there is no display.
DisplayID GetPrimaryDisplay();
// SDL3's orientation: 0 unknown, 1 landscape, 2 landscape flipped, 3 portrait, 4 portrait flipped.
int GetCurrentDisplayOrientation(DisplayID display);
DisplayID GetDisplayForWindow(Window* window);
const char* GetDisplayName(DisplayID display);
bool GetDisplayBounds(DisplayID display, Rect* bounds);
float GetDisplayContentScale(DisplayID display);
bool GetDesktopDisplayMode(DisplayID display, DisplayMode* mode);
bool GetCurrentDisplayMode(DisplayID display, DisplayMode* mode);
std::vector<DisplayMode> GetFullscreenDisplayModes(DisplayID display);
bool GetClosestFullscreenDisplayMode(DisplayID display, int w, int h, float refreshRate,
    bool includeHighDensityModes, DisplayMode* closest);

bool ScreenSaverEnabled();
bool EnableScreenSaver();
bool DisableScreenSaver();

}  // namespace VRA::Platform::Sdl
