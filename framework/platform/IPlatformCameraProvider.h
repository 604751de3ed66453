#pragma once

namespace VRA::Platform {

// A camera service; nothing in the framework uses one yet, so it names no
// operations. A factory installed with Sdl3Platform::InstallCamera makes it.
class IPlatformCameraProvider {
public:
    virtual ~IPlatformCameraProvider() = default;
};

}  // namespace VRA::Platform
