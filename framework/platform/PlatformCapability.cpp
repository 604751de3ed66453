#include "framework/platform/PlatformCapability.h"

#include <array>

namespace VRA::Platform {

namespace {

const std::array<std::string, PlatformCapabilityCount>& capabilityNames()
{
    static const std::array<std::string, PlatformCapabilityCount> names = {
        "MultipleWindows", "HighDpi", "MultipleDisplays", "BorderlessFullscreen", "NativeWindowHandle",
        "SurfacePresentation", "OpenGlContext", "Clipboard", "TextInput", "Ime", "ExactKeyboardState",
        "PixelAccurateMouse", "RelativeMouse", "CursorShapes", "GlobalPointer", "InputDeviceEnumeration",
        "Gamepad", "Joystick", "GamepadRumble", "GamepadSensors", "Haptics", "Sensors", "PowerInfo",
        "MessageBox", "NativeFileDialog", "Tray", "Camera", "ManagedEntrypoint", "DragAndDrop",
        "PrimarySelection", "ClipboardData",
    };
    return names;
}

}  // namespace

const std::string& ToString(PlatformCapability capability)
{
    const auto index = static_cast<std::int32_t>(capability);
    if (index < 0 || index >= PlatformCapabilityCount) {
        return capabilityNames()[0];
    }
    return capabilityNames()[static_cast<std::size_t>(index)];
}

const std::vector<PlatformCapability>& AllCapabilities()
{
    static const std::vector<PlatformCapability> all = [] {
        std::vector<PlatformCapability> values;
        for (std::int32_t i = 0; i < PlatformCapabilityCount; ++i) {
            values.push_back(static_cast<PlatformCapability>(i));
        }
        return values;
    }();
    return all;
}

}  // namespace VRA::Platform
