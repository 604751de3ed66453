#include "framework/platform/NativeWindowImporter.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/X11ImportErrorTrap.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <map>
#include <optional>

namespace VRA::Platform::Sdl3::Detail {

namespace {

constexpr const char* kOperation = "AdoptNativeWindowHandle";
constexpr std::uint64_t kLargestX11WindowId = 0x1FFFFFFF;

using ImportMap = std::map<Sdl::Window*, std::weak_ptr<Sdl::Window>>;

// Touched only under the SDL global state lock.
ImportMap& importedNativeWindows()
{
    static ImportMap* const imports = new ImportMap();
    return *imports;
}

X11PendingImport& x11PendingImport()
{
    static X11PendingImport* const pending = new X11PendingImport();
    return *pending;
}

bool names(const NativeWindowHandle& native, std::uint64_t handle)
{
    switch (native.system) {
    case NativeWindowSystem::Win32:
    case NativeWindowSystem::Cocoa:
    case NativeWindowSystem::Android:
    case NativeWindowSystem::UIKit:
        return reinterpret_cast<std::uintptr_t>(native.window) == handle;
    case NativeWindowSystem::X11:
        return native.windowId == handle;
    case NativeWindowSystem::Wayland:
        return reinterpret_cast<std::uintptr_t>(native.surface) == handle;
    default:
        return false;
    }
}

void removeExpiredImports()
{
    ImportMap& imports = importedNativeWindows();
    for (auto entry = imports.begin(); entry != imports.end();) {
        entry = entry->second.expired() ? imports.erase(entry) : std::next(entry);
    }
}

std::unique_ptr<Sdl3Window> wrapKnownWindow(std::uint64_t handle)
{
    for (Sdl::Window* window : Sdl::GetWindows()) {
        const Sdl3Window probe(window, false, nullptr);
        if (!names(probe.GetNativeHandle(), handle)) {
            continue;
        }
        const auto imported = importedNativeWindows().find(window);
        Sdl3Window::KeepAlive keepAlive = imported != importedNativeWindows().end() ? imported->second.lock() : nullptr;
        return std::make_unique<Sdl3Window>(window, false, std::move(keepAlive));
    }
    return nullptr;
}

void destroyImportedWindow(Sdl::Window* window)
{
    const auto lock = SdlGlobalStateLock::UnlessHeld();
    Sdl::DestroyWindow(window);
}

class PropertySet {
public:
    PropertySet() : id_(Sdl::CreateProperties()) {}
    ~PropertySet() { Sdl::DestroyProperties(id_); }
    PropertySet(const PropertySet&) = delete;
    PropertySet& operator=(const PropertySet&) = delete;

    Sdl::PropertiesID Id() const { return id_; }

private:
    Sdl::PropertiesID id_;
};

void beginX11Import(std::uint64_t handle)
{
    X11PendingImport& pending = x11PendingImport();
    pending.missing.store(false);
    pending.errorCount.store(0);
    for (auto& display : pending.errorDisplays) {
        display.store(nullptr);
    }
    pending.window.store(static_cast<std::uint32_t>(handle));
}

void* x11DisplayOf(Sdl::Window* window)
{
    return Sdl::GetPointerProperty(Sdl::GetWindowProperties(window), Sdl::PROP_WINDOW_X11_DISPLAY_POINTER, nullptr);
}

bool x11ImportFailed(Sdl::Window* window)
{
    X11PendingImport& pending = x11PendingImport();
    if (!pending.missing.exchange(false)) {
        return false;
    }
    void* display = x11DisplayOf(window);
    const std::uint32_t errors = pending.errorCount.load();
    if (errors > X11PendingImport::RecordedErrorDisplays) {
        return true;
    }
    for (std::uint32_t i = 0; i < errors; ++i) {
        if (pending.errorDisplays[i].load() == display) {
            return true;
        }
    }
    return false;
}

Sdl::Window* importWindow(const std::string& driver, std::uint64_t handle)
{
    const NativeImportPlan plan = PlanNativeImport(driver, handle);
    if (!plan.refusal.empty()) {
        throw PlatformException(kOperation, plan.refusal);
    }
    const PropertySet properties;
    if (properties.Id() == 0) {
        throw PlatformException(kOperation, LastSdlError());
    }
    const bool named = plan.isNumber
        ? Sdl::SetNumberProperty(properties.Id(), plan.property, static_cast<std::int64_t>(handle))
        : Sdl::SetPointerProperty(properties.Id(), plan.property, reinterpret_cast<void*>(handle));
    const bool x11 = driver == "x11";
    // A bogus or stale id makes Xlib report errors that would otherwise end
    // the process; the trap stays set until a failed import is released too.
    std::optional<X11ImportErrorTrap> trap;
    if (x11) {
        beginX11Import(handle);
        trap.emplace(x11PendingImport(), static_cast<std::uint32_t>(handle));
    }
    Sdl::Window* window = named ? Sdl::CreateWindowWithProperties(properties.Id()) : nullptr;
    if (x11) {
        if (window != nullptr) {
            trap->Sync(x11DisplayOf(window));
        }
        x11PendingImport().window.store(0);
    }
    if (window == nullptr) {
        throw PlatformException(kOperation, LastSdlError());
    }
    if (x11 && x11ImportFailed(window)) {
        Sdl::DestroyWindow(window);
        throw PlatformException(kOperation, "the X11 window id names no window");
    }
    return window;
}

}  // namespace

NativeImportPlan PlanNativeImport(const std::string& driver, std::uint64_t handle)
{
    NativeImportPlan plan;
    if (driver == "windows") {
        plan.property = Sdl::PROP_WINDOW_CREATE_WIN32_HWND_POINTER;
    } else if (driver == "cocoa") {
        plan.property = Sdl::PROP_WINDOW_CREATE_COCOA_WINDOW_POINTER;
    } else if (driver == "x11") {
        if (handle > kLargestX11WindowId) {
            plan.refusal = "an X11 window id has at most 29 bits";
        } else {
            plan.property = Sdl::PROP_WINDOW_CREATE_X11_WINDOW_NUMBER;
            plan.isNumber = true;
        }
    } else if (driver == "wayland") {
        plan.refusal = "an external Wayland surface needs dimensions; use a platform-known window";
    } else {
        plan.refusal = "native import is unsupported by " + driver;
    }
    return plan;
}

std::unique_ptr<Sdl3Window> AdoptNativeWindow(std::uint64_t handle)
{
    if (handle == 0) {
        throw PlatformException(kOperation, "native window handle must be non-zero");
    }
    const char* driver = Sdl::GetCurrentVideoDriver();
    if (driver == nullptr) {
        throw PlatformException(kOperation, "the video subsystem must be acquired first");
    }
    removeExpiredImports();
    if (auto known = wrapKnownWindow(handle)) {
        return known;
    }
    Sdl::Window* window = importWindow(driver, handle);
    Sdl3Window::KeepAlive keepAlive(window, destroyImportedWindow);
    importedNativeWindows()[window] = keepAlive;
    return std::make_unique<Sdl3Window>(window, false, std::move(keepAlive));
}

}  // namespace VRA::Platform::Sdl3::Detail
