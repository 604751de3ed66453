#pragma once

#include "framework/platform/GamepadButton.h"
#include "framework/platform/IPlatformSystemInfo.h"

#include <cstdint>
#include <string>

namespace VRA::Platform {

// One pad's state. Sticks in -1..1 with Y up, triggers in 0..1; the packet
// number moves on whenever the content changes.
struct GamepadSnapshot {
    bool connected = false;
    std::uint32_t buttons = 0;
    float leftStickX = 0.0f;
    float leftStickY = 0.0f;
    float rightStickX = 0.0f;
    float rightStickY = 0.0f;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
    std::uint32_t packetNumber = 0;
};

// Same buttons and the same six values; a NaN always differs. Neither the
// connection nor the packet number is compared.
bool SameInputs(const GamepadSnapshot& a, const GamepadSnapshot& b);

// Bits of GamepadCapabilities::axes.
enum GamepadAxisBits : std::uint8_t {
    LeftStickXAxis = 0x1,
    LeftStickYAxis = 0x2,
    RightStickXAxis = 0x4,
    RightStickYAxis = 0x8,
    LeftTriggerAxis = 0x10,
    RightTriggerAxis = 0x20,
};

struct GamepadCapabilities {
    bool connected = false;
    std::uint32_t buttons = 0;
    std::uint8_t axes = 0;
    // SDL's joystick type (1 gamepad ... 8 arcade pad); 0 when unknown.
    std::int32_t joystickType = 0;
    bool hasRumble = false;
    bool hasTriggerRumble = false;
    bool hasLightBar = false;
    bool hasTouchpad = false;
    bool hasGyroscope = false;
    bool hasAccelerometer = false;
};

enum class GamepadConnectionState : std::int32_t {
    Unknown = 0,
    Wired = 1,
    Wireless = 2,
};

struct GamepadInfo {
    std::string name;
    std::string path;
    std::string serial;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t firmwareVersion = 0;
    std::uint64_t steamHandle = 0;
    GamepadConnectionState connectionState = GamepadConnectionState::Unknown;
    // SDL's gamepad type (2 Xbox 360, 3 Xbox One, 5 PS4, 6 PS5, ...); 0 when unknown.
    std::int32_t type = 0;
};

// Any value other than Gyroscope reads the accelerometer.
enum class GamepadSensor : std::int32_t {
    Gyroscope = 0,
    Accelerometer = 1,
};

struct GamepadSensorReading {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct GamepadTouchpadFinger {
    bool down = false;
    float x = 0.0f;
    float y = 0.0f;
    float pressure = 0.0f;
};

enum class GamepadButtonLabel : std::int32_t {
    Unknown = 0,
    A = 1,
    B = 2,
    X = 3,
    Y = 4,
    Cross = 5,
    Circle = 6,
    Square = 7,
    Triangle = 8,
};

struct GamepadPowerInfo {
    PowerState state = PowerState::Unknown;
    std::int32_t percent = -1;
};

// Four fixed pad slots (players one to four). Nothing here throws: a missing
// pad or a slot outside 0..3 gives a neutral answer.
class IPlatformGamepad {
public:
    virtual ~IPlatformGamepad() = default;

    virtual void Update() = 0;
    virtual std::int32_t GetCount() const = 0;
    virtual const GamepadSnapshot& GetSnapshot(std::int32_t index) const = 0;
    virtual std::string GetName(std::int32_t index) const = 0;
    virtual const GamepadCapabilities& GetCapabilities(std::int32_t index) const = 0;
    virtual const GamepadInfo& GetInfo(std::int32_t index) const = 0;
    virtual bool SetRumble(std::int32_t index, float lowFrequency, float highFrequency, std::uint32_t durationMs) = 0;
    virtual bool SetTriggerRumble(std::int32_t index, float left, float right, std::uint32_t durationMs) = 0;
    virtual bool SetLightBar(std::int32_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) = 0;
    virtual bool TryGetSensor(std::int32_t index, GamepadSensor sensor, GamepadSensorReading& out) = 0;
    virtual std::int32_t GetPlayerIndex(std::int32_t index) const = 0;
    virtual bool SetPlayerIndex(std::int32_t index, std::int32_t player) = 0;
    virtual GamepadPowerInfo GetPowerInfo(std::int32_t index) const = 0;
    virtual GamepadButtonLabel GetButtonLabel(std::int32_t index, GamepadButton button) const = 0;
    virtual std::int32_t GetTouchpadCount(std::int32_t index) const = 0;
    virtual std::int32_t GetTouchpadFingerCount(std::int32_t index, std::int32_t touchpad) const = 0;
    virtual bool TryGetTouchpadFinger(std::int32_t index, std::int32_t touchpad, std::int32_t finger,
        GamepadTouchpadFinger& out) const = 0;
};

}  // namespace VRA::Platform
