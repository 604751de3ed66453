#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// Joysticks and the gamepad list, as SDL3 offers them: instance ids start at 1.
namespace VRA::Platform::Sdl {

struct GUID {
    std::uint8_t data[16];
};

// SDL3's joystick types; SDL2 numbers them alike.
inline constexpr int JOYSTICK_TYPE_UNKNOWN = 0;
inline constexpr int JOYSTICK_TYPE_GAMEPAD = 1;

// Hat bits; SDL2 and SDL3 agree.
inline constexpr std::uint8_t HAT_CENTERED = 0x00;
inline constexpr std::uint8_t HAT_UP = 0x01;
inline constexpr std::uint8_t HAT_RIGHT = 0x02;
inline constexpr std::uint8_t HAT_DOWN = 0x04;
inline constexpr std::uint8_t HAT_LEFT = 0x08;

// SDL3's power states.
inline constexpr int POWERSTATE_ERROR = -1;
inline constexpr int POWERSTATE_UNKNOWN = 0;

// Empty while the joystick subsystem is not running.
std::vector<JoystickID> GetJoysticks();
const char* GetJoystickNameForID(JoystickID id);
std::vector<JoystickID> GetGamepads();
const char* GetGamepadNameForID(JoystickID id);

Joystick* OpenJoystick(JoystickID id);
void CloseJoystick(Joystick* joystick);
JoystickID GetJoystickID(Joystick* joystick);
const char* GetJoystickName(Joystick* joystick);
int GetJoystickType(Joystick* joystick);
int GetNumJoystickAxes(Joystick* joystick);
int GetNumJoystickButtons(Joystick* joystick);
int GetNumJoystickHats(Joystick* joystick);
int GetNumJoystickBalls(Joystick* joystick);
GUID GetJoystickGUID(Joystick* joystick);
// Writes 32 hexadecimal digits and a terminator when the buffer holds 33 bytes.
void GUIDToString(GUID guid, char* text, int size);
std::int16_t GetJoystickAxis(Joystick* joystick, int axis);
bool GetJoystickButton(Joystick* joystick, int button);
std::uint8_t GetJoystickHat(Joystick* joystick, int hat);
bool GetJoystickBall(Joystick* joystick, int ball, int* dx, int* dy);
// SDL3's power state; SDL2 knows no percentage, so `percent` is left alone.
int GetJoystickPowerInfo(Joystick* joystick, int* percent);
void UpdateJoysticks();

// Virtual joysticks, for tests and input injection.
// Callbacks answer true for success; each gets `userdata`, which must outlive the joystick.
struct VirtualJoystickDesc {
    int type = JOYSTICK_TYPE_UNKNOWN;
    int naxes = 0;
    int nbuttons = 0;
    int nhats = 0;
    std::string name;
    void* userdata = nullptr;
    bool (*Rumble)(void* userdata, std::uint16_t low, std::uint16_t high) = nullptr;
    bool (*RumbleTriggers)(void* userdata, std::uint16_t left, std::uint16_t right) = nullptr;
    bool (*SetLED)(void* userdata, std::uint8_t red, std::uint8_t green, std::uint8_t blue) = nullptr;
    void (*SetPlayerIndex)(void* userdata, int player) = nullptr;
};

// The new joystick's instance id; 0 on failure.
JoystickID AttachVirtualJoystick(const VirtualJoystickDesc& description);
bool DetachVirtualJoystick(JoystickID id);
bool SetJoystickVirtualAxis(Joystick* joystick, int axis, std::int16_t value);
bool SetJoystickVirtualButton(Joystick* joystick, int button, bool down);
bool SetJoystickVirtualHat(Joystick* joystick, int hat, std::uint8_t value);

}  // namespace VRA::Platform::Sdl
