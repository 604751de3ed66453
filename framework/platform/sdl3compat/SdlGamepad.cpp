#include "framework/platform/sdl3compat/SdlGamepad.h"

#include "framework/platform/sdl3compat/HandleRegistry.h"
#include "framework/platform/sdl3compat/Sdl2Numbering.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlJoystick.h"
#include "framework/platform/sdl3compat/SdlProperties.h"

#include <SDL.h>

#include <map>
#include <mutex>

namespace VRA::Platform::Sdl {

namespace {

SDL_GameController* sdl2(Gamepad* gamepad)
{
    return reinterpret_cast<SDL_GameController*>(gamepad);
}

// SDL2 numbers buttons 0 to 20 as SDL3 does; it has no misc 2 to 6.
constexpr int kSdl2ButtonCount = 21;

bool knownButton(int button)
{
    return button >= 0 && button < kSdl2ButtonCount;
}

bool knownAxis(int axis)
{
    return axis >= 0 && axis < GAMEPAD_AXIS_COUNT;
}

SDL_SensorType sdl2Sensor(int type)
{
    // The numbers agree; anything else is SDL2's invalid sensor.
    return type >= 0 && type <= 6 ? static_cast<SDL_SensorType>(type) : SDL_SENSOR_INVALID;
}

// The property set each open pad hands out, made on first request.
struct PadProperties {
    std::mutex mutex;
    std::map<const Gamepad*, PropertiesID> sets;
};

PadProperties& padProperties()
{
    static PadProperties* const instance = new PadProperties();
    return *instance;
}

void dropProperties(const Gamepad* gamepad)
{
    PadProperties& all = padProperties();
    PropertiesID properties = 0;
    {
        const std::lock_guard lock(all.mutex);
        const auto found = all.sets.find(gamepad);
        if (found == all.sets.end()) {
            return;
        }
        properties = found->second;
        all.sets.erase(found);
    }
    DestroyProperties(properties);
}

bool alive(Gamepad* gamepad)
{
    return gamepad != nullptr && Detail::GamepadRegistry().Contains(gamepad);
}

}  // namespace

Gamepad* OpenGamepad(JoystickID id)
{
    const SDL_JoystickID sdl2Id = Numbering::InstanceIdToSdl2(id);
    const int count = sdl2Id >= 0 && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 ? SDL_NumJoysticks() : 0;
    for (int index = 0; index < count; ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) != sdl2Id) {
            continue;
        }
        if (SDL_IsGameController(index) != SDL_TRUE) {
            break;
        }
        SDL_GameController* opened = SDL_GameControllerOpen(index);
        if (opened != nullptr) {
            Detail::GamepadRegistry().Add(opened);
        }
        return reinterpret_cast<Gamepad*>(opened);
    }
    SetError("Invalid gamepad");
    return nullptr;
}

void CloseGamepad(Gamepad* gamepad)
{
    if (gamepad == nullptr || !Detail::GamepadRegistry().Remove(gamepad)) {
        return;
    }
    if (!Detail::GamepadRegistry().Contains(gamepad)) {
        dropProperties(gamepad);
    }
    SDL_GameControllerClose(sdl2(gamepad));
}

Joystick* GetGamepadJoystick(Gamepad* gamepad)
{
    if (!alive(gamepad)) {
        return nullptr;
    }
    return reinterpret_cast<Joystick*>(SDL_GameControllerGetJoystick(sdl2(gamepad)));
}

bool GetGamepadButton(Gamepad* gamepad, int button)
{
    return alive(gamepad) && knownButton(button)
        && SDL_GameControllerGetButton(sdl2(gamepad), static_cast<SDL_GameControllerButton>(button)) != 0;
}

std::int16_t GetGamepadAxis(Gamepad* gamepad, int axis)
{
    if (!alive(gamepad) || !knownAxis(axis)) {
        return 0;
    }
    return SDL_GameControllerGetAxis(sdl2(gamepad), static_cast<SDL_GameControllerAxis>(axis));
}

bool GamepadHasButton(Gamepad* gamepad, int button)
{
    return alive(gamepad) && knownButton(button)
        && SDL_GameControllerHasButton(sdl2(gamepad), static_cast<SDL_GameControllerButton>(button)) == SDL_TRUE;
}

