#include "framework/platform/Sdl3Platform.h"

#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/NativeWindowImporter.h"
#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3EventMapping.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/Sdl3SurfacePresenter.h"
#include "framework/platform/Sdl3Window.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/WindowDescription.h"
#include "framework/platform/sdl3compat/SdlClipboard.h"
#include "framework/platform/sdl3compat/SdlDialog.h"
#include "framework/platform/sdl3compat/SdlEvents.h"
#include "framework/platform/sdl3compat/SdlGl.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <atomic>

namespace VRA::Platform::Sdl3 {

namespace {

std::atomic<Sdl3Platform::TrayFactory>& trayFactory()
{
    static std::atomic<Sdl3Platform::TrayFactory> factory{nullptr};
    return factory;
}

std::atomic<Sdl3Platform::CameraFactory>& cameraFactory()
{
    static std::atomic<Sdl3Platform::CameraFactory> factory{nullptr};
    return factory;
}

Sdl::InitFlags sdlFlag(PlatformSubsystem subsystem)
{
    switch (subsystem) {
    case PlatformSubsystem::Audio: return Sdl::INIT_AUDIO;
    case PlatformSubsystem::Gamepad: return Sdl::INIT_GAMEPAD;
    case PlatformSubsystem::Haptic: return Sdl::INIT_HAPTIC;
    case PlatformSubsystem::Sensor: return Sdl::INIT_SENSOR;
    default: return Sdl::INIT_VIDEO;
    }
}

bool isLifecycleEvent(Sdl::EventType type)
{
    return type == Sdl::EventType::Terminating || type == Sdl::EventType::LowMemory
        || type == Sdl::EventType::WillEnterBackground || type == Sdl::EventType::DidEnterForeground;
}

void setGlAttributeOrThrow(Sdl::GLAttr attribute, int value)
{
    ThrowUnlessSdlSucceeded(Sdl::GL_SetAttribute(attribute, value), "CreateWindow(OpenGl)");
}

void requestGlBuffers(const WindowDescription& description)
{
    Sdl::GL_ResetAttributes();
    if (description.depthBits > 0) {
        setGlAttributeOrThrow(Sdl::GLAttr::DepthSize, description.depthBits);
    }
    if (description.stencilBits > 0) {
        setGlAttributeOrThrow(Sdl::GLAttr::StencilSize, description.stencilBits);
    }
    if (description.doubleBuffer) {
        setGlAttributeOrThrow(Sdl::GLAttr::DoubleBuffer, 1);
    }
    const bool multisample = description.sampleCount > 1;
    setGlAttributeOrThrow(Sdl::GLAttr::MultisampleBuffers, multisample ? 1 : 0);
    setGlAttributeOrThrow(Sdl::GLAttr::MultisampleSamples, multisample ? description.sampleCount : 0);
}

std::string videoDriverList()
{
    std::string names;
    const int count = Sdl::GetNumVideoDrivers();
    for (int i = 0; i < count; ++i) {
        const char* name = Sdl::GetVideoDriver(i);
        if (name == nullptr) {
            continue;
        }
        names += names.empty() ? "" : ", ";
        names += name;
    }
    if (names.empty()) {
        return "; this SDL build contains no video driver at all";
    }
    return "; this SDL build contains these video drivers: " + names;
}

}  // namespace

Sdl3Platform::Sdl3Platform() = default;

Sdl3Platform::~Sdl3Platform()
{
    const SdlGlobalStateLock lock;
    if (lifecycleWatchInstalled_) {
        Sdl::RemoveEventWatch(LifecycleWatch, this);
    }
    sensors_.Deactivate();
    haptics_.Deactivate();
    for (const auto& [subsystem, count] : subsystemCounts_) {
        for (std::int32_t i = 0; i < count; ++i) {
            Sdl::QuitSubSystem(sdlFlag(subsystem));
        }
    }
}

const std::string& Sdl3Platform::GetName() const
{
    static const std::string name = "SDL3";
    return name;
}

PlatformCapabilities Sdl3Platform::CapabilitiesExceptCamera() const
{
    PlatformCapabilities capabilities;
    for (PlatformCapability capability : AllCapabilities()) {
        capabilities.Set(capability, true);
    }
    const bool headless = HeadlessVideoDriverActive();
    capabilities.relativeMouse = !headless;
    capabilities.cursorShapes = !headless;
    capabilities.tray = TraySupported();
    capabilities.camera = false;
    capabilities.primarySelection = false;
    capabilities.nativeFileDialog = Sdl::FileDialogsSupported();
    capabilities.clipboardData = Sdl::ClipboardDataSupported();
    return capabilities;
}

PlatformCapabilities Sdl3Platform::GetCapabilities() const
{
    PlatformCapabilities capabilities = CapabilitiesExceptCamera();
    capabilities.camera = CameraSupported();
    return capabilities;
}

bool Sdl3Platform::Supports(PlatformCapability capability) const
{
    if (capability == PlatformCapability::Camera) {
        return CameraSupported();
    }
    return VRA::Platform::Supports(CapabilitiesExceptCamera(), capability);
}

void Sdl3Platform::AcquireSubsystem(PlatformSubsystem subsystem)
{
    const SdlGlobalStateLock lock;
    AcquireSubsystemLocked(subsystem);
}

void Sdl3Platform::AcquireSubsystemLocked(PlatformSubsystem subsystem)
{
    if (!Sdl::InitSubSystem(sdlFlag(subsystem))) {
        std::string detail = LastSdlError();
        if (subsystem == PlatformSubsystem::Video) {
            detail += videoDriverList();
        }
        throw PlatformException("AcquireSubsystem(" + ToString(subsystem) + ")", detail);
    }
    ++subsystemCounts_[subsystem];
}

void Sdl3Platform::ReleaseSubsystem(PlatformSubsystem subsystem)
{
    const SdlGlobalStateLock lock;
    const auto entry = subsystemCounts_.find(subsystem);
    if (entry == subsystemCounts_.end()) {
        return;
    }
    std::int32_t& count = entry->second;
    if (subsystem == PlatformSubsystem::Haptic) {
        // The platform's own haptic start is never given up by a caller.
        if (ownHapticAcquisitions_ >= count) {
            return;
        }
        --count;
        if (count == ownHapticAcquisitions_) {
            haptics_.Deactivate();
        }
        Sdl::QuitSubSystem(Sdl::INIT_HAPTIC);
        return;
    }
    if (count <= 0) {
        return;
    }
    --count;
    if (subsystem == PlatformSubsystem::Sensor && count == 0) {
        sensors_.Deactivate();
    }
    Sdl::QuitSubSystem(sdlFlag(subsystem));
}

bool Sdl3Platform::IsSubsystemInitialized(PlatformSubsystem subsystem) const
{
    const SdlGlobalStateLock lock;
    const Sdl::InitFlags flag = sdlFlag(subsystem);
    return (Sdl::WasInit(flag) & flag) != 0;
}

std::unique_ptr<IPlatformWindow> Sdl3Platform::CreateWindow(const WindowDescription& description)
{
    const SdlGlobalStateLock lock;
    Sdl::WindowFlags flags = 0;
    if (description.resizable) {
        flags |= Sdl::WINDOW_RESIZABLE;
    }
    if (description.borderless) {
        flags |= Sdl::WINDOW_BORDERLESS;
    }
    const bool fullscreen = description.fullscreenMode != WindowFullscreenMode::Windowed;
    // A fullscreen window is shown only once its mode is set.
    if (!description.visible || fullscreen) {
        flags |= Sdl::WINDOW_HIDDEN;
    }
    if (description.highDpi) {
        flags |= Sdl::WINDOW_HIGH_PIXEL_DENSITY;
    }
    if (description.graphicsApi == WindowGraphicsApi::OpenGl) {
        flags |= Sdl::WINDOW_OPENGL;
        requestGlBuffers(description);
    }
    Sdl::Window* created = Sdl::CreateWindow(description.title.c_str(), description.width, description.height, flags);
    if (created == nullptr) {
        throw PlatformException("CreateWindow(" + description.title + ")", LastSdlError());
    }
    auto window = std::make_unique<Sdl3Window>(created, true, nullptr);
    if (!description.useDefaultPosition) {
        ThrowUnlessSdlSucceeded(Sdl::SetWindowPosition(created, description.x, description.y), "CreateWindow(SetPosition)");
    }
    if (description.minWidth > 0 || description.minHeight > 0) {
        ThrowUnlessSdlSucceeded(Sdl::SetWindowMinimumSize(created, description.minWidth, description.minHeight),
            "CreateWindow(SetMinimumSize)");
    }
    if (description.maxWidth > 0 || description.maxHeight > 0) {
        ThrowUnlessSdlSucceeded(Sdl::SetWindowMaximumSize(created, description.maxWidth, description.maxHeight),
            "CreateWindow(SetMaximumSize)");
    }
    if (fullscreen) {
        window->SetFullscreenMode(description.fullscreenMode);
        if (description.visible) {
            ThrowUnlessSdlSucceeded(Sdl::ShowWindow(created), "CreateWindow(ShowFullscreen)");
        }
    }
    return window;
}

std::unique_ptr<IPlatformWindow> Sdl3Platform::AdoptWindow(std::uint32_t windowId)
{
    if (windowId == 0) {
        throw PlatformException("AdoptWindow", "window id must be non-zero");
    }
    Sdl::Window* window = Sdl::GetWindowFromID(windowId);
    if (window == nullptr) {
        throw PlatformException("AdoptWindow(" + std::to_string(windowId) + ")", "no SDL window has that id");
    }
    return std::make_unique<Sdl3Window>(window, false, nullptr);
}

std::unique_ptr<IPlatformWindow> Sdl3Platform::AdoptWindowHandle(std::uint64_t handle)
{
    if (handle == 0) {
        throw PlatformException("AdoptWindowHandle", "window handle must be non-zero");
    }
    // The layer below checks the pointer against its own windows before SDL sees it.
    auto* window = reinterpret_cast<Sdl::Window*>(static_cast<std::uintptr_t>(handle));
    const Sdl::WindowID id = Sdl::GetWindowID(window);
    if (id == 0 || Sdl::GetWindowFromID(id) != window) {
        throw PlatformException("AdoptWindowHandle", "no SDL window has that handle");
    }
    return std::make_unique<Sdl3Window>(window, false, nullptr);
}

std::unique_ptr<IPlatformWindow> Sdl3Platform::AdoptNativeWindowHandle(std::uint64_t handle)
{
    const SdlGlobalStateLock lock;
    return Detail::AdoptNativeWindow(handle);
}

void Sdl3Platform::PollEvents(std::vector<PlatformEvent>& events)
{
    events.clear();
    if (!lifecycleWatchInstalled_) {
        lifecycleWatchInstalled_ = Sdl::AddEventWatch(LifecycleWatch, this);
    }
    Sdl::Event event;
    while (Sdl::PollEvent(&event)) {
        if (lifecycleWatchInstalled_ && isLifecycleEvent(event.type)) {
            continue;  // the watch has queued it already
        }
        if (event.type == Sdl::EventType::KeyDown && event.key.key == Sdl::KEY_AC_BACK && !event.key.repeat) {
            keyboard_.ObserveSystemBack();
        }
        PlatformEvent mapped;
        if (!MapSdlEvent(event, mapped)) {
            continue;
        }
        mouse_.ObserveEvent(mapped);
        if (const auto* device = std::get_if<DeviceEvent>(&mapped)) {
            joystick_.ObserveEvent(*device);
        }
        events.push_back(std::move(mapped));
    }
    const std::lock_guard lock(eventsMutex_);
    events.insert(events.end(), std::make_move_iterator(pendingLifecycleEvents_.begin()),
        std::make_move_iterator(pendingLifecycleEvents_.end()));
    pendingLifecycleEvents_.clear();
}

bool Sdl3Platform::LifecycleWatch(void* userdata, Sdl::Event* event)
{
    if (userdata == nullptr || event == nullptr || !isLifecycleEvent(event->type)) {
        return true;
    }
    PlatformEvent mapped;
    if (!MapSdlEvent(*event, mapped)) {
        return true;
    }
    auto* platform = static_cast<Sdl3Platform*>(userdata);
    const std::lock_guard lock(platform->eventsMutex_);
    platform->pendingLifecycleEvents_.push_back(std::move(mapped));
    return true;
}

void Sdl3Platform::ObserveSystemBack()
{
    keyboard_.ObserveSystemBack();
}

std::uint64_t Sdl3Platform::GetPerformanceCounter() const
{
    return Sdl::GetPerformanceCounter();
}

std::uint64_t Sdl3Platform::GetPerformanceFrequency() const
{
    return Sdl::GetPerformanceFrequency();
}

std::uint64_t Sdl3Platform::GetTicksMilliseconds() const
{
    return Sdl::GetTicks();
}

void Sdl3Platform::Delay(std::uint32_t milliseconds)
{
    Sdl::Delay(milliseconds);
}

IPlatformKeyboard* Sdl3Platform::GetKeyboard()
{
    return &keyboard_;
}

IPlatformMouse* Sdl3Platform::GetMouse()
{
    return &mouse_;
}

IPlatformGamepad* Sdl3Platform::GetGamepad()
{
    EnsureControllerSubsystem();
    return &gamepad_;
}

IPlatformJoystick* Sdl3Platform::GetJoystick()
{
    EnsureControllerSubsystem();
    return &joystick_;
}

IPlatformTextInput* Sdl3Platform::GetTextInput()
{
    return &textInput_;
}

IPlatformSensors* Sdl3Platform::GetSensors()
{
    return &sensors_;
}

IPlatformHaptics* Sdl3Platform::GetHaptics()
{
    try {
        std::call_once(hapticsOnce_, [this] {
            const SdlGlobalStateLock lock;
            AcquireSubsystemLocked(PlatformSubsystem::Haptic);
            ownHapticAcquisitions_ = 1;
        });
    } catch (const PlatformException&) {
        // Not consumed: the next call tries again.
    }
    return &haptics_;
}

IPlatformInputDevices* Sdl3Platform::GetInputDevices()
{
    return &inputDevices_;
}

IPlatformClipboard* Sdl3Platform::GetClipboard()
{
    return &clipboard_;
}

IPlatformClipboard* Sdl3Platform::GetPrimarySelection()
{
    return nullptr;
}

IPlatformDisplays* Sdl3Platform::GetDisplays()
{
    return &displays_;
}

IPlatformDialogs* Sdl3Platform::GetDialogs()
{
    return &dialogs_;
}

IPlatformFileSystem* Sdl3Platform::GetFileSystem()
{
    return &fileSystem_;
}

IPlatformSystemInfo* Sdl3Platform::GetSystemInfo()
{
    return &systemInfo_;
}

IPlatformGlContext* Sdl3Platform::GetGlContext()
{
    return &glContext_;
}

std::unique_ptr<IPlatformSurfacePresenter> Sdl3Platform::CreateSurfacePresenter(IPlatformWindow& window)
{
    auto* sdlWindow = dynamic_cast<Sdl3Window*>(&window);
    if (sdlWindow == nullptr) {
        throw PlatformException("CreateSurfacePresenter", "window was not created by the SDL3 platform");
    }
    return std::make_unique<Sdl3SurfacePresenter>(*sdlWindow);
}

void Sdl3Platform::EnsureControllerSubsystem()
{
    if (controllerSubsystemEnsured_) {
        return;
    }
    controllerSubsystemEnsured_ = true;
    try {
        const SdlGlobalStateLock lock;
        AcquireSubsystemLocked(PlatformSubsystem::Gamepad);
    } catch (const PlatformException&) {
        return;  // the services are handed out anyway and report no devices
    }
    gamepad_.Update();
    joystick_.Update();
}

IPlatformTray* Sdl3Platform::GetTrayService()
{
    const TrayFactory factory = trayFactory().load();
    if (factory == nullptr || !TraySupported()) {
        return nullptr;
    }
    const std::lock_guard lock(servicesMutex_);
    if (tray_ == nullptr) {
        tray_ = factory();
    }
    return tray_.get();
}

IPlatformCameraProvider* Sdl3Platform::GetCameraService()
{
    const CameraFactory factory = cameraFactory().load();
    if (factory == nullptr || !CameraSupported()) {
        return nullptr;
    }
    const std::lock_guard lock(servicesMutex_);
    if (camera_ == nullptr) {
        camera_ = factory();
    }
    return camera_.get();
}

void Sdl3Platform::InstallTray(TrayFactory factory)
{
    trayFactory().store(factory);
}

void Sdl3Platform::InstallCamera(CameraFactory factory)
{
    cameraFactory().store(factory);
}

}  // namespace VRA::Platform::Sdl3
