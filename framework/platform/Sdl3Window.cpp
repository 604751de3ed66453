#include "framework/platform/Sdl3Window.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <cstring>

namespace VRA::Platform::Sdl3 {

namespace {

// Web fullscreen may be refused silently by the browser; only a refusal with a reason counts.
void requestWebFullscreen(Sdl::Window* window, bool fullscreen, const char* operation)
{
    Sdl::ClearError();
    if (!Sdl::SetWindowFullscreen(window, fullscreen)) {
        const std::string error = LastSdlError();
        if (!error.empty()) {
            throw PlatformException(operation, error);
        }
    }
}

}  // namespace

NativeWindowSystem DetectNativeWindowSystem()
{
    const char* driver = Sdl::GetCurrentVideoDriver();
    if (driver == nullptr) {
        return NativeWindowSystem::Unknown;
    }
    static constexpr struct {
        const char* driver;
        NativeWindowSystem system;
    } kSystems[] = {{"windows", NativeWindowSystem::Win32}, {"x11", NativeWindowSystem::X11},
        {"wayland", NativeWindowSystem::Wayland}, {"cocoa", NativeWindowSystem::Cocoa},
        {"uikit", NativeWindowSystem::UIKit}, {"android", NativeWindowSystem::Android},
        {"emscripten", NativeWindowSystem::Web}};
    for (const auto& entry : kSystems) {
        if (std::strcmp(driver, entry.driver) == 0) {
            return entry.system;
        }
    }
    return NativeWindowSystem::Headless;
}

Sdl3Window::Sdl3Window(Sdl::Window* window, bool ownsWindow, KeepAlive keepAlive)
    : window_(window), ownsWindow_(ownsWindow), keepAlive_(std::move(keepAlive))
{
    if (window_ == nullptr) {
        throw PlatformException("Sdl3Window", "constructed with a null SDL_Window");
    }
    if (!Sdl::GetWindowPosition(window_, &bounds_.X, &bounds_.Y)) {
        bounds_.X = 0;
        bounds_.Y = 0;
    }
    if (!Sdl::GetWindowSize(window_, &bounds_.Width, &bounds_.Height)) {
        bounds_.Width = 0;
        bounds_.Height = 0;
    }
}

Sdl3Window::~Sdl3Window()
{
    if (!ownsWindow_ && keepAlive_ == nullptr) {
        return;
    }
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    if (keepAlive_ != nullptr) {
        keepAlive_.reset();  // the handle's deleter decides
        return;
    }
    Sdl::DestroyWindow(window_);
}

Sdl::Window* Sdl3Window::GetSdlWindow() const
{
    return window_;
}

std::uint32_t Sdl3Window::GetId() const
{
    return Sdl::GetWindowID(window_);
}

void* Sdl3Window::GetWindowHandle() const
{
    return window_;
}

NativeWindowHandle Sdl3Window::GetNativeHandle() const
{
    NativeWindowHandle handle;
    handle.system = DetectNativeWindowSystem();
    const Sdl::PropertiesID properties = Sdl::GetWindowProperties(window_);
    if (properties == 0) {
        return handle;
    }
    switch (handle.system) {
    case NativeWindowSystem::Win32:
        handle.window = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_WIN32_HWND_POINTER, nullptr);
        break;
    case NativeWindowSystem::X11:
        handle.display = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
        handle.windowId =
            static_cast<std::uint64_t>(Sdl::GetNumberProperty(properties, Sdl::PROP_WINDOW_X11_WINDOW_NUMBER, 0));
        break;
    case NativeWindowSystem::Wayland:
        handle.display = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_WAYLAND_DISPLAY_POINTER, nullptr);
        handle.surface = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_WAYLAND_SURFACE_POINTER, nullptr);
        break;
    case NativeWindowSystem::Cocoa:
        handle.window = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_COCOA_WINDOW_POINTER, nullptr);
        break;
    case NativeWindowSystem::Android:
        handle.window = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_ANDROID_WINDOW_POINTER, nullptr);
        break;
    case NativeWindowSystem::UIKit:
        handle.window = Sdl::GetPointerProperty(properties, Sdl::PROP_WINDOW_UIKIT_WINDOW_POINTER, nullptr);
        break;
    default:
        break;
    }
    return handle;
}

