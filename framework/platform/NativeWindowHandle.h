#pragma once

#include <cstdint>
#include <string>

namespace VRA::Platform {

enum class NativeWindowSystem : std::int32_t {
    Unknown = 0,
    Win32 = 1,
    X11 = 2,
    Wayland = 3,
    Cocoa = 4,
    Android = 5,
    Web = 6,
    Headless = 7,
    Terminal = 8,
    UIKit = 9,
};

// Values outside the enumeration give "Unknown".
const std::string& ToString(NativeWindowSystem system);

// The operating-system window behind a platform window.
struct NativeWindowHandle {
    NativeWindowSystem system = NativeWindowSystem::Unknown;
    void* display = nullptr;  // X11 or Wayland display
    void* window = nullptr;   // Win32, Cocoa, UIKit or Android window
    void* surface = nullptr;  // Wayland surface
    std::uint64_t windowId = 0;  // X11 window number
};

struct Win32NativeWindow {
    void* hwnd = nullptr;
};

struct X11NativeWindow {
    void* display = nullptr;
    std::uint64_t window = 0;
};

struct WaylandNativeWindow {
    void* display = nullptr;
    void* surface = nullptr;
};

struct CocoaNativeWindow {
    void* window = nullptr;
};

struct UIKitNativeWindow {
    void* window = nullptr;
};

struct AndroidNativeWindow {
    void* window = nullptr;
};

// Each view is filled (true) only when the handle is of that system and has
// what the view needs; otherwise the view is left as it was.
bool TryGetWin32(const NativeWindowHandle& handle, Win32NativeWindow& view);
bool TryGetX11(const NativeWindowHandle& handle, X11NativeWindow& view);
bool TryGetWayland(const NativeWindowHandle& handle, WaylandNativeWindow& view);
bool TryGetCocoa(const NativeWindowHandle& handle, CocoaNativeWindow& view);
bool TryGetUIKit(const NativeWindowHandle& handle, UIKitNativeWindow& view);
bool TryGetAndroid(const NativeWindowHandle& handle, AndroidNativeWindow& view);

// Whether the handle names a window of the system it claims.
bool HasNativeWindow(const NativeWindowHandle& handle);

// For example "X11(display=set, windowId=set)"; never shows the values.
std::string Describe(const NativeWindowHandle& handle);

}  // namespace VRA::Platform
