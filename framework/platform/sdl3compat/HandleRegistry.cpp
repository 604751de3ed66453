#include "framework/platform/sdl3compat/HandleRegistry.h"

#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlProperties.h"
#include "framework/platform/sdl3compat/WindowRegistry.h"

namespace VRA::Platform::Sdl::Detail {

void HandleRegistry::Add(const void* handle)
{
    const std::lock_guard lock(mutex_);
    ++handles_[handle];
}

bool HandleRegistry::Remove(const void* handle)
{
    const std::lock_guard lock(mutex_);
    const auto found = handles_.find(handle);
    if (found == handles_.end()) {
        return false;
    }
    if (--found->second == 0) {
        handles_.erase(found);
    }
    return true;
}

bool HandleRegistry::Contains(const void* handle) const
{
    const std::lock_guard lock(mutex_);
    return handles_.count(handle) != 0;
}

void HandleRegistry::Clear()
{
    const std::lock_guard lock(mutex_);
    handles_.clear();
}

HandleRegistry& CursorRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

HandleRegistry& JoystickRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

HandleRegistry& GamepadRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

HandleRegistry& SensorRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

HandleRegistry& HapticRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

HandleRegistry& GlContextRegistry()
{
    static HandleRegistry* const registry = new HandleRegistry();
    return *registry;
}

void ForgetHandlesOfStoppedSubsystems()
{
    if (WasInit(INIT_VIDEO) == 0) {
        for (Window* window : WindowRegistry::Instance().Windows()) {
            PropertiesID properties = 0;
            if (WindowRegistry::Instance().Remove(window, properties) && properties != 0) {
                DestroyProperties(properties);
            }
        }
        CursorRegistry().Clear();
        GlContextRegistry().Clear();
    }
    if (WasInit(INIT_SENSOR) == 0) {
        SensorRegistry().Clear();
    }
    if (WasInit(INIT_HAPTIC) == 0) {
        HapticRegistry().Clear();
    }
    if (WasInit(INIT_GAMEPAD) == 0) {
        GamepadRegistry().Clear();
    }
    if (WasInit(INIT_JOYSTICK) == 0) {
        JoystickRegistry().Clear();
    }
}

}  // namespace VRA::Platform::Sdl::Detail