std::string Sdl3Window::GetTitle() const
{
    const char* title = Sdl::GetWindowTitle(window_);
    return title != nullptr ? std::string(title) : std::string();
}

void Sdl3Window::SetTitle(const std::string& title)
{
    ThrowUnlessSdlSucceeded(Sdl::SetWindowTitle(window_, title.c_str()), "Window::SetTitle");
}

WindowBounds Sdl3Window::GetClientBounds() const
{
    int x = 0;
    int y = 0;
    if (Sdl::GetWindowPosition(window_, &x, &y)) {
        bounds_.X = x;
        bounds_.Y = y;
    }
    int width = 0;
    int height = 0;
    if (Sdl::GetWindowSize(window_, &width, &height)) {
        bounds_.Width = width;
        bounds_.Height = height;
    }
    return bounds_;
}

std::pair<std::int32_t, std::int32_t> Sdl3Window::GetPixelSize() const
{
    int width = 0;
    int height = 0;
    ThrowUnlessSdlSucceeded(Sdl::GetWindowSizeInPixels(window_, &width, &height), "Window::GetPixelSize");
    return {width, height};
}

bool Sdl3Window::hasFlag(Sdl::WindowFlags flag) const
{
    return (Sdl::GetWindowFlags(window_) & flag) != 0;
}

bool Sdl3Window::chooseExclusiveMode(std::int32_t width, std::int32_t height, const char* operation)
{
    const Sdl::DisplayID display = Sdl::GetDisplayForWindow(window_);
    ThrowUnlessSdlSucceeded(display != 0, operation);
    Sdl::DisplayMode mode;
    const bool highDensity = hasFlag(Sdl::WINDOW_HIGH_PIXEL_DENSITY);
    if (!Sdl::GetClosestFullscreenDisplayMode(display, width, height, 0.0f, highDensity, &mode)) {
        Sdl::ClearError();
        return false;
    }
    ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, &mode), operation);
    return true;
}

void Sdl3Window::SetSize(std::int32_t width, std::int32_t height)
{
    const bool fullscreen = hasFlag(Sdl::WINDOW_FULLSCREEN);
    if (DetectNativeWindowSystem() == NativeWindowSystem::Web && fullscreen) {
        return;
    }
    if (fullscreen && Sdl::GetWindowFullscreenMode(window_).has_value()) {
        constexpr const char* operation = "Window::SetSize(ExclusiveFullscreen)";
        if (!chooseExclusiveMode(width, height, operation)) {
            ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, nullptr), operation);
        }
        return;
    }
    ThrowUnlessSdlSucceeded(Sdl::SetWindowSize(window_, width, height), "Window::SetSize");
}

void Sdl3Window::CenterOnDisplay()
{
    if (hasFlag(Sdl::WINDOW_FULLSCREEN)) {
        return;
    }
    const int centred = static_cast<int>(static_cast<unsigned>(Sdl::WINDOWPOS_CENTERED_MASK)
        | Sdl::GetDisplayForWindow(window_));
    if (!Sdl::SetWindowPosition(window_, centred, centred)) {
        Sdl::ClearError();
    }
}

float Sdl3Window::GetDisplayScale() const
{
    const float density = Sdl::GetWindowPixelDensity(window_);
    return density > 0.0f ? density : 1.0f;
}

bool Sdl3Window::IsResizable() const
{
    return hasFlag(Sdl::WINDOW_RESIZABLE);
}

void Sdl3Window::SetResizable(bool resizable)
{
    ThrowUnlessSdlSucceeded(Sdl::SetWindowResizable(window_, resizable), "Window::SetResizable");
}

bool Sdl3Window::IsBorderless() const
{
    return hasFlag(Sdl::WINDOW_BORDERLESS);
}

