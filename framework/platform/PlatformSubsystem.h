#pragma once

#include <cstdint>
#include <string>

namespace VRA::Platform {

enum class PlatformSubsystem : std::int32_t {
    Video = 0,
    Audio = 1,
    Gamepad = 2,
    Haptic = 3,
    Sensor = 4,
};

// Values outside the enumeration give "Video".
const std::string& ToString(PlatformSubsystem subsystem);

}  // namespace VRA::Platform
