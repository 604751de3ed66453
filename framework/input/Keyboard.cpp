#include "framework/input/Keyboard.h"

#include "framework/input/SdlInputBridge.h"
#include "framework/input/SystemInputOwnership.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformKeyboard.h"

#include <unordered_set>

namespace Microsoft::Xna::Framework::Input {

namespace {

std::unordered_set<Keys> pressedKeys()
{
    std::unordered_set<Keys> keys;
    const auto* keyboard = VRA::Platform::GetCurrentPlatform()->GetKeyboard();
    if (keyboard == nullptr) {
        return keys;
    }
    for (const std::uint16_t code : keyboard->GetSnapshot().keys) {
        if (code != 0) {
            keys.insert(static_cast<Keys>(code));
        }
    }
    return keys;
}

}  // namespace

VRA::Input::CallbackList<Keys> Keyboard::KeyDownEXT;

KeyboardState Keyboard::GetState()
{
    std::unordered_set<Keys> keys = pressedKeys();
    VRA::Internal::Input::filterGameKeys(keys);
    return KeyboardState(keys);
}

KeyboardState Keyboard::GetState(PlayerIndex)
{
    return GetState();
}

std::uint8_t Keyboard::GetModStateEXT()
{
    const auto* keyboard = VRA::Platform::GetCurrentPlatform()->GetKeyboard();
    if (keyboard == nullptr) {
        return 0;
    }
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(keyboard->GetSnapshot().modifiers) & 0xFF);
}

Keys Keyboard::GetKeyFromScancodeEXT(Keys key)
{
    return VRA::Internal::Input::SdlInputBridge::GetKeyFromScancode(key);
}

std::string Keyboard::GetScancodeNameEXT(Keys key)
{
    return VRA::Internal::Input::SdlInputBridge::GetScancodeName(key);
}

Keys Keyboard::GetScancodeFromNameEXT(const std::string& name)
{
    return VRA::Internal::Input::SdlInputBridge::GetScancodeFromName(name);
}

std::string Keyboard::GetKeyNameEXT(Keys key)
{
    return VRA::Internal::Input::SdlInputBridge::GetKeyName(key);
}

Keys Keyboard::GetKeyFromNameEXT(const std::string& name)
{
    return VRA::Internal::Input::SdlInputBridge::GetKeyFromName(name);
}

}  // namespace Microsoft::Xna::Framework::Input

namespace VRA::Internal::Input {

Microsoft::Xna::Framework::Input::KeyboardState systemKeyboardState()
{
    return Microsoft::Xna::Framework::Input::KeyboardState(
        Microsoft::Xna::Framework::Input::pressedKeys());
}

}  // namespace VRA::Internal::Input
