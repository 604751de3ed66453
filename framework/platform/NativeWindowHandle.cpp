#include "framework/platform/NativeWindowHandle.h"

#include <array>
#include <vector>

namespace VRA::Platform {

namespace {

bool hasWindowPointer(const NativeWindowHandle& handle, NativeWindowSystem system)
{
    return handle.system == system && handle.window != nullptr;
}

}  // namespace

const std::string& ToString(NativeWindowSystem system)
{
    static const std::array<std::string, 10> names = {
        "Unknown", "Win32", "X11", "Wayland", "Cocoa", "Android", "Web", "Headless", "Terminal", "UIKit"};
    const auto index = static_cast<std::int32_t>(system);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) {
        return names[0];
    }
    return names[static_cast<std::size_t>(index)];
}

bool TryGetWin32(const NativeWindowHandle& handle, Win32NativeWindow& view)
{
    if (!hasWindowPointer(handle, NativeWindowSystem::Win32)) {
        return false;
    }
    view.hwnd = handle.window;
    return true;
}

bool TryGetX11(const NativeWindowHandle& handle, X11NativeWindow& view)
{
    if (handle.system != NativeWindowSystem::X11 || handle.display == nullptr || handle.windowId == 0) {
        return false;
    }
    view.display = handle.display;
    view.window = handle.windowId;
    return true;
}

bool TryGetWayland(const NativeWindowHandle& handle, WaylandNativeWindow& view)
{
    if (handle.system != NativeWindowSystem::Wayland || handle.display == nullptr || handle.surface == nullptr) {
        return false;
    }
    view.display = handle.display;
    view.surface = handle.surface;
    return true;
}

bool TryGetCocoa(const NativeWindowHandle& handle, CocoaNativeWindow& view)
{
    if (!hasWindowPointer(handle, NativeWindowSystem::Cocoa)) {
        return false;
    }
    view.window = handle.window;
    return true;
}

bool TryGetUIKit(const NativeWindowHandle& handle, UIKitNativeWindow& view)
{
    if (!hasWindowPointer(handle, NativeWindowSystem::UIKit)) {
        return false;
    }
    view.window = handle.window;
    return true;
}

bool TryGetAndroid(const NativeWindowHandle& handle, AndroidNativeWindow& view)
{
    if (!hasWindowPointer(handle, NativeWindowSystem::Android)) {
        return false;
    }
    view.window = handle.window;
    return true;
}

bool HasNativeWindow(const NativeWindowHandle& handle)
{
    switch (handle.system) {
    case NativeWindowSystem::Win32:
    case NativeWindowSystem::Cocoa:
    case NativeWindowSystem::UIKit:
    case NativeWindowSystem::Android:
        return handle.window != nullptr;
    case NativeWindowSystem::X11:
        return handle.display != nullptr && handle.windowId != 0;
    case NativeWindowSystem::Wayland:
        return handle.display != nullptr && handle.surface != nullptr;
    default:
        return false;
    }
}

std::string Describe(const NativeWindowHandle& handle)
{
    std::vector<const char*> present;
    if (handle.display != nullptr) {
        present.push_back("display");
    }
    if (handle.window != nullptr) {
        present.push_back("window");
    }
    if (handle.surface != nullptr) {
        present.push_back("surface");
    }
    if (handle.windowId != 0) {
        present.push_back("windowId");
    }
    std::string text = ToString(handle.system);
    if (present.empty()) {
        return text;
    }
    text += "(";
    for (std::size_t i = 0; i < present.size(); ++i) {
        text += (i == 0 ? "" : ", ");
        text += present[i];
        text += "=set";
    }
    return text + ")";
}

}  // namespace VRA::Platform