bool GamepadHasAxis(Gamepad* gamepad, int axis)
{
    return alive(gamepad) && knownAxis(axis)
        && SDL_GameControllerHasAxis(sdl2(gamepad), static_cast<SDL_GameControllerAxis>(axis)) == SDL_TRUE;
}

PropertiesID GetGamepadProperties(Gamepad* gamepad)
{
    if (!alive(gamepad)) {
        SetError("Invalid gamepad");
        return 0;
    }
    PadProperties& all = padProperties();
    PropertiesID properties = 0;
    {
        const std::lock_guard lock(all.mutex);
        PropertiesID& entry = all.sets[gamepad];
        if (entry == 0) {
            entry = CreateProperties();
        }
        properties = entry;
    }
    if (properties == 0) {
        return 0;
    }
    SDL_GameController* pad = sdl2(gamepad);
    SetBooleanProperty(properties, PROP_JOYSTICK_CAP_RUMBLE_BOOLEAN, SDL_GameControllerHasRumble(pad) == SDL_TRUE);
    SetBooleanProperty(properties, PROP_JOYSTICK_CAP_TRIGGER_RUMBLE_BOOLEAN,
        SDL_GameControllerHasRumbleTriggers(pad) == SDL_TRUE);
    SetBooleanProperty(properties, PROP_JOYSTICK_CAP_RGB_LED_BOOLEAN, SDL_GameControllerHasLED(pad) == SDL_TRUE);
    return properties;
}

int GetNumGamepadTouchpads(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetNumTouchpads(sdl2(gamepad)) : 0;
}

int GetNumGamepadTouchpadFingers(Gamepad* gamepad, int touchpad)
{
    return alive(gamepad) ? SDL_GameControllerGetNumTouchpadFingers(sdl2(gamepad), touchpad) : 0;
}

bool GetGamepadTouchpadFinger(Gamepad* gamepad, int touchpad, int finger, bool* down, float* x, float* y,
    float* pressure)
{
    if (!alive(gamepad)) {
        return SetError("Invalid gamepad");
    }
    Uint8 state = 0;
    float fingerX = 0.0f;
    float fingerY = 0.0f;
    float fingerPressure = 0.0f;
    if (SDL_GameControllerGetTouchpadFinger(sdl2(gamepad), touchpad, finger, &state, &fingerX, &fingerY,
            &fingerPressure) != 0) {
        return false;
    }
    if (down != nullptr) {
        *down = state != 0;
    }
    if (x != nullptr) {
        *x = fingerX;
    }
    if (y != nullptr) {
        *y = fingerY;
    }
    if (pressure != nullptr) {
        *pressure = fingerPressure;
    }
    return true;
}

bool GamepadHasSensor(Gamepad* gamepad, int type)
{
    return alive(gamepad) && SDL_GameControllerHasSensor(sdl2(gamepad), sdl2Sensor(type)) == SDL_TRUE;
}

bool GamepadSensorEnabled(Gamepad* gamepad, int type)
{
    return alive(gamepad) && SDL_GameControllerIsSensorEnabled(sdl2(gamepad), sdl2Sensor(type)) == SDL_TRUE;
}

bool SetGamepadSensorEnabled(Gamepad* gamepad, int type, bool enabled)
{
    return alive(gamepad)
        && SDL_GameControllerSetSensorEnabled(sdl2(gamepad), sdl2Sensor(type), enabled ? SDL_TRUE : SDL_FALSE) == 0;
}

bool GetGamepadSensorData(Gamepad* gamepad, int type, float* data, int count)
{
    return alive(gamepad) && SDL_GameControllerGetSensorData(sdl2(gamepad), sdl2Sensor(type), data, count) == 0;
}

const char* GetGamepadName(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerName(sdl2(gamepad)) : nullptr;
}

const char* GetGamepadPath(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerPath(sdl2(gamepad)) : nullptr;
}

const char* GetGamepadSerial(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetSerial(sdl2(gamepad)) : nullptr;
}

std::uint16_t GetGamepadVendor(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetVendor(sdl2(gamepad)) : 0;
}

std::uint16_t GetGamepadProduct(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetProduct(sdl2(gamepad)) : 0;
}

