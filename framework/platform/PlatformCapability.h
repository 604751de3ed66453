#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

// The optional features a platform may offer.
enum class PlatformCapability : std::int32_t {
    MultipleWindows = 0,
    HighDpi = 1,
    MultipleDisplays = 2,
    BorderlessFullscreen = 3,
    NativeWindowHandle = 4,
    SurfacePresentation = 5,
    OpenGlContext = 6,
    Clipboard = 7,
    TextInput = 8,
    Ime = 9,
    ExactKeyboardState = 10,
    PixelAccurateMouse = 11,
    RelativeMouse = 12,
    CursorShapes = 13,
    GlobalPointer = 14,
    InputDeviceEnumeration = 15,
    Gamepad = 16,
    Joystick = 17,
    GamepadRumble = 18,
    GamepadSensors = 19,
    Haptics = 20,
    Sensors = 21,
    PowerInfo = 22,
    MessageBox = 23,
    NativeFileDialog = 24,
    Tray = 25,
    Camera = 26,
    ManagedEntrypoint = 27,
    DragAndDrop = 28,
    PrimarySelection = 29,
    ClipboardData = 30,
};

inline constexpr int PlatformCapabilityCount = 31;

// Values outside the enumeration give the name of MultipleWindows.
const std::string& ToString(PlatformCapability capability);

// Every capability in ascending order; the same object on every call.
const std::vector<PlatformCapability>& AllCapabilities();

}  // namespace VRA::Platform
