#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Platform {

struct HapticCapabilities {
    std::string Name;
    // SDL's haptic feature bits.
    std::uint32_t Features = 0;
    // Negative when SDL fails.
    std::int32_t Axes = 0;
    std::int32_t MaxEffects = 0;
    std::int32_t MaxEffectsPlaying = 0;
    bool SupportsRumble = false;
};

// Any other value is treated as Constant.
enum class HapticEffectKind : std::int32_t {
    Constant = 0,
    Sine = 1,
    Square = 2,
    Triangle = 3,
    SawtoothUp = 4,
    SawtoothDown = 5,
    Ramp = 6,
    Spring = 7,
    Damper = 8,
    Inertia = 9,
    Friction = 10,
    LeftRight = 11,
    Custom = 12,
};

// One effect of any kind; the fields the kind does not use are ignored.
struct HapticEffect {
    HapticEffectKind Kind = HapticEffectKind::Constant;
    // 0 polar, 1 cartesian, 2 spherical, 3 steering axis; other values are sent as 0.
    std::uint32_t DirectionType = 0;
    std::array<std::int32_t, 3> Direction{};
    std::uint32_t Length = 0;
    std::uint16_t Delay = 0;
    std::uint16_t Button = 0;
    std::uint16_t Interval = 0;
    std::int16_t Level = 0;
    std::uint16_t Period = 0;
    std::int16_t Magnitude = 0;
    std::int16_t Offset = 0;
    std::uint16_t Phase = 0;
    std::int16_t RampStart = 0;
    std::int16_t RampEnd = 0;
    std::array<std::uint16_t, 3> RightSaturation{};
    std::array<std::uint16_t, 3> LeftSaturation{};
    std::array<std::int16_t, 3> RightCoefficient{};
    std::array<std::int16_t, 3> LeftCoefficient{};
    std::array<std::uint16_t, 3> Deadband{};
    std::array<std::int16_t, 3> Center{};
    std::uint16_t LargeMagnitude = 0;
    std::uint16_t SmallMagnitude = 0;
    std::uint8_t Channels = 0;
    std::uint16_t CustomPeriod = 0;
    // Channels interleaved.
    std::vector<std::uint16_t> CustomSamples;
    std::uint16_t AttackLength = 0;
    std::uint16_t AttackLevel = 0;
    std::uint16_t FadeLength = 0;
    std::uint16_t FadeLevel = 0;
};

// An open haptic device with the full effect interface; usable from any thread.
class IPlatformHapticDevice {
public:
    virtual ~IPlatformHapticDevice() = default;

    virtual HapticCapabilities GetCapabilities() const = 0;
    virtual bool IsEffectSupported(const HapticEffect& effect) const = 0;
    virtual bool InitializeRumble() = 0;
    virtual bool PlayRumble(float strength, std::uint32_t milliseconds) = 0;
    virtual bool StopRumble() = 0;
    // Negative on failure.
    virtual std::int32_t CreateEffect(const HapticEffect& effect) = 0;
    virtual bool UpdateEffect(std::int32_t effectId, const HapticEffect& effect) = 0;
    virtual bool RunEffect(std::int32_t effectId, std::uint32_t iterations) = 0;
    virtual bool StopEffect(std::int32_t effectId) = 0;
    virtual void DestroyEffect(std::int32_t effectId) = 0;
    virtual bool GetEffectStatus(std::int32_t effectId) const = 0;
    virtual bool StopAllEffects() = 0;
    virtual bool SetGain(std::int32_t gain) = 0;
    virtual bool SetAutocenter(std::int32_t autocenter) = 0;
    virtual bool Pause() = 0;
    virtual bool Resume() = 0;
};

}  // namespace VRA::Platform
