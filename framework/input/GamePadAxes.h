#pragma once

#include <cmath>

namespace VRA::Internal::Input {

// A classic controller's integer ranges and its dead zones, in those units.
inline constexpr float StickRange = 32767.0f;
inline constexpr float TriggerRange = 255.0f;
inline constexpr float LeftStickDeadZone = 7849.0f;
inline constexpr float RightStickDeadZone = 8689.0f;
inline constexpr float TriggerDeadZone = 30.0f;

// Truncated toward zero but kept as a float, so NaN survives without UB.
inline float ToStickUnits(float value)
{
    return std::trunc(value * StickRange);
}

inline float ToTriggerUnits(float value)
{
    return std::trunc(value * TriggerRange);
}

// Limits to -1 ... 1; NaN passes through.
inline float ClampUnit(float value)
{
    if (value < -1.0f) {
        return -1.0f;
    }
    return value > 1.0f ? 1.0f : value;
}

}  // namespace VRA::Internal::Input