void Sdl3Window::SetBorderless(bool borderless)
{
    ThrowUnlessSdlSucceeded(Sdl::SetWindowBordered(window_, !borderless), "Window::SetBorderless");
}

void Sdl3Window::SetFullscreenMode(WindowFullscreenMode mode)
{
    const NativeWindowSystem system = DetectNativeWindowSystem();
    switch (mode) {
    case WindowFullscreenMode::Windowed:
        if (system == NativeWindowSystem::Web) {
            requestWebFullscreen(window_, false, "Window::SetFullscreenMode(Windowed/Web)");
            return;
        }
        ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreen(window_, false), "Window::SetFullscreenMode(Windowed)");
        return;
    case WindowFullscreenMode::BorderlessFullscreen: {
        constexpr const char* operation = "Window::SetFullscreenMode(BorderlessFullscreen)";
        ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, nullptr), operation);
        if (system == NativeWindowSystem::Web) {
            requestWebFullscreen(window_, true, "Window::SetFullscreenMode(BorderlessFullscreen/Web)");
            return;
        }
        ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreen(window_, true), operation);
        return;
    }
    case WindowFullscreenMode::ExclusiveFullscreen: {
        if (system == NativeWindowSystem::Web) {
            constexpr const char* operation = "Window::SetFullscreenMode(ExclusiveFullscreen/Web)";
            ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, nullptr), operation);
            requestWebFullscreen(window_, true, operation);
            return;
        }
        if (system == NativeWindowSystem::Android) {
            constexpr const char* operation = "Window::SetFullscreenMode(ExclusiveFullscreen/Android)";
            ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, nullptr), operation);
            ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreen(window_, true), operation);
            return;
        }
        constexpr const char* operation = "Window::SetFullscreenMode(ExclusiveFullscreen)";
        GetClientBounds();
        if (!chooseExclusiveMode(bounds_.Width, bounds_.Height, operation)) {
            ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreenMode(window_, nullptr), operation);
        }
        ThrowUnlessSdlSucceeded(Sdl::SetWindowFullscreen(window_, true), operation);
        return;
    }
    default:
        return;
    }
}

WindowFullscreenMode Sdl3Window::GetFullscreenMode() const
{
    if (!hasFlag(Sdl::WINDOW_FULLSCREEN)) {
        return WindowFullscreenMode::Windowed;
    }
    return Sdl::GetWindowFullscreenMode(window_).has_value() ? WindowFullscreenMode::ExclusiveFullscreen
                                                            : WindowFullscreenMode::BorderlessFullscreen;
}

void Sdl3Window::Show()
{
    ThrowUnlessSdlSucceeded(Sdl::ShowWindow(window_), "Window::Show");
}

void Sdl3Window::Hide()
{
    ThrowUnlessSdlSucceeded(Sdl::HideWindow(window_), "Window::Hide");
}

void Sdl3Window::Minimize()
{
    ThrowUnlessSdlSucceeded(Sdl::MinimizeWindow(window_), "Window::Minimize");
}

void Sdl3Window::Maximize()
{
    ThrowUnlessSdlSucceeded(Sdl::MaximizeWindow(window_), "Window::Maximize");
}

void Sdl3Window::Restore()
{
    ThrowUnlessSdlSucceeded(Sdl::RestoreWindow(window_), "Window::Restore");
}

bool Sdl3Window::Sync()
{
    return Sdl::SyncWindow(window_);
}

bool Sdl3Window::HasFocus() const
{
    return hasFlag(Sdl::WINDOW_INPUT_FOCUS);
}

bool Sdl3Window::IsMinimized() const
{
    return hasFlag(Sdl::WINDOW_MINIMIZED);
}

std::string Sdl3Window::GetDisplayName() const
{
    const Sdl::DisplayID display = Sdl::GetDisplayForWindow(window_);
    if (display == 0) {
        return {};
    }
    const char* name = Sdl::GetDisplayName(display);
    return name != nullptr ? std::string(name) : std::string();
}

void Sdl3Window::SetSupportedOrientations(ScreenOrientation)
{
}

}  // namespace VRA::Platform::Sdl3
