#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>

// Gamepads as SDL3 offers them: opened by instance id, buttons and axes by
// SDL3's numbering (SDL2's agrees for buttons 0 to 20 and axes 0 to 5).
namespace VRA::Platform::Sdl {

struct Gamepad;

inline constexpr int GAMEPAD_BUTTON_COUNT = 26;
inline constexpr int GAMEPAD_AXIS_COUNT = 6;

// SDL3's sensor types; SDL2 numbers them alike.
inline constexpr int SENSOR_UNKNOWN = 0;
inline constexpr int SENSOR_ACCEL = 1;
inline constexpr int SENSOR_GYRO = 2;

inline constexpr int JOYSTICK_CONNECTION_UNKNOWN = 0;
inline constexpr int JOYSTICK_CONNECTION_WIRED = 1;
inline constexpr int JOYSTICK_CONNECTION_WIRELESS = 2;

// SDL3's face-button labels.
inline constexpr int GAMEPAD_BUTTON_LABEL_UNKNOWN = 0;
inline constexpr int GAMEPAD_BUTTON_LABEL_A = 1;
inline constexpr int GAMEPAD_BUTTON_LABEL_B = 2;
inline constexpr int GAMEPAD_BUTTON_LABEL_X = 3;
inline constexpr int GAMEPAD_BUTTON_LABEL_Y = 4;
inline constexpr int GAMEPAD_BUTTON_LABEL_CROSS = 5;
inline constexpr int GAMEPAD_BUTTON_LABEL_CIRCLE = 6;
inline constexpr int GAMEPAD_BUTTON_LABEL_SQUARE = 7;
inline constexpr int GAMEPAD_BUTTON_LABEL_TRIANGLE = 8;

inline constexpr const char* PROP_JOYSTICK_CAP_RUMBLE_BOOLEAN = "SDL.joystick.cap.rumble";
inline constexpr const char* PROP_JOYSTICK_CAP_TRIGGER_RUMBLE_BOOLEAN = "SDL.joystick.cap.trigger_rumble";
inline constexpr const char* PROP_JOYSTICK_CAP_RGB_LED_BOOLEAN = "SDL.joystick.cap.rgb_led";

// Null when the id names no gamepad.
Gamepad* OpenGamepad(JoystickID id);
// A handle SDL2 already closed with its subsystem is only forgotten.
void CloseGamepad(Gamepad* gamepad);
// The pad's joystick, owned by the pad.
Joystick* GetGamepadJoystick(Gamepad* gamepad);

bool GetGamepadButton(Gamepad* gamepad, int button);
std::int16_t GetGamepadAxis(Gamepad* gamepad, int axis);
bool GamepadHasButton(Gamepad* gamepad, int button);
bool GamepadHasAxis(Gamepad* gamepad, int axis);
// The pad's capability flags; the set lives until the pad is closed. 0 on failure.
PropertiesID GetGamepadProperties(Gamepad* gamepad);

int GetNumGamepadTouchpads(Gamepad* gamepad);
int GetNumGamepadTouchpadFingers(Gamepad* gamepad, int touchpad);
bool GetGamepadTouchpadFinger(Gamepad* gamepad, int touchpad, int finger, bool* down, float* x, float* y,
    float* pressure);

bool GamepadHasSensor(Gamepad* gamepad, int type);
bool GamepadSensorEnabled(Gamepad* gamepad, int type);
bool SetGamepadSensorEnabled(Gamepad* gamepad, int type, bool enabled);
bool GetGamepadSensorData(Gamepad* gamepad, int type, float* data, int count);

const char* GetGamepadName(Gamepad* gamepad);
const char* GetGamepadPath(Gamepad* gamepad);
const char* GetGamepadSerial(Gamepad* gamepad);
std::uint16_t GetGamepadVendor(Gamepad* gamepad);
std::uint16_t GetGamepadProduct(Gamepad* gamepad);
std::uint16_t GetGamepadFirmwareVersion(Gamepad* gamepad);
// SDL2 knows no Steam Input handles: always 0.
std::uint64_t GetGamepadSteamHandle(Gamepad* gamepad);
// SDL3's gamepad type numbering.
int GetGamepadType(Gamepad* gamepad);
// SDL2 only tells a pad on its cable (wired); everything else is unknown.
int GetGamepadConnectionState(Gamepad* gamepad);

bool RumbleGamepad(Gamepad* gamepad, std::uint16_t low, std::uint16_t high, std::uint32_t durationMs);
bool RumbleGamepadTriggers(Gamepad* gamepad, std::uint16_t left, std::uint16_t right, std::uint32_t durationMs);
bool SetGamepadLED(Gamepad* gamepad, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
int GetGamepadPlayerIndex(Gamepad* gamepad);
bool SetGamepadPlayerIndex(Gamepad* gamepad, int player);
// SDL3's power state; SDL2 knows no percentage, so `percent` is left alone.
int GetGamepadPowerInfo(Gamepad* gamepad, int* percent);
// SDL2 has no labels: they follow the pad's type as SDL3 gives them.
int GetGamepadButtonLabel(Gamepad* gamepad, int button);
int GetGamepadButtonLabelForType(int sdl3Type, int button);

}  // namespace VRA::Platform::Sdl
