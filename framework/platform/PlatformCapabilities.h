#pragma once

#include "framework/platform/PlatformCapability.h"

namespace VRA::Platform {

// One flag per capability, in the order of the enumeration.
struct PlatformCapabilities {
    bool multipleWindows = false;
    bool highDpi = false;
    bool multipleDisplays = false;
    bool borderlessFullscreen = false;
    bool nativeWindowHandle = false;
    bool surfacePresentation = false;
    bool openGlContext = false;
    bool clipboard = false;
    bool textInput = false;
    bool ime = false;
    bool exactKeyboardState = false;
    bool pixelAccurateMouse = false;
    bool relativeMouse = false;
    bool cursorShapes = false;
    bool globalPointer = false;
    bool inputDeviceEnumeration = false;
    bool gamepad = false;
    bool joystick = false;
    bool gamepadRumble = false;
    bool gamepadSensors = false;
    bool haptics = false;
    bool sensors = false;
    bool powerInfo = false;
    bool messageBox = false;
    bool nativeFileDialog = false;
    bool tray = false;
    bool camera = false;
    bool managedEntrypoint = false;
    bool dragAndDrop = false;
    bool primarySelection = false;
    bool clipboardData = false;

    // Sets the flag of `capability`; values outside the enumeration are ignored.
    void Set(PlatformCapability capability, bool supported);
};

// False for any value outside the enumeration.
bool Supports(const PlatformCapabilities& capabilities, PlatformCapability capability);

}  // namespace VRA::Platform
