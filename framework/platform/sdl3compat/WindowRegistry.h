#pragma once

#include "framework/platform/sdl3compat/SdlEvent.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace VRA::Platform::Sdl::Detail {

// What this layer keeps per window: SDL2 has no property sets, no stored
// fullscreen mode and no events for several state changes.
struct WindowState {
    std::uint64_t sequence = 0;
    WindowID id = 0;
    PropertiesID properties = 0;
    bool hasFullscreenMode = false;
    DisplayMode fullscreenMode;
    bool observed = false;
    bool fullscreen = false;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float pixelDensity = 1.0f;
};

class WindowRegistry {
public:
    static WindowRegistry& Instance();

    void Add(Window* window, WindowID id);
    // Forgets the window and hands back its property set (0 when none) for
    // disposal; false when the window was not known.
    bool Remove(Window* window, PropertiesID& properties);
    bool Contains(Window* window) const;
    std::vector<Window*> Windows() const;
    // Runs `action` on the window's state under the registry lock; false when unknown.
    bool Update(Window* window, const std::function<void(WindowState&)>& action);

private:
    mutable std::mutex mutex_;
    std::map<Window*, WindowState> windows_;
    std::uint64_t nextSequence_ = 0;
};

// Appends the SDL3 events for fullscreen, pixel-size and pixel-density changes
// that SDL2 does not report, comparing with what was seen last time.
void ObserveWindowChanges(Window* window, std::vector<Event>& out);

}  // namespace VRA::Platform::Sdl::Detail
