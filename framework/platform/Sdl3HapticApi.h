#pragma once

#include "framework/platform/sdl3compat/SdlHaptic.h"

#include <vector>

namespace VRA::Platform::Sdl3 {

// The SDL calls behind the haptic services, in one place so that tests can
// stand in for devices SDL cannot simulate. System() forwards to SDL.
class Sdl3HapticApi {
public:
    virtual ~Sdl3HapticApi() = default;

    static Sdl3HapticApi& System();

    virtual std::vector<Sdl::HapticID> GetHaptics() = 0;
    virtual const char* GetHapticNameForID(Sdl::HapticID id) = 0;
    virtual Sdl::Haptic* OpenHaptic(Sdl::HapticID id) = 0;
    virtual void CloseHaptic(Sdl::Haptic* haptic) = 0;
    virtual Sdl::HapticID GetHapticID(Sdl::Haptic* haptic) = 0;
    virtual const char* GetHapticName(Sdl::Haptic* haptic) = 0;
    virtual std::vector<Sdl::JoystickID> GetJoysticks() = 0;
    virtual Sdl::Joystick* OpenJoystick(Sdl::JoystickID id) = 0;
    virtual void CloseJoystick(Sdl::Joystick* joystick) = 0;
    virtual Sdl::Haptic* OpenHapticFromJoystick(Sdl::Joystick* joystick) = 0;
    virtual bool IsJoystickHaptic(Sdl::Joystick* joystick) = 0;
    virtual Sdl::Haptic* OpenHapticFromMouse() = 0;
    virtual bool IsMouseHaptic() = 0;
    virtual std::uint32_t GetHapticFeatures(Sdl::Haptic* haptic) = 0;
    virtual int GetNumHapticAxes(Sdl::Haptic* haptic) = 0;
    virtual int GetMaxHapticEffects(Sdl::Haptic* haptic) = 0;
    virtual int GetMaxHapticEffectsPlaying(Sdl::Haptic* haptic) = 0;
    virtual bool HapticRumbleSupported(Sdl::Haptic* haptic) = 0;
    virtual bool InitHapticRumble(Sdl::Haptic* haptic) = 0;
    virtual bool PlayHapticRumble(Sdl::Haptic* haptic, float strength, std::uint32_t length) = 0;
    virtual bool StopHapticRumble(Sdl::Haptic* haptic) = 0;
    virtual bool HapticEffectSupported(Sdl::Haptic* haptic, const Sdl::HapticEffect& effect) = 0;
    virtual int CreateHapticEffect(Sdl::Haptic* haptic, const Sdl::HapticEffect& effect) = 0;
    virtual bool UpdateHapticEffect(Sdl::Haptic* haptic, int effect, const Sdl::HapticEffect& data) = 0;
    virtual bool RunHapticEffect(Sdl::Haptic* haptic, int effect, std::uint32_t iterations) = 0;
    virtual bool StopHapticEffect(Sdl::Haptic* haptic, int effect) = 0;
    virtual void DestroyHapticEffect(Sdl::Haptic* haptic, int effect) = 0;
    virtual bool GetHapticEffectStatus(Sdl::Haptic* haptic, int effect) = 0;
    virtual bool StopHapticEffects(Sdl::Haptic* haptic) = 0;
    virtual bool SetHapticGain(Sdl::Haptic* haptic, int gain) = 0;
    virtual bool SetHapticAutocenter(Sdl::Haptic* haptic, int autocenter) = 0;
    virtual bool PauseHaptic(Sdl::Haptic* haptic) = 0;
    virtual bool ResumeHaptic(Sdl::Haptic* haptic) = 0;
};

}  // namespace VRA::Platform::Sdl3
