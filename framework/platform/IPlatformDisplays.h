#pragma once

#include "framework/platform/WindowBounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

class IPlatformWindow;

struct DisplayMode {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // Hertz; 0 when unspecified.
    float RefreshRate = 0.0f;
};

struct DisplayInfo {
    std::uint32_t Id = 0;
    std::string Name;
    WindowBounds Bounds;
    float ContentScale = 1.0f;
    std::int32_t DesktopWidth = 0;
    std::int32_t DesktopHeight = 0;
    float DesktopRefreshRate = 0.0f;
};

// Monitors, their modes and the screen saver. Outputs of Try… are written only on success.
class IPlatformDisplays {
public:
    virtual ~IPlatformDisplays() = default;

    virtual std::vector<DisplayInfo> GetDisplays() const = 0;
    virtual bool TryGetDisplayForWindow(const IPlatformWindow& window, DisplayInfo& out) const = 0;
    virtual bool TryGetSafeAreaForWindow(const IPlatformWindow& window, WindowBounds& out) const = 0;
    virtual std::vector<DisplayMode> GetDisplayModes(std::uint32_t id) const = 0;
    virtual bool TryGetCurrentDisplayMode(std::uint32_t id, DisplayMode& out) const = 0;
    virtual bool IsScreenSaverEnabled() const;
    virtual void SetScreenSaverEnabled(bool enabled);
};

}  // namespace VRA::Platform
