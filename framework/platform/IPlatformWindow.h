#pragma once

#include "framework/platform/NativeWindowHandle.h"
#include "framework/platform/WindowBounds.h"

#include <cstdint>
#include <string>
#include <utility>

namespace VRA::Platform {

enum class WindowFullscreenMode : std::int32_t {
    Windowed = 0,
    BorderlessFullscreen = 1,
    ExclusiveFullscreen = 2,
};

// XNA's display orientations as a flag set: 1 landscape left, 2 landscape right, 4 portrait.
enum class ScreenOrientation : std::int32_t {
    Default = 0,
    LandscapeLeft = 1,
    LandscapeRight = 2,
    Portrait = 4,
};

// One top-level window.
class IPlatformWindow {
public:
    IPlatformWindow() = default;
    IPlatformWindow(const IPlatformWindow&) = delete;
    IPlatformWindow& operator=(const IPlatformWindow&) = delete;
    virtual ~IPlatformWindow() = default;

    virtual std::uint32_t GetId() const = 0;
    // By default the window id, widened to a pointer-sized value.
    virtual void* GetWindowHandle() const;
    virtual NativeWindowHandle GetNativeHandle() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual WindowBounds GetClientBounds() const = 0;
    virtual std::pair<std::int32_t, std::int32_t> GetPixelSize() const = 0;
    virtual void SetSize(std::int32_t width, std::int32_t height) = 0;
    virtual void CenterOnDisplay();
    virtual float GetDisplayScale() const = 0;
    virtual bool IsResizable() const = 0;
    virtual void SetResizable(bool resizable) = 0;
    virtual bool IsBorderless() const = 0;
    virtual void SetBorderless(bool borderless) = 0;
    virtual void SetFullscreenMode(WindowFullscreenMode mode) = 0;
    virtual WindowFullscreenMode GetFullscreenMode() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Minimize() = 0;
    virtual void Maximize() = 0;
    virtual void Restore() = 0;
    virtual bool Sync() = 0;
    virtual bool HasFocus() const = 0;
    virtual bool IsMinimized() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual void SetSupportedOrientations(ScreenOrientation orientations);
};

}  // namespace VRA::Platform
