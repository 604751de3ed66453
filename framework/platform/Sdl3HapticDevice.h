#pragma once

#include "framework/platform/IPlatformHapticDevice.h"
#include "framework/platform/Sdl3HapticApi.h"

#include <mutex>

namespace VRA::Platform::Sdl3 {

// An open SDL haptic, with the joystick it was opened from when there is one.
class Sdl3HapticDevice final : public IPlatformHapticDevice {
public:
    Sdl3HapticDevice(Sdl3HapticApi& api, Sdl::Haptic* haptic, Sdl::Joystick* joystick);
    Sdl3HapticDevice(const Sdl3HapticDevice&) = delete;
    Sdl3HapticDevice& operator=(const Sdl3HapticDevice&) = delete;
    ~Sdl3HapticDevice() override;

    HapticCapabilities GetCapabilities() const override;
    bool IsEffectSupported(const HapticEffect& effect) const override;
    bool InitializeRumble() override;
    bool PlayRumble(float strength, std::uint32_t milliseconds) override;
    bool StopRumble() override;
    std::int32_t CreateEffect(const HapticEffect& effect) override;
    bool UpdateEffect(std::int32_t effectId, const HapticEffect& effect) override;
    bool RunEffect(std::int32_t effectId, std::uint32_t iterations) override;
    bool StopEffect(std::int32_t effectId) override;
    void DestroyEffect(std::int32_t effectId) override;
    bool GetEffectStatus(std::int32_t effectId) const override;
    bool StopAllEffects() override;
    bool SetGain(std::int32_t gain) override;
    bool SetAutocenter(std::int32_t autocenter) override;
    bool Pause() override;
    bool Resume() override;

    // SDL's description of an effect; custom samples are copied into
    // `samples`, which must outlive the SDL call that uses the description.
    static Sdl::HapticEffect ToSdlEffect(const HapticEffect& effect, std::vector<std::uint16_t>& samples);
    static std::uint32_t ToSdlEffectType(HapticEffectKind kind);
    // NaN and values below 0 are 0, values above 1 are 1.
    static float ClampStrength(float strength);

private:
    Sdl3HapticApi& api_;
    Sdl::Haptic* const haptic_;
    Sdl::Joystick* const joystick_;
    mutable std::mutex mutex_;
};

}  // namespace VRA::Platform::Sdl3
