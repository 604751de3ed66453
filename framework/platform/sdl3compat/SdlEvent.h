#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

namespace VRA::Platform::Sdl {

// Event types with SDL3's numbers.
enum class EventType : std::uint32_t {
    First = 0,
    Quit = 0x100,
    Terminating = 0x101,
    LowMemory = 0x102,
    WillEnterBackground = 0x103,
    DidEnterBackground = 0x104,
    WillEnterForeground = 0x105,
    DidEnterForeground = 0x106,
    LocaleChanged = 0x107,
    DisplayOrientation = 0x151,
    DisplayAdded = 0x152,
    DisplayRemoved = 0x153,
    WindowShown = 0x202,
    WindowHidden = 0x203,
    WindowExposed = 0x204,
    WindowMoved = 0x205,
    WindowResized = 0x206,
    WindowPixelSizeChanged = 0x207,
    WindowMinimized = 0x209,
    WindowMaximized = 0x20A,
    WindowRestored = 0x20B,
    WindowMouseEnter = 0x20C,
    WindowMouseLeave = 0x20D,
    WindowFocusGained = 0x20E,
    WindowFocusLost = 0x20F,
    WindowCloseRequested = 0x210,
    WindowHitTest = 0x211,
    WindowIccProfileChanged = 0x212,
    WindowDisplayChanged = 0x213,
    WindowDisplayScaleChanged = 0x214,
    WindowSafeAreaChanged = 0x215,
    WindowOccluded = 0x216,
    WindowEnterFullscreen = 0x217,
    WindowLeaveFullscreen = 0x218,
    WindowDestroyed = 0x219,
    KeyDown = 0x300,
    KeyUp = 0x301,
    TextEditing = 0x302,
    TextInput = 0x303,
    KeymapChanged = 0x304,
    KeyboardAdded = 0x305,
    KeyboardRemoved = 0x306,
    TextEditingCandidates = 0x307,
    MouseMotion = 0x400,
    MouseButtonDown = 0x401,
    MouseButtonUp = 0x402,
    MouseWheel = 0x403,
    MouseAdded = 0x404,
    MouseRemoved = 0x405,
    JoystickAxisMotion = 0x600,
    JoystickBallMotion = 0x601,
    JoystickHatMotion = 0x602,
    JoystickButtonDown = 0x603,
    JoystickButtonUp = 0x604,
    JoystickAdded = 0x605,
    JoystickRemoved = 0x606,
    JoystickBatteryUpdated = 0x607,
    GamepadAxisMotion = 0x650,
    GamepadButtonDown = 0x651,
    GamepadButtonUp = 0x652,
    GamepadAdded = 0x653,
    GamepadRemoved = 0x654,
    GamepadRemapped = 0x655,
    FingerDown = 0x700,
    FingerUp = 0x701,
    FingerMotion = 0x702,
    FingerCanceled = 0x703,
    ClipboardUpdate = 0x900,
    DropFile = 0x1000,
    DropText = 0x1001,
    DropBegin = 0x1002,
    DropComplete = 0x1003,
    DropPosition = 0x1004,
    SensorUpdate = 0x1200,
    User = 0x8000,
};

// The records below carry SDL3's field names. Texts point into storage that
// stays valid until the next poll (or for the duration of an event watch).

struct CommonEvent {
    EventType type;
    std::uint64_t timestamp;
};

struct DisplayEvent {
    EventType type;
    std::uint64_t timestamp;
    DisplayID displayID;
    std::int32_t data1;
};

struct WindowEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    std::int32_t data1;
    std::int32_t data2;
};

struct KeyboardDeviceEvent {
    EventType type;
    std::uint64_t timestamp;
    KeyboardID which;
};

struct KeyboardEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    KeyboardID which;
    std::uint32_t scancode;
    Keycode key;
    Keymod mod;
    std::uint16_t raw;
    bool down;
    bool repeat;
};

struct TextEditingEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    const char* text;
    std::int32_t start;
    std::int32_t length;
};

struct TextEditingCandidatesEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    const char* const* candidates;
    std::int32_t num_candidates;
    std::int32_t selected_candidate;
    bool horizontal;
};

struct TextInputEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    const char* text;
};

struct MouseDeviceEvent {
    EventType type;
    std::uint64_t timestamp;
    MouseID which;
};

struct MouseMotionEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    MouseID which;
    std::uint32_t state;
    float x;
    float y;
    float xrel;
    float yrel;
};

struct MouseButtonEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    MouseID which;
    std::uint8_t button;
    bool down;
    std::uint8_t clicks;
    float x;
    float y;
};

struct MouseWheelEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    MouseID which;
    float x;
    float y;
    std::uint32_t direction;
    float mouse_x;
    float mouse_y;
};

struct JoyAxisEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
    std::uint8_t axis;
    std::int16_t value;
};

struct JoyHatEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
    std::uint8_t hat;
    std::uint8_t value;
};

struct JoyButtonEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
    std::uint8_t button;
    bool down;
};

struct JoyDeviceEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
};

struct GamepadAxisEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
    std::uint8_t axis;
    std::int16_t value;
};

struct GamepadButtonEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
    std::uint8_t button;
    bool down;
};

struct GamepadDeviceEvent {
    EventType type;
    std::uint64_t timestamp;
    JoystickID which;
};

struct TouchFingerEvent {
    EventType type;
    std::uint64_t timestamp;
    TouchID touchID;
    FingerID fingerID;
    float x;
    float y;
    float dx;
    float dy;
    float pressure;
    WindowID windowID;
};

struct DropEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    float x;
    float y;
    const char* source;
    const char* data;
};

struct SensorEvent {
    EventType type;
    std::uint64_t timestamp;
    SensorID which;
    float data[6];
    std::uint64_t sensor_timestamp;
};

struct QuitEvent {
    EventType type;
    std::uint64_t timestamp;
};

struct UserEvent {
    EventType type;
    std::uint64_t timestamp;
    WindowID windowID;
    std::int32_t code;
    void* data1;
    void* data2;
};

union Event {
    EventType type;
    CommonEvent common;
    DisplayEvent display;
    WindowEvent window;
    KeyboardDeviceEvent kdevice;
    KeyboardEvent key;
    TextEditingEvent edit;
    TextEditingCandidatesEvent edit_candidates;
    TextInputEvent text;
    MouseDeviceEvent mdevice;
    MouseMotionEvent motion;
    MouseButtonEvent button;
    MouseWheelEvent wheel;
    JoyAxisEvent jaxis;
    JoyHatEvent jhat;
    JoyButtonEvent jbutton;
    JoyDeviceEvent jdevice;
    GamepadAxisEvent gaxis;
    GamepadButtonEvent gbutton;
    GamepadDeviceEvent gdevice;
    TouchFingerEvent tfinger;
    DropEvent drop;
    SensorEvent sensor;
    QuitEvent quit;
    UserEvent user;
    std::uint8_t padding[128];
};

}  // namespace VRA::Platform::Sdl
