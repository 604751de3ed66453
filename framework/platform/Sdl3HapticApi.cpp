#include "framework/platform/Sdl3HapticApi.h"

#include "framework/platform/sdl3compat/SdlJoystick.h"

namespace VRA::Platform::Sdl3 {

namespace {

class SystemHapticApi final : public Sdl3HapticApi {
public:
    std::vector<Sdl::HapticID> GetHaptics() override { return Sdl::GetHaptics(); }
    const char* GetHapticNameForID(Sdl::HapticID id) override { return Sdl::GetHapticNameForID(id); }
    Sdl::Haptic* OpenHaptic(Sdl::HapticID id) override { return Sdl::OpenHaptic(id); }
    void CloseHaptic(Sdl::Haptic* haptic) override { Sdl::CloseHaptic(haptic); }
    Sdl::HapticID GetHapticID(Sdl::Haptic* haptic) override { return Sdl::GetHapticID(haptic); }
    const char* GetHapticName(Sdl::Haptic* haptic) override { return Sdl::GetHapticName(haptic); }
    std::vector<Sdl::JoystickID> GetJoysticks() override { return Sdl::GetJoysticks(); }
    Sdl::Joystick* OpenJoystick(Sdl::JoystickID id) override { return Sdl::OpenJoystick(id); }
    void CloseJoystick(Sdl::Joystick* joystick) override { Sdl::CloseJoystick(joystick); }
    Sdl::Haptic* OpenHapticFromJoystick(Sdl::Joystick* joystick) override
    {
        return Sdl::OpenHapticFromJoystick(joystick);
    }
    bool IsJoystickHaptic(Sdl::Joystick* joystick) override { return Sdl::IsJoystickHaptic(joystick); }
    Sdl::Haptic* OpenHapticFromMouse() override { return Sdl::OpenHapticFromMouse(); }
    bool IsMouseHaptic() override { return Sdl::IsMouseHaptic(); }
    std::uint32_t GetHapticFeatures(Sdl::Haptic* haptic) override { return Sdl::GetHapticFeatures(haptic); }
    int GetNumHapticAxes(Sdl::Haptic* haptic) override { return Sdl::GetNumHapticAxes(haptic); }
    int GetMaxHapticEffects(Sdl::Haptic* haptic) override { return Sdl::GetMaxHapticEffects(haptic); }
    int GetMaxHapticEffectsPlaying(Sdl::Haptic* haptic) override { return Sdl::GetMaxHapticEffectsPlaying(haptic); }
    bool HapticRumbleSupported(Sdl::Haptic* haptic) override { return Sdl::HapticRumbleSupported(haptic); }
    bool InitHapticRumble(Sdl::Haptic* haptic) override { return Sdl::InitHapticRumble(haptic); }
    bool PlayHapticRumble(Sdl::Haptic* haptic, float strength, std::uint32_t length) override
    {
        return Sdl::PlayHapticRumble(haptic, strength, length);
    }
    bool StopHapticRumble(Sdl::Haptic* haptic) override { return Sdl::StopHapticRumble(haptic); }
    bool HapticEffectSupported(Sdl::Haptic* haptic, const Sdl::HapticEffect& effect) override
    {
        return Sdl::HapticEffectSupported(haptic, &effect);
    }
    int CreateHapticEffect(Sdl::Haptic* haptic, const Sdl::HapticEffect& effect) override
    {
        return Sdl::CreateHapticEffect(haptic, &effect);
    }
    bool UpdateHapticEffect(Sdl::Haptic* haptic, int effect, const Sdl::HapticEffect& data) override
    {
        return Sdl::UpdateHapticEffect(haptic, effect, &data);
    }
    bool RunHapticEffect(Sdl::Haptic* haptic, int effect, std::uint32_t iterations) override
    {
        return Sdl::RunHapticEffect(haptic, effect, iterations);
    }
    bool StopHapticEffect(Sdl::Haptic* haptic, int effect) override { return Sdl::StopHapticEffect(haptic, effect); }
    void DestroyHapticEffect(Sdl::Haptic* haptic, int effect) override { Sdl::DestroyHapticEffect(haptic, effect); }
    bool GetHapticEffectStatus(Sdl::Haptic* haptic, int effect) override
    {
        return Sdl::GetHapticEffectStatus(haptic, effect);
    }
    bool StopHapticEffects(Sdl::Haptic* haptic) override { return Sdl::StopHapticEffects(haptic); }
    bool SetHapticGain(Sdl::Haptic* haptic, int gain) override { return Sdl::SetHapticGain(haptic, gain); }
    bool SetHapticAutocenter(Sdl::Haptic* haptic, int autocenter) override
    {
        return Sdl::SetHapticAutocenter(haptic, autocenter);
    }
    bool PauseHaptic(Sdl::Haptic* haptic) override { return Sdl::PauseHaptic(haptic); }
    bool ResumeHaptic(Sdl::Haptic* haptic) override { return Sdl::ResumeHaptic(haptic); }
};

}  // namespace

Sdl3HapticApi& Sdl3HapticApi::System()
{
    static SystemHapticApi api;
    return api;
}

}  // namespace VRA::Platform::Sdl3
