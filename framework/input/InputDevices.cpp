#include "framework/input/InputDevices.h"

#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformInputDevices.h"

namespace VRA::Input {

namespace {

std::vector<InputDeviceInfoEXT> devicesOf(VRA::Platform::InputDeviceKind kind)
{
    std::vector<InputDeviceInfoEXT> devices;
    const auto* service = VRA::Platform::GetCurrentPlatform()->GetInputDevices();
    if (service == nullptr) {
        return devices;
    }
    for (const auto& device : service->GetDevices(kind)) {
        devices.push_back({device.id, device.name});
    }
    return devices;
}

}  // namespace

CallbackList<std::uint32_t> InputDevices::KeyboardConnectedEXT;
CallbackList<std::uint32_t> InputDevices::KeyboardDisconnectedEXT;
CallbackList<std::uint32_t> InputDevices::MouseConnectedEXT;
CallbackList<std::uint32_t> InputDevices::MouseDisconnectedEXT;

std::vector<InputDeviceInfoEXT> InputDevices::GetMiceEXT()
{
    return devicesOf(VRA::Platform::InputDeviceKind::Mouse);
}

std::vector<InputDeviceInfoEXT> InputDevices::GetKeyboardsEXT()
{
    return devicesOf(VRA::Platform::InputDeviceKind::Keyboard);
}

std::vector<InputDeviceInfoEXT> InputDevices::GetTouchDevicesEXT()
{
    return devicesOf(VRA::Platform::InputDeviceKind::Touch);
}

void InputDevices::ResetForTests()
{
    KeyboardConnectedEXT.Clear();
    KeyboardDisconnectedEXT.Clear();
    MouseConnectedEXT.Clear();
    MouseDisconnectedEXT.Clear();
}

}  // namespace VRA::Input
