#pragma once

#include "framework/platform/IPlatformHaptics.h"
#include "framework/platform/Sdl3HapticApi.h"

#include <map>
#include <mutex>

namespace VRA::Platform::Sdl3 {

// Haptic devices by id with a cache of open handles; a device that leaves
// SDL's list is closed and forgotten by the next call that lists devices.
// Each device has at most one left/right effect at a time.
class Sdl3Haptics final : public IPlatformHaptics {
public:
    explicit Sdl3Haptics(Sdl3HapticApi& api = Sdl3HapticApi::System());
    Sdl3Haptics(const Sdl3Haptics&) = delete;
    Sdl3Haptics& operator=(const Sdl3Haptics&) = delete;
    ~Sdl3Haptics() override;

    std::vector<HapticInfo> GetHaptics() const override;
    std::optional<HapticInfo> GetDefaultVibrationDevice() const override;
    bool IsConnected(std::uint64_t id) const override;
    bool SupportsRumble(std::uint64_t id) const override;
    bool InitializeRumble(std::uint64_t id) override;
    bool PlayRumble(std::uint64_t id, float strength, std::uint32_t milliseconds) override;
    bool PlayLeftRight(std::uint64_t id, float left, float right, std::uint32_t milliseconds) override;
    bool StopRumble(std::uint64_t id) override;
    bool StopAll(std::uint64_t id) override;
    std::unique_ptr<IPlatformHapticDevice> Open(std::uint64_t id) override;
    std::unique_ptr<IPlatformHapticDevice> OpenFromJoystick(std::uint64_t id) override;
    std::unique_ptr<IPlatformHapticDevice> OpenFromMouse() override;
    bool IsJoystickHaptic(std::uint64_t id) const override;
    bool IsMouseHaptic() const override;

    // Closes every cached device; devices handed out stay open.
    void Deactivate();
    void CloseAll();

    // A motor strength in SDL's 16-bit scale, clamped first.
    static std::uint16_t ToMagnitude(float strength);

private:
    std::vector<Sdl::HapticID> EnumerateIds() const;
    void RetireMissing(const std::vector<Sdl::HapticID>& ids) const;
    Sdl::Haptic* Acquire(std::uint64_t id);
    Sdl::Haptic* CachedHandle(std::uint64_t id) const;
    bool ProbeRumble(std::uint64_t id) const;
    void DestroyLeftRight(std::uint64_t id);
    bool BelongsToJoystick(Sdl::HapticID id) const;

    Sdl3HapticApi& api_;
    mutable std::recursive_mutex lock_;
    // Retired on enumeration, which read-only queries do as well.
    mutable std::map<std::uint64_t, Sdl::Haptic*> openDevices_;
    mutable std::map<std::uint64_t, bool> rumbleInitialized_;
    mutable std::map<std::uint64_t, int> leftRightEffects_;
};

}  // namespace VRA::Platform::Sdl3
