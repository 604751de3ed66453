#include "framework/input/SdlInputBridge.h"

#include "framework/input/InputBridgeState.h"
#include "framework/input/KeyScancodeMapping.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformKeyboard.h"

#include <cstdlib>
#include <optional>

namespace VRA::Internal::Input {

namespace {

using VRA::Platform::Scancode;

std::optional<bool> g_scancodeModeTestOverride;

bool scancodeModeFromEnvironment()
{
    static const bool requested = ScancodeModeRequested(std::getenv("VRA_KEYBOARD_USE_SCANCODES"));
    return requested;
}

VRA::Platform::IPlatformKeyboard* keyboardService()
{
    return VRA::Platform::GetCurrentPlatform()->GetKeyboard();
}

SdlInputBridge::Keys keyOrNone(Scancode scancode)
{
    return KeyForScancode(scancode).value_or(SdlInputBridge::Keys::None);
}

template <typename AskService>
std::string nameOfKeyPosition(SdlInputBridge::Keys key, AskService askService)
{
    const auto scancode = ScancodeForKey(key);
    if (!scancode) {
        return {};
    }
    if (const auto* keyboard = keyboardService()) {
        std::string name = askService(*keyboard, *scancode);
        if (!name.empty()) {
            return name;
        }
    }
    return VRA::Platform::ToString(*scancode);
}

}  // namespace

InputBridgeState& inputBridgeState()
{
    static InputBridgeState state;
    return state;
}

bool SdlInputBridge::UsesScancodeMode()
{
    return g_scancodeModeTestOverride ? *g_scancodeModeTestOverride : scancodeModeFromEnvironment();
}

SdlInputBridge::Keys SdlInputBridge::GetKeyFromScancode(Keys key)
{
    if (UsesScancodeMode()) {
        return key;
    }
    const Scancode scancode = ScancodeForKey(key).value_or(Scancode::Unknown);
    if (const auto* keyboard = keyboardService()) {
        const std::uint16_t layoutKey = keyboard->GetKeyFromScancode(scancode);
        if (layoutKey != 0) {
            return static_cast<Keys>(layoutKey);
        }
    }
    return keyOrNone(scancode);
}

SdlInputBridge::Keys SdlInputBridge::GetScancodeFromName(const std::string& name)
{
    Scancode scancode = Scancode::Unknown;
    if (const auto* keyboard = keyboardService()) {
        scancode = keyboard->GetScancodeFromName(name);
    }
    if (scancode == Scancode::Unknown) {
        scancode = VRA::Platform::ScancodeFromString(name);
    }
    return keyOrNone(scancode);
}

SdlInputBridge::Keys SdlInputBridge::GetKeyFromName(const std::string& name)
{
    if (const auto* keyboard = keyboardService()) {
        const std::uint16_t key = keyboard->GetKeyFromName(name);
        if (key != 0) {
            return static_cast<Keys>(key);
        }
    }
    return keyOrNone(VRA::Platform::ScancodeFromString(name));
}

std::string SdlInputBridge::GetScancodeName(Keys key)
{
    return nameOfKeyPosition(key, [](const VRA::Platform::IPlatformKeyboard& keyboard, Scancode scancode) {
        return keyboard.GetScancodeName(scancode);
    });
}

std::string SdlInputBridge::GetKeyName(Keys key)
{
    return nameOfKeyPosition(key, [](const VRA::Platform::IPlatformKeyboard& keyboard, Scancode scancode) {
        return keyboard.GetKeyName(scancode);
    });
}

void SdlInputBridge::SetScancodeModeForTests(bool enabled)
{
    g_scancodeModeTestOverride = enabled;
}

void SdlInputBridge::ClearScancodeModeForTests()
{
    g_scancodeModeTestOverride.reset();
}

void SdlInputBridge::ResetForTests()
{
    inputBridgeState() = InputBridgeState{};
    g_scancodeModeTestOverride.reset();
}

}  // namespace VRA::Internal::Input
