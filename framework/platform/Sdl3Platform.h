#pragma once

#include "framework/platform/IPlatform.h"
#include "framework/platform/IPlatformCameraProvider.h"
#include "framework/platform/IPlatformTray.h"
#include "framework/platform/Sdl3Clipboard.h"
#include "framework/platform/Sdl3Dialogs.h"
#include "framework/platform/Sdl3Displays.h"
#include "framework/platform/Sdl3FileSystem.h"
#include "framework/platform/Sdl3Gamepad.h"
#include "framework/platform/Sdl3GlContext.h"
#include "framework/platform/Sdl3Haptics.h"
#include "framework/platform/Sdl3InputDevices.h"
#include "framework/platform/Sdl3Joystick.h"
#include "framework/platform/Sdl3Keyboard.h"
#include "framework/platform/Sdl3Mouse.h"
#include "framework/platform/Sdl3Sensors.h"
#include "framework/platform/Sdl3SystemInfo.h"
#include "framework/platform/Sdl3TextInput.h"
#include "framework/platform/sdl3compat/SdlEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace VRA::Platform::Sdl3 {

// The platform over SDL. Subsystems start by acquisition and stop by release,
// counted per platform; whatever is still held is released on destruction.
class Sdl3Platform final : public IPlatform {
public:
    using TrayFactory = std::unique_ptr<IPlatformTray> (*)();
    using CameraFactory = std::unique_ptr<IPlatformCameraProvider> (*)();

    Sdl3Platform();
    ~Sdl3Platform() override;

    const std::string& GetName() const override;
    PlatformCapabilities GetCapabilities() const override;
    bool Supports(PlatformCapability capability) const override;
    void AcquireSubsystem(PlatformSubsystem subsystem) override;
    void ReleaseSubsystem(PlatformSubsystem subsystem) override;
    bool IsSubsystemInitialized(PlatformSubsystem subsystem) const override;
    std::unique_ptr<IPlatformWindow> CreateWindow(const WindowDescription& description) override;
    std::unique_ptr<IPlatformWindow> AdoptWindow(std::uint32_t windowId) override;
    std::unique_ptr<IPlatformWindow> AdoptWindowHandle(std::uint64_t handle) override;
    std::unique_ptr<IPlatformWindow> AdoptNativeWindowHandle(std::uint64_t handle) override;
    void PollEvents(std::vector<PlatformEvent>& events) override;
    std::uint64_t GetPerformanceCounter() const override;
    std::uint64_t GetPerformanceFrequency() const override;
    std::uint64_t GetTicksMilliseconds() const override;
    void Delay(std::uint32_t milliseconds) override;
    IPlatformKeyboard* GetKeyboard() override;
    IPlatformMouse* GetMouse() override;
    IPlatformGamepad* GetGamepad() override;
    IPlatformJoystick* GetJoystick() override;
    IPlatformTextInput* GetTextInput() override;
    IPlatformSensors* GetSensors() override;
    IPlatformHaptics* GetHaptics() override;
    IPlatformInputDevices* GetInputDevices() override;
    IPlatformClipboard* GetClipboard() override;
    IPlatformClipboard* GetPrimarySelection() override;
    IPlatformDisplays* GetDisplays() override;
    IPlatformDialogs* GetDialogs() override;
    IPlatformFileSystem* GetFileSystem() override;
    IPlatformSystemInfo* GetSystemInfo() override;
    IPlatformGlContext* GetGlContext() override;
    std::unique_ptr<IPlatformSurfacePresenter> CreateSurfacePresenter(IPlatformWindow& window) override;
    IPlatformTray* GetTrayService() override;
    IPlatformCameraProvider* GetCameraService() override;

    // Starts the gamepad subsystem once per platform; a failure is not retried.
    void EnsureControllerSubsystem();
    PlatformCapabilities CapabilitiesExceptCamera() const;
    void ObserveSystemBack();

    static void InstallTray(TrayFactory factory);
    static void InstallCamera(CameraFactory factory);

private:
    void AcquireSubsystemLocked(PlatformSubsystem subsystem);
    static bool LifecycleWatch(void* userdata, Sdl::Event* event);

    std::mutex eventsMutex_;
    std::vector<PlatformEvent> pendingLifecycleEvents_;
    bool lifecycleWatchInstalled_ = false;
    std::map<PlatformSubsystem, std::int32_t> subsystemCounts_;
    bool controllerSubsystemEnsured_ = false;
    std::once_flag hapticsOnce_;
    std::uint8_t ownHapticAcquisitions_ = 0;
    Sdl3Clipboard clipboard_;
    Sdl3PrimarySelection primarySelection_;
    Sdl3Displays displays_;
    Sdl3FileSystem fileSystem_;
    Sdl3SystemInfo systemInfo_;
    Sdl3GlContext glContext_;
    Sdl3Keyboard keyboard_;
    Sdl3Mouse mouse_;
    Sdl3Gamepad gamepad_;
    Sdl3Joystick joystick_;
    Sdl3TextInput textInput_;
    Sdl3Sensors sensors_{std::make_shared<std::recursive_mutex>()};
    Sdl3Haptics haptics_;
    Sdl3InputDevices inputDevices_;
    Sdl3Dialogs dialogs_;
    std::mutex servicesMutex_;
    std::unique_ptr<IPlatformTray> tray_;
    std::unique_ptr<IPlatformCameraProvider> camera_;
};

}  // namespace VRA::Platform::Sdl3
