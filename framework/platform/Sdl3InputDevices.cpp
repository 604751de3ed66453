#include "framework/platform/Sdl3InputDevices.h"

#include "framework/platform/sdl3compat/SdlDevices.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"
#include "framework/platform/sdl3compat/SdlMouse.h"

#include <cstdint>

namespace VRA::Platform::Sdl3 {

namespace {

using IdList = std::vector<std::uint32_t> (*)();
using NameOf = const char* (*)(std::uint32_t);

struct DeviceSource {
    IdList list;
    NameOf name;
};

bool sourceFor(InputDeviceKind kind, DeviceSource& source)
{
    switch (kind) {
    case InputDeviceKind::Keyboard: source = {Sdl::GetKeyboards, Sdl::GetKeyboardNameForID}; return true;
    case InputDeviceKind::Mouse: source = {Sdl::GetMice, Sdl::GetMouseNameForID}; return true;
    case InputDeviceKind::Gamepad: source = {Sdl::GetGamepads, Sdl::GetGamepadNameForID}; return true;
    case InputDeviceKind::Joystick: source = {Sdl::GetJoysticks, Sdl::GetJoystickNameForID}; return true;
    case InputDeviceKind::Sensor: source = {Sdl::GetSensors, Sdl::GetSensorNameForID}; return true;
    case InputDeviceKind::Haptic:
        // Asking must not start the haptic subsystem.
        if (Sdl::WasInit(Sdl::INIT_HAPTIC) == 0) {
            return false;
        }
        source = {Sdl::GetHaptics, Sdl::GetHapticNameForID};
        return true;
    default:
        return false;
    }
}

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

std::vector<InputDeviceInfo> Sdl3InputDevices::GetDevices(InputDeviceKind kind) const
{
    std::vector<InputDeviceInfo> devices;
    if (kind == InputDeviceKind::Touch) {
        for (Sdl::TouchID id : Sdl::GetTouchDevices()) {
            devices.push_back(InputDeviceInfo{id, kind, textOrEmpty(Sdl::GetTouchDeviceName(id))});
        }
        return devices;
    }
    DeviceSource source{};
    if (!sourceFor(kind, source)) {
        return devices;
    }
    for (std::uint32_t id : source.list()) {
        devices.push_back(InputDeviceInfo{id, kind, textOrEmpty(source.name(id))});
    }
    return devices;
}

bool Sdl3InputDevices::HasDevice(InputDeviceKind kind) const
{
    if (kind == InputDeviceKind::Touch) {
        return !Sdl::GetTouchDevices().empty();
    }
    DeviceSource source{};
    return sourceFor(kind, source) && !source.list().empty();
}

}  // namespace VRA::Platform::Sdl3
