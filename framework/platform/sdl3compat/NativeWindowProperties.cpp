#include "framework/platform/sdl3compat/NativeWindowProperties.h"

#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <SDL.h>
#include <SDL_syswm.h>

// The window-system headers pulled in here define many plain macros, and unity
// batches carry them into the sources that follow; X11 names a screen saver
// constant like the SDL call of the same name.
#undef DisableScreenSaver

#include <cstdint>

namespace VRA::Platform::Sdl::Detail {

void FillNativeWindowProperties(::SDL_Window* window, PropertiesID properties)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
        SDL_ClearError();
        return;
    }
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
        SetPointerProperty(properties, PROP_WINDOW_X11_DISPLAY_POINTER, info.info.x11.display);
        SetNumberProperty(properties, PROP_WINDOW_X11_WINDOW_NUMBER, static_cast<std::int64_t>(info.info.x11.window));
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    case SDL_SYSWM_WAYLAND:
        SetPointerProperty(properties, PROP_WINDOW_WAYLAND_DISPLAY_POINTER, info.info.wl.display);
        SetPointerProperty(properties, PROP_WINDOW_WAYLAND_SURFACE_POINTER, info.info.wl.surface);
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
    case SDL_SYSWM_WINDOWS:
        SetPointerProperty(properties, PROP_WINDOW_WIN32_HWND_POINTER, info.info.win.window);
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_COCOA)
    case SDL_SYSWM_COCOA:
        SetPointerProperty(properties, PROP_WINDOW_COCOA_WINDOW_POINTER, (void*)info.info.cocoa.window);
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_ANDROID)
    case SDL_SYSWM_ANDROID:
        SetPointerProperty(properties, PROP_WINDOW_ANDROID_WINDOW_POINTER, info.info.android.window);
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_UIKIT)
    case SDL_SYSWM_UIKIT:
        SetPointerProperty(properties, PROP_WINDOW_UIKIT_WINDOW_POINTER, (void*)info.info.uikit.window);
        break;
#endif
    default:
        break;
    }
}

}  // namespace VRA::Platform::Sdl::Detail