std::uint16_t GetGamepadFirmwareVersion(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetFirmwareVersion(sdl2(gamepad)) : 0;
}

std::uint64_t GetGamepadSteamHandle(Gamepad*)
{
    return 0;
}

int GetGamepadType(Gamepad* gamepad)
{
    if (!alive(gamepad)) {
        return 0;
    }
    return Numbering::GamepadTypeFromSdl2(static_cast<std::int32_t>(SDL_GameControllerGetType(sdl2(gamepad))));
}

int GetGamepadConnectionState(Gamepad* gamepad)
{
    if (!alive(gamepad)) {
        return -1;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(sdl2(gamepad));
    return SDL_JoystickCurrentPowerLevel(joystick) == SDL_JOYSTICK_POWER_WIRED ? JOYSTICK_CONNECTION_WIRED
                                                                               : JOYSTICK_CONNECTION_UNKNOWN;
}

bool RumbleGamepad(Gamepad* gamepad, std::uint16_t low, std::uint16_t high, std::uint32_t durationMs)
{
    return alive(gamepad) && SDL_GameControllerRumble(sdl2(gamepad), low, high, durationMs) == 0;
}

bool RumbleGamepadTriggers(Gamepad* gamepad, std::uint16_t left, std::uint16_t right, std::uint32_t durationMs)
{
    return alive(gamepad) && SDL_GameControllerRumbleTriggers(sdl2(gamepad), left, right, durationMs) == 0;
}

bool SetGamepadLED(Gamepad* gamepad, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return alive(gamepad) && SDL_GameControllerSetLED(sdl2(gamepad), red, green, blue) == 0;
}

int GetGamepadPlayerIndex(Gamepad* gamepad)
{
    return alive(gamepad) ? SDL_GameControllerGetPlayerIndex(sdl2(gamepad)) : -1;
}

bool SetGamepadPlayerIndex(Gamepad* gamepad, int player)
{
    if (!alive(gamepad)) {
        return SetError("Invalid gamepad");
    }
    SDL_GameControllerSetPlayerIndex(sdl2(gamepad), player);  // SDL2 reports nothing back
    return true;
}

int GetGamepadPowerInfo(Gamepad* gamepad, int* percent)
{
    return GetJoystickPowerInfo(GetGamepadJoystick(gamepad), percent);
}

int GetGamepadButtonLabel(Gamepad* gamepad, int button)
{
    if (!alive(gamepad)) {
        return GAMEPAD_BUTTON_LABEL_UNKNOWN;
    }
    return GetGamepadButtonLabelForType(GetGamepadType(gamepad), button);
}

int GetGamepadButtonLabelForType(int sdl3Type, int button)
{
    // Face buttons by position: south, east, west, north.
    static constexpr int abxy[4] = {GAMEPAD_BUTTON_LABEL_A, GAMEPAD_BUTTON_LABEL_B, GAMEPAD_BUTTON_LABEL_X,
        GAMEPAD_BUTTON_LABEL_Y};
    static constexpr int bayx[4] = {GAMEPAD_BUTTON_LABEL_B, GAMEPAD_BUTTON_LABEL_A, GAMEPAD_BUTTON_LABEL_Y,
        GAMEPAD_BUTTON_LABEL_X};
    static constexpr int sony[4] = {GAMEPAD_BUTTON_LABEL_CROSS, GAMEPAD_BUTTON_LABEL_CIRCLE,
        GAMEPAD_BUTTON_LABEL_SQUARE, GAMEPAD_BUTTON_LABEL_TRIANGLE};
    if (button < 0 || button > 3) {
        return GAMEPAD_BUTTON_LABEL_UNKNOWN;
    }
    switch (sdl3Type) {
    case 1:  // standard
    case 2:  // Xbox 360
    case 3:  // Xbox One
        return abxy[button];
    case 4:  // PS3
    case 5:  // PS4
    case 6:  // PS5
        return sony[button];
    case 7:   // Switch Pro
    case 10:  // Joy-Con pair
        return bayx[button];
    default:  // single Joy-Cons turn sideways; unknown pads
        return GAMEPAD_BUTTON_LABEL_UNKNOWN;
    }
}

}  // namespace VRA::Platform::Sdl
