#include "framework/platform/PlatformSubsystem.h"

#include <array>

namespace VRA::Platform {

const std::string& ToString(PlatformSubsystem subsystem)
{
    static const std::array<std::string, 5> names = {"Video", "Audio", "Gamepad", "Haptic", "Sensor"};
    const auto index = static_cast<std::int32_t>(subsystem);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) {
        return names[0];
    }
    return names[static_cast<std::size_t>(index)];
}

}  // namespace VRA::Platform
