#include "framework/platform/PlatformCapabilities.h"

#include <array>
#include <cstddef>

namespace VRA::Platform {

namespace {

using FlagMember = bool PlatformCapabilities::*;

constexpr std::array<FlagMember, PlatformCapabilityCount> kFlags = {
    &PlatformCapabilities::multipleWindows, &PlatformCapabilities::highDpi,
    &PlatformCapabilities::multipleDisplays, &PlatformCapabilities::borderlessFullscreen,
    &PlatformCapabilities::nativeWindowHandle, &PlatformCapabilities::surfacePresentation,
    &PlatformCapabilities::openGlContext, &PlatformCapabilities::clipboard, &PlatformCapabilities::textInput,
    &PlatformCapabilities::ime, &PlatformCapabilities::exactKeyboardState,
    &PlatformCapabilities::pixelAccurateMouse, &PlatformCapabilities::relativeMouse,
    &PlatformCapabilities::cursorShapes, &PlatformCapabilities::globalPointer,
    &PlatformCapabilities::inputDeviceEnumeration, &PlatformCapabilities::gamepad,
    &PlatformCapabilities::joystick, &PlatformCapabilities::gamepadRumble,
    &PlatformCapabilities::gamepadSensors, &PlatformCapabilities::haptics, &PlatformCapabilities::sensors,
    &PlatformCapabilities::powerInfo, &PlatformCapabilities::messageBox,
    &PlatformCapabilities::nativeFileDialog, &PlatformCapabilities::tray, &PlatformCapabilities::camera,
    &PlatformCapabilities::managedEntrypoint, &PlatformCapabilities::dragAndDrop,
    &PlatformCapabilities::primarySelection, &PlatformCapabilities::clipboardData,
};

bool inRange(PlatformCapability capability)
{
    const auto index = static_cast<std::int32_t>(capability);
    return index >= 0 && index < PlatformCapabilityCount;
}

}  // namespace

void PlatformCapabilities::Set(PlatformCapability capability, bool supported)
{
    if (inRange(capability)) {
        this->*kFlags[static_cast<std::size_t>(capability)] = supported;
    }
}

bool Supports(const PlatformCapabilities& capabilities, PlatformCapability capability)
{
    if (!inRange(capability)) {
        return false;
    }
    return capabilities.*kFlags[static_cast<std::size_t>(capability)];
}

}  // namespace VRA::Platform
