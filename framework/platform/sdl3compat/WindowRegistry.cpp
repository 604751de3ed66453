#include "framework/platform/sdl3compat/WindowRegistry.h"

#include <algorithm>

namespace VRA::Platform::Sdl::Detail {

WindowRegistry& WindowRegistry::Instance()
{
    // Never destroyed: windows may be released by static destructors after main.
    static WindowRegistry* const instance = new WindowRegistry();
    return *instance;
}

void WindowRegistry::Add(Window* window, WindowID id)
{
    const std::lock_guard lock(mutex_);
    WindowState state;
    state.sequence = nextSequence_++;
    state.id = id;
    windows_[window] = state;
}

bool WindowRegistry::Remove(Window* window, PropertiesID& properties)
{
    const std::lock_guard lock(mutex_);
    const auto found = windows_.find(window);
    if (found == windows_.end()) {
        properties = 0;
        return false;
    }
    properties = found->second.properties;
    windows_.erase(found);
    return true;
}

bool WindowRegistry::Contains(Window* window) const
{
    const std::lock_guard lock(mutex_);
    return windows_.count(window) != 0;
}

std::vector<Window*> WindowRegistry::Windows() const
{
    std::vector<std::pair<std::uint64_t, Window*>> ordered;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [window, state] : windows_) {
            ordered.emplace_back(state.sequence, window);
        }
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<Window*> result;
    for (const auto& entry : ordered) {
        result.push_back(entry.second);
    }
    return result;
}

bool WindowRegistry::Update(Window* window, const std::function<void(WindowState&)>& action)
{
    const std::lock_guard lock(mutex_);
    const auto found = windows_.find(window);
    if (found == windows_.end()) {
        return false;
    }
    action(found->second);
    return true;
}

void ObserveWindowChanges(Window* window, std::vector<Event>& out)
{
    int pixelWidth = 0;
    int pixelHeight = 0;
    if (!GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight)) {
        return;
    }
    const bool fullscreen = (GetWindowFlags(window) & WINDOW_FULLSCREEN) != 0;
    const float density = GetWindowPixelDensity(window);

    bool fullscreenChanged = false;
    bool pixelSizeChanged = false;
    bool densityChanged = false;
    WindowID id = 0;
    WindowRegistry::Instance().Update(window, [&](WindowState& state) {
        id = state.id;
        if (state.observed) {
            fullscreenChanged = state.fullscreen != fullscreen;
            pixelSizeChanged = state.pixelWidth != pixelWidth || state.pixelHeight != pixelHeight;
            densityChanged = state.pixelDensity != density;
        }
        state.observed = true;
        state.fullscreen = fullscreen;
        state.pixelWidth = pixelWidth;
        state.pixelHeight = pixelHeight;
        state.pixelDensity = density;
    });

    const auto append = [&](EventType type, int data1, int data2) {
        Event event{};
        event.window.type = type;
        event.window.windowID = id;
        event.window.data1 = data1;
        event.window.data2 = data2;
        out.push_back(event);
    };
    if (pixelSizeChanged) {
        append(EventType::WindowPixelSizeChanged, pixelWidth, pixelHeight);
    }
    if (densityChanged) {
        append(EventType::WindowDisplayScaleChanged, 0, 0);
    }
    if (fullscreenChanged) {
        append(fullscreen ? EventType::WindowEnterFullscreen : EventType::WindowLeaveFullscreen, 0, 0);
    }
}

}  // namespace VRA::Platform::Sdl::Detail
