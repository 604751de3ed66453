#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VRA::Platform {

enum class JoystickHat : std::int32_t {
    Centered = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
    RightUp = 5,
    RightDown = 6,
    LeftUp = 7,
    LeftDown = 8,
};

// SDL's power state plus one; differs from the gamepad's PowerState numbering.
enum class JoystickPowerState : std::int32_t {
    Error = 0,
    Unknown = 1,
    OnBattery = 2,
    NoBattery = 3,
    Charging = 4,
    Charged = 5,
};

struct JoystickInfo {
    std::uint64_t id = 0;
    std::string name;
    // SDL's joystick type (1 gamepad ... 9 throttle), 0 when unknown.
    std::int32_t type = 0;
};

struct JoystickCapabilities {
    bool connected = false;
    std::int32_t axisCount = 0;
    std::int32_t buttonCount = 0;
    std::int32_t hatCount = 0;
    std::int32_t ballCount = 0;
    std::int32_t type = 0;
    std::string name;
    std::string guid;
    JoystickPowerState powerState = JoystickPowerState::Unknown;
    std::int32_t powerPercent = -1;
};

// Raw state: axes exactly as SDL reports them, trackball motion since the last poll.
struct JoystickSnapshot {
    std::vector<std::int16_t> axes;
    std::vector<bool> buttons;
    std::vector<JoystickHat> hats;
    std::vector<std::pair<std::int32_t, std::int32_t>> balls;
};

// Every joystick SDL knows, gamepads included, by instance id.
class IPlatformJoystick {
public:
    virtual ~IPlatformJoystick() = default;

    virtual void Update() = 0;
    virtual std::vector<JoystickInfo> GetJoysticks() const = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
    virtual JoystickCapabilities GetCapabilities(std::uint64_t id) const = 0;
    virtual JoystickSnapshot GetSnapshot(std::uint64_t id) const = 0;
};

}  // namespace VRA::Platform
