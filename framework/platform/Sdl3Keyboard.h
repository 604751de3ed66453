#pragma once

#include "framework/platform/IPlatformKeyboard.h"

namespace VRA::Platform::Sdl3 {

class Sdl3Keyboard final : public IPlatformKeyboard {
public:
    void Update() override;
    const KeyboardSnapshot& GetSnapshot() const override;
    bool HasKeyboard() const override;
    std::uint16_t GetKeyFromScancode(Scancode scancode) const override;
    std::string GetScancodeName(Scancode scancode) const override;
    Scancode GetScancodeFromName(const std::string& name) const override;
    std::string GetKeyName(Scancode scancode) const override;
    std::uint16_t GetKeyFromName(const std::string& name) const override;

    // The system Back key was pressed: the next snapshot holds Escape for one frame.
    void ObserveSystemBack();

private:
    KeyboardSnapshot snapshot_;
    bool backPending_ = false;
};

}  // namespace VRA::Platform::Sdl3
