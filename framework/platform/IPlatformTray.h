#pragma once

namespace VRA::Platform {

// A system tray service; nothing in the framework uses one yet, so it names no
// operations. A factory installed with Sdl3Platform::InstallTray makes it.
class IPlatformTray {
public:
    virtual ~IPlatformTray() = default;
};

}  // namespace VRA::Platform
