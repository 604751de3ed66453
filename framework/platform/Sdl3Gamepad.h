#pragma once

#include "framework/platform/IPlatformGamepad.h"
#include "framework/platform/sdl3compat/SdlGamepad.h"

#include <array>

namespace VRA::Platform::Sdl3 {

// Polls SDL's gamepad list every Update: a pad keeps its slot while connected,
// a new pad takes the lowest free slot, a fifth pad waits for one.
class Sdl3Gamepad final : public IPlatformGamepad {
public:
    static constexpr std::int32_t SlotCount = 4;

    Sdl3Gamepad() = default;
    Sdl3Gamepad(const Sdl3Gamepad&) = delete;
    Sdl3Gamepad& operator=(const Sdl3Gamepad&) = delete;
    ~Sdl3Gamepad() override;

    void Update() override;
    std::int32_t GetCount() const override;
    const GamepadSnapshot& GetSnapshot(std::int32_t index) const override;
    std::string GetName(std::int32_t index) const override;
    const GamepadCapabilities& GetCapabilities(std::int32_t index) const override;
    const GamepadInfo& GetInfo(std::int32_t index) const override;
    bool SetRumble(std::int32_t index, float lowFrequency, float highFrequency, std::uint32_t durationMs) override;
    bool SetTriggerRumble(std::int32_t index, float left, float right, std::uint32_t durationMs) override;
    bool SetLightBar(std::int32_t index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    bool TryGetSensor(std::int32_t index, GamepadSensor sensor, GamepadSensorReading& out) override;
    std::int32_t GetPlayerIndex(std::int32_t index) const override;
    bool SetPlayerIndex(std::int32_t index, std::int32_t player) override;
    GamepadPowerInfo GetPowerInfo(std::int32_t index) const override;
    GamepadButtonLabel GetButtonLabel(std::int32_t index, GamepadButton button) const override;
    std::int32_t GetTouchpadCount(std::int32_t index) const override;
    std::int32_t GetTouchpadFingerCount(std::int32_t index, std::int32_t touchpad) const override;
    bool TryGetTouchpadFinger(std::int32_t index, std::int32_t touchpad, std::int32_t finger,
        GamepadTouchpadFinger& out) const override;

    void CloseSlot(std::int32_t slot);
    void CloseAll();
    Sdl::Gamepad* GetHandle(std::int32_t index) const;
    // Slot 0 shows the system Back press for one frame.
    void ObserveSystemBack();

    // The SDL button a GamepadButton bit reads; -1 for anything but one known bit.
    static int ToSdlButton(GamepadButton button);
    // SDL's strength scale: NaN is 0, the rest clamped to 0..1 and scaled to 65535.
    static std::uint16_t ToRumbleStrength(float strength);
    // Raw stick and trigger values to the snapshot's ranges (Y not yet negated).
    static float ToStickValue(std::int16_t raw);
    static float ToTriggerValue(std::int16_t raw);

private:
    // The slot's pad, or null for a slot outside 0..3 or without a pad.
    Sdl::Gamepad* PadAt(std::int32_t index) const;
    void FillNewSlot(std::int32_t slot);
    void ReadState(std::int32_t slot);
    void ApplyBackPress();

    std::array<Sdl::Gamepad*, SlotCount> handles_{};
    std::array<std::uint64_t, SlotCount> ids_{};
    std::array<GamepadSnapshot, SlotCount> snapshots_{};
    std::array<GamepadCapabilities, SlotCount> capabilities_{};
    std::array<GamepadInfo, SlotCount> infos_{};
    bool backPending_ = false;
    bool virtualBackActive_ = false;
};

}  // namespace VRA::Platform::Sdl3
