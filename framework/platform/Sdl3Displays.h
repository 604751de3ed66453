#pragma once

#include "framework/platform/IPlatformDisplays.h"

namespace VRA::Platform::Sdl3 {

// Asks SDL afresh on every call; SDL's video subsystem must run for any answer.
class Sdl3Displays final : public IPlatformDisplays {
public:
    std::vector<DisplayInfo> GetDisplays() const override;
    bool TryGetDisplayForWindow(const IPlatformWindow& window, DisplayInfo& out) const override;
    bool TryGetSafeAreaForWindow(const IPlatformWindow& window, WindowBounds& out) const override;
    std::vector<DisplayMode> GetDisplayModes(std::uint32_t id) const override;
    bool TryGetCurrentDisplayMode(std::uint32_t id, DisplayMode& out) const override;
    bool IsScreenSaverEnabled() const override;
    void SetScreenSaverEnabled(bool enabled) override;
};

}  // namespace VRA::Platform::Sdl3
