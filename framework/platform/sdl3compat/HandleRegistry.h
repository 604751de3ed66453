#pragma once

#include <mutex>
#include <map>

namespace VRA::Platform::Sdl::Detail {

// The SDL objects of one kind that are still alive. SDL2 frees windows, cursors
// and joysticks itself when their subsystem stops; a handle released later must
// not reach SDL again.
class HandleRegistry {
public:
    // SDL2 hands out the same handle again when a device is opened twice: counted.
    void Add(const void* handle);
    // True when the handle was alive; drops one count.
    bool Remove(const void* handle);
    bool Contains(const void* handle) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::map<const void*, int> handles_;
};

HandleRegistry& CursorRegistry();
HandleRegistry& JoystickRegistry();
HandleRegistry& GamepadRegistry();
HandleRegistry& SensorRegistry();
HandleRegistry& HapticRegistry();
HandleRegistry& GlContextRegistry();

// Called after a subsystem stop: forgets what SDL2 freed with it.
void ForgetHandlesOfStoppedSubsystems();

}  // namespace VRA::Platform::Sdl::Detail
