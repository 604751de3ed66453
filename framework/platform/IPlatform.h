#pragma once

#include "framework/platform/PlatformCapabilities.h"
#include "framework/platform/PlatformEvent.h"
#include "framework/platform/PlatformSubsystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VRA::Platform {

class IPlatformCameraProvider;
class IPlatformClipboard;
class IPlatformDialogs;
class IPlatformDisplays;
class IPlatformFileSystem;
class IPlatformGamepad;
class IPlatformGlContext;
class IPlatformHaptics;
class IPlatformInputDevices;
class IPlatformJoystick;
class IPlatformKeyboard;
class IPlatformMouse;
class IPlatformSensors;
class IPlatformSurfacePresenter;
class IPlatformSystemInfo;
class IPlatformTextInput;
class IPlatformTray;
class IPlatformWindow;
struct WindowDescription;

// The host: subsystems, windows, the event batch, the clock and the services.
// Service getters hand out pointers the platform keeps owning; null means the
// service is absent.
class IPlatform {
public:
    IPlatform() = default;
    IPlatform(const IPlatform&) = delete;
    IPlatform& operator=(const IPlatform&) = delete;
    virtual ~IPlatform() = default;

    virtual const std::string& GetName() const = 0;
    virtual PlatformCapabilities GetCapabilities() const = 0;
    virtual bool Supports(PlatformCapability capability) const;
    virtual void AcquireSubsystem(PlatformSubsystem subsystem) = 0;
    virtual void ReleaseSubsystem(PlatformSubsystem subsystem) = 0;
    virtual bool IsSubsystemInitialized(PlatformSubsystem subsystem) const = 0;
    virtual std::unique_ptr<IPlatformWindow> CreateWindow(const WindowDescription& description) = 0;
    virtual std::unique_ptr<IPlatformWindow> AdoptWindow(std::uint32_t windowId);
    virtual std::unique_ptr<IPlatformWindow> AdoptWindowHandle(std::uint64_t handle);
    virtual std::unique_ptr<IPlatformWindow> AdoptNativeWindowHandle(std::uint64_t handle);
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
    virtual std::uint64_t GetPerformanceCounter() const = 0;
    virtual std::uint64_t GetPerformanceFrequency() const = 0;
    virtual std::uint64_t GetTicksMilliseconds() const = 0;
    virtual void Delay(std::uint32_t milliseconds) = 0;
    virtual IPlatformKeyboard* GetKeyboard() = 0;
    virtual IPlatformMouse* GetMouse() = 0;
    virtual IPlatformGamepad* GetGamepad() = 0;
    virtual IPlatformJoystick* GetJoystick() = 0;
    virtual IPlatformTextInput* GetTextInput() = 0;
    virtual IPlatformSensors* GetSensors() = 0;
    virtual IPlatformHaptics* GetHaptics() = 0;
    virtual IPlatformInputDevices* GetInputDevices() = 0;
    virtual IPlatformClipboard* GetClipboard() = 0;
    virtual IPlatformClipboard* GetPrimarySelection();
    virtual IPlatformDisplays* GetDisplays() = 0;
    virtual IPlatformDialogs* GetDialogs() = 0;
    virtual IPlatformFileSystem* GetFileSystem() = 0;
    virtual IPlatformSystemInfo* GetSystemInfo() = 0;
    virtual IPlatformGlContext* GetGlContext() = 0;
    virtual std::unique_ptr<IPlatformSurfacePresenter> CreateSurfacePresenter(IPlatformWindow& window) = 0;
    virtual IPlatformTray* GetTrayService() = 0;
    virtual IPlatformCameraProvider* GetCameraService() = 0;
};

}  // namespace VRA::Platform
