#include "framework/platform/Sdl3Displays.h"

#include "framework/platform/Sdl3Window.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

namespace VRA::Platform::Sdl3 {

namespace {

DisplayInfo describeDisplay(Sdl::DisplayID id)
{
    DisplayInfo info;
    info.Id = id;
    const char* name = Sdl::GetDisplayName(id);
    info.Name = name != nullptr ? name : "";
    Sdl::Rect bounds;
    if (Sdl::GetDisplayBounds(id, &bounds)) {
        info.Bounds = WindowBounds{bounds.x, bounds.y, bounds.w, bounds.h};
    }
    const float scale = Sdl::GetDisplayContentScale(id);
    info.ContentScale = scale > 0.0f ? scale : 1.0f;
    Sdl::DisplayMode desktop;
    if (Sdl::GetDesktopDisplayMode(id, &desktop)) {
        info.DesktopWidth = desktop.w;
        info.DesktopHeight = desktop.h;
        info.DesktopRefreshRate = desktop.refresh_rate;
    }
    return info;
}

const Sdl3Window* asSdl3Window(const IPlatformWindow& window)
{
    return dynamic_cast<const Sdl3Window*>(&window);
}

}  // namespace

std::vector<DisplayInfo> Sdl3Displays::GetDisplays() const
{
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    std::vector<DisplayInfo> displays;
    for (Sdl::DisplayID id : Sdl::GetDisplays()) {
        displays.push_back(describeDisplay(id));
    }
    return displays;
}

bool Sdl3Displays::TryGetDisplayForWindow(const IPlatformWindow& window, DisplayInfo& out) const
{
    const Sdl3Window* sdlWindow = asSdl3Window(window);
    if (sdlWindow == nullptr) {
        return false;
    }
    const Sdl::DisplayID display = Sdl::GetDisplayForWindow(sdlWindow->GetSdlWindow());
    if (display == 0) {
        return false;
    }
    out = describeDisplay(display);
    return true;
}

bool Sdl3Displays::TryGetSafeAreaForWindow(const IPlatformWindow& window, WindowBounds& out) const
{
    const Sdl3Window* sdlWindow = asSdl3Window(window);
    Sdl::Rect area;
    if (sdlWindow == nullptr || !Sdl::GetWindowSafeArea(sdlWindow->GetSdlWindow(), &area)) {
        return false;
    }
    out = WindowBounds{area.x, area.y, area.w, area.h};
    return true;
}

std::vector<DisplayMode> Sdl3Displays::GetDisplayModes(std::uint32_t id) const
{
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    std::vector<DisplayMode> modes;
    for (const Sdl::DisplayMode& mode : Sdl::GetFullscreenDisplayModes(id)) {
        modes.push_back(DisplayMode{mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

bool Sdl3Displays::TryGetCurrentDisplayMode(std::uint32_t id, DisplayMode& out) const
{
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    Sdl::DisplayMode mode;
    if (!Sdl::GetCurrentDisplayMode(id, &mode)) {
        return false;
    }
    out = DisplayMode{mode.w, mode.h, mode.refresh_rate};
    return true;
}

bool Sdl3Displays::IsScreenSaverEnabled() const
{
    return Sdl::ScreenSaverEnabled();
}

void Sdl3Displays::SetScreenSaverEnabled(bool enabled)
{
    if (enabled) {
        Sdl::EnableScreenSaver();
    } else {
        Sdl::DisableScreenSaver();
    }
}

}  // namespace VRA::Platform::Sdl3
