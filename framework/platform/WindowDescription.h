#pragma once

#include "framework/platform/IPlatformWindow.h"

#include <cstdint>
#include <string>

namespace VRA::Platform {

enum class WindowGraphicsApi : std::int32_t {
    None = 0,
    OpenGl = 1,
};

// What a new window should be. Sizes are in window coordinates.
struct WindowDescription {
    std::string title;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Applied only when either is above 0.
    std::int32_t minWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;
    bool useDefaultPosition = true;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool resizable = false;
    bool borderless = false;
    bool visible = true;
    WindowFullscreenMode fullscreenMode = WindowFullscreenMode::Windowed;
    bool highDpi = false;
    WindowGraphicsApi graphicsApi = WindowGraphicsApi::None;
    // GL buffer requests; each applied only when above 0 (samples: above 1).
    std::int32_t depthBits = 0;
    std::int32_t stencilBits = 0;
    bool doubleBuffer = false;
    std::int32_t sampleCount = 0;
};

}  // namespace VRA::Platform
