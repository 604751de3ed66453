#include "framework/platform/KeyboardGamepad.h"

#include "framework/platform/ArrowKeyCodes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

namespace VRA::Platform {

namespace {

struct ButtonKey {
    std::uint16_t key;
    GamepadButton button;
};

constexpr std::array<ButtonKey, 14> kButtonKeys = {{
    {75, GamepadButton::A},               // K
    {76, GamepadButton::B},               // L
    {74, GamepadButton::X},               // J
    {73, GamepadButton::Y},               // I
    {81, GamepadButton::LeftShoulder},    // Q
    {69, GamepadButton::RightShoulder},   // E
    {160, GamepadButton::LeftStick},      // LeftShift
    {161, GamepadButton::RightStick},     // RightShift
    {13, GamepadButton::Start},           // Enter
    {27, GamepadButton::Back},            // Escape
    {84, GamepadButton::DPadUp},          // T
    {71, GamepadButton::DPadDown},        // G
    {70, GamepadButton::DPadLeft},        // F
    {72, GamepadButton::DPadRight},       // H
}};

constexpr std::uint16_t kKeyW = 87;
constexpr std::uint16_t kKeyS = 83;
constexpr std::uint16_t kKeyA = 65;
constexpr std::uint16_t kKeyD = 68;
constexpr std::uint16_t kKeyZ = 90;
constexpr std::uint16_t kKeyC = 67;

// Every bit from 0x1 to 0x8000 but Misc1 and Guide.
constexpr std::uint32_t kEmulatedButtons = 0xF3FF;
constexpr std::uint8_t kAllAxes = 0x3F;
constexpr std::int32_t kGamepadJoystickType = 1;

struct State {
    std::atomic<bool> enabled{false};
    std::mutex mutex;
    GamepadSnapshot snapshot;
    GamepadSnapshot merged;
    std::uint32_t heldButtons = 0;
};

State& Source()
{
    static State source;
    return source;
}

// The stored packet number, moved on when `next` differs from `stored`.
std::uint32_t nextPacket(const GamepadSnapshot& stored, const GamepadSnapshot& next)
{
    const bool changed = stored.connected != next.connected || !SameInputs(stored, next);
    return stored.packetNumber + (changed ? 1u : 0u);
}

bool held(const KeyboardSnapshot& keyboard, std::uint16_t key)
{
    return std::find(keyboard.keys.begin(), keyboard.keys.end(), key) != keyboard.keys.end();
}

float axis(const KeyboardSnapshot& keyboard, std::uint16_t positive, std::uint16_t negative)
{
    return (held(keyboard, positive) ? 1.0f : 0.0f) - (held(keyboard, negative) ? 1.0f : 0.0f);
}

// A diagonal is kept on the unit circle.
void limitToUnitLength(float& x, float& y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length > 1.0f) {
        x /= length;
        y /= length;
    }
}

float mergedValue(float emulated, float real)
{
    return emulated != 0.0f ? emulated : real;
}

}  // namespace

bool KeyboardGamepad::IsEnabled()
{
    return Source().enabled.load();
}

void KeyboardGamepad::SetEnabled(bool value)
{
    State& source = Source();
    const std::lock_guard lock(source.mutex);
    if (source.enabled.load() == value) {
        return;
    }
    GamepadSnapshot next;
    next.connected = value;
    next.packetNumber = nextPacket(source.snapshot, next);
    source.snapshot = next;
    source.heldButtons = 0;
    source.enabled.exchange(value);
}

void KeyboardGamepad::Update(const KeyboardSnapshot& keyboard, bool allowed)
{
    State& source = Source();
    if (!source.enabled.load()) {
        return;
    }
    std::uint32_t buttons = 0;
    for (const ButtonKey& binding : kButtonKeys) {
        if (held(keyboard, binding.key)) {
            buttons |= static_cast<std::uint32_t>(binding.button);
        }
    }
    GamepadSnapshot next;
    next.connected = true;
    if (allowed) {
        next.buttons = buttons;
        next.leftStickX = axis(keyboard, kKeyD, kKeyA);
        next.leftStickY = axis(keyboard, kKeyW, kKeyS);
        next.rightStickX = axis(keyboard, kKeyRight, kKeyLeft);
        next.rightStickY = axis(keyboard, kKeyUp, kKeyDown);
        limitToUnitLength(next.leftStickX, next.leftStickY);
        limitToUnitLength(next.rightStickX, next.rightStickY);
        next.leftTrigger = held(keyboard, kKeyZ) ? 1.0f : 0.0f;
        next.rightTrigger = held(keyboard, kKeyC) ? 1.0f : 0.0f;
    }

    const std::lock_guard lock(source.mutex);
    if (!source.enabled.load()) {
        return;
    }
    source.heldButtons = buttons;
    next.packetNumber = nextPacket(source.snapshot, next);
    source.snapshot = next;
}

GamepadSnapshot KeyboardGamepad::GetSnapshot()
{
    State& source = Source();
    const std::lock_guard lock(source.mutex);
    return source.snapshot;
}

GamepadSnapshot KeyboardGamepad::MergeSnapshot(const GamepadSnapshot& real)
{
    State& source = Source();
    const std::lock_guard lock(source.mutex);
    if (!source.enabled.load()) {
        return real;
    }
    const GamepadSnapshot& emulated = source.snapshot;
    GamepadSnapshot result = real.connected ? real : GamepadSnapshot{};
    result.leftStickX = mergedValue(emulated.leftStickX, result.leftStickX);
    result.leftStickY = mergedValue(emulated.leftStickY, result.leftStickY);
    result.rightStickX = mergedValue(emulated.rightStickX, result.rightStickX);
    result.rightStickY = mergedValue(emulated.rightStickY, result.rightStickY);
    result.leftTrigger = mergedValue(emulated.leftTrigger, result.leftTrigger);
    result.rightTrigger = mergedValue(emulated.rightTrigger, result.rightTrigger);
    result.buttons |= emulated.buttons;
    result.connected = true;
    const bool changed = !source.merged.connected || !SameInputs(source.merged, result);
    result.packetNumber = source.merged.packetNumber + (changed ? 1u : 0u);
    source.merged = result;
    return result;
}

std::uint32_t KeyboardGamepad::GetHeldButtons()
{
    State& source = Source();
    const std::lock_guard lock(source.mutex);
    return source.heldButtons;
}

GamepadCapabilities KeyboardGamepad::MergeCapabilities(const GamepadCapabilities& real)
{
    if (!Source().enabled.load()) {
        return real;
    }
    GamepadCapabilities result = real.connected ? real : GamepadCapabilities{};
    result.connected = true;
    result.joystickType = kGamepadJoystickType;
    result.axes = static_cast<std::uint8_t>(real.axes | kAllAxes);
    result.buttons = real.buttons | kEmulatedButtons;
    return result;
}

}  // namespace VRA::Platform
