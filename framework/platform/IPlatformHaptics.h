#pragma once

#include "framework/platform/IPlatformHapticDevice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VRA::Platform {

struct HapticInfo {
    std::uint64_t Id = 0;
    std::string Name;
    bool SupportsRumble = false;
};

// Haptic devices by id, with simple rumble. Nothing here throws: unknown or
// unplugged devices answer false, none or an empty list.
class IPlatformHaptics {
public:
    virtual ~IPlatformHaptics() = default;

    virtual std::vector<HapticInfo> GetHaptics() const = 0;
    // The lowest haptic that belongs to no joystick, e.g. a built-in motor.
    virtual std::optional<HapticInfo> GetDefaultVibrationDevice() const = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
    virtual bool SupportsRumble(std::uint64_t id) const = 0;
    virtual bool InitializeRumble(std::uint64_t id) = 0;
    virtual bool PlayRumble(std::uint64_t id, float strength, std::uint32_t milliseconds) = 0;
    // Low-frequency (left) and high-frequency (right) motors.
    virtual bool PlayLeftRight(std::uint64_t id, float left, float right, std::uint32_t milliseconds) = 0;
    virtual bool StopRumble(std::uint64_t id) = 0;
    virtual bool StopAll(std::uint64_t id) = 0;
    virtual std::unique_ptr<IPlatformHapticDevice> Open(std::uint64_t id) = 0;
    // `id` is a joystick id.
    virtual std::unique_ptr<IPlatformHapticDevice> OpenFromJoystick(std::uint64_t id) = 0;
    virtual std::unique_ptr<IPlatformHapticDevice> OpenFromMouse() = 0;
    virtual bool IsJoystickHaptic(std::uint64_t id) const = 0;
    virtual bool IsMouseHaptic() const = 0;
};

}  // namespace VRA::Platform
