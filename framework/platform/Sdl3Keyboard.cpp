#include "framework/platform/Sdl3Keyboard.h"

#include "framework/platform/HeldKeys.h"
#include "framework/platform/Sdl3KeyMapping.h"
#include "framework/platform/sdl3compat/SdlKeyboard.h"


namespace VRA::Platform::Sdl3 {

namespace {

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

Sdl::Keycode layoutKey(Scancode scancode, bool keyEvent)
{
    return Sdl::GetKeyFromScancode(static_cast<std::uint32_t>(scancode), 0, keyEvent);
}

}  // namespace

void Sdl3Keyboard::Update()
{
    snapshot_.modifiers = ToKeyModifiers(Sdl::GetModState());
    int count = 0;
    const bool* state = Sdl::GetKeyboardState(&count);
    snapshot_.keys = Detail::CollectHeldKeys(state, count, backPending_,
        [](std::uint32_t scancode) { return ToKeyCode(Sdl::GetKeyFromScancode(scancode, 0, false)); });
    backPending_ = false;
}

const KeyboardSnapshot& Sdl3Keyboard::GetSnapshot() const
{
    return snapshot_;
}

bool Sdl3Keyboard::HasKeyboard() const
{
    return Sdl::HasKeyboard();
}

std::uint16_t Sdl3Keyboard::GetKeyFromScancode(Scancode scancode) const
{
    return ToKeyCode(layoutKey(scancode, true));
}

std::string Sdl3Keyboard::GetScancodeName(Scancode scancode) const
{
    return textOrEmpty(Sdl::GetScancodeName(static_cast<std::uint32_t>(scancode)));
}

Scancode Sdl3Keyboard::GetScancodeFromName(const std::string& name) const
{
    const std::uint32_t scancode = Sdl::GetScancodeFromName(name.c_str());
    if (scancode > 0xFFFF || !IsKnownScancode(static_cast<std::uint16_t>(scancode))) {
        return Scancode::Unknown;
    }
    return static_cast<Scancode>(scancode);
}

std::string Sdl3Keyboard::GetKeyName(Scancode scancode) const
{
    return textOrEmpty(Sdl::GetKeyName(layoutKey(scancode, true)));
}

std::uint16_t Sdl3Keyboard::GetKeyFromName(const std::string& name) const
{
    return ToKeyCode(Sdl::GetKeyFromName(name.c_str()));
}

void Sdl3Keyboard::ObserveSystemBack()
{
    backPending_ = true;
}

}  // namespace VRA::Platform::Sdl3
