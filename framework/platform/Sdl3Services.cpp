#include "framework/platform/Sdl3Services.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <cstring>

namespace VRA::Platform::Sdl3 {

bool TraySupported()
{
    return true;
}

bool CameraSupported()
{
    return Sdl::GetNumCameraDrivers() > 0 && EnsureCameraSubsystem();
}

bool EnsureCameraSubsystem()
{
    static const bool started = [] {
        const auto lock = SdlGlobalStateLock::UnlessHeld();
        return Sdl::WasInit(Sdl::INIT_CAMERA) != 0 || Sdl::InitSubSystem(Sdl::INIT_CAMERA);
    }();
    return started;
}

bool CameraSubsystemRunning()
{
    return Sdl::WasInit(Sdl::INIT_CAMERA) != 0;
}

bool HeadlessVideoDriverActive()
{
    const char* driver = Sdl::GetCurrentVideoDriver();
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string LastSdlError()
{
    return Sdl::GetError();
}

void ThrowUnlessSdlSucceeded(bool succeeded, const std::string& operation)
{
    if (!succeeded) {
        throw PlatformException(operation, LastSdlError());
    }
}

std::string TextOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace VRA::Platform::Sdl3
