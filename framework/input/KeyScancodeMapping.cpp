#include "framework/input/KeyScancodeMapping.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace VRA::Internal::Input {

namespace {

using Microsoft::Xna::Framework::Input::Keys;
using VRA::Platform::Scancode;

constexpr int kScancodeCount = 259;
constexpr int kKeyCount = 256;

struct Pair {
    Scancode scancode;
    Keys key;
    bool reversible;
};

struct Run {
    int firstScancode;
    int lastScancode;
    int keyOffset;
};

constexpr Run kRuns[] = {{4, 29, 61}, {30, 38, 19}, {58, 69, 54}, {104, 115, 20}, {89, 97, 8}};

constexpr Pair kPairs[] = {
    {Scancode::D0, Keys::D0, true},
    {Scancode::Enter, Keys::Enter, true},
    {Scancode::KeypadEnter, Keys::Enter, false},
    {Scancode::Escape, Keys::Escape, true},
    {Scancode::Backspace, Keys::Back, true},
    {Scancode::Tab, Keys::Tab, true},
    {Scancode::Space, Keys::Space, true},
    {Scancode::Minus, Keys::OemMinus, true},
    {Scancode::Equals, Keys::OemPlus, true},
    {Scancode::LeftBracket, Keys::OemOpenBrackets, true},
    {Scancode::RightBracket, Keys::OemCloseBrackets, true},
    {Scancode::Backslash, Keys::OemPipe, true},
    {Scancode::Semicolon, Keys::OemSemicolon, true},
    {Scancode::Apostrophe, Keys::OemQuotes, true},
    {Scancode::Grave, Keys::OemTilde, true},
    {Scancode::Comma, Keys::OemComma, true},
    {Scancode::Period, Keys::OemPeriod, true},
    {Scancode::KeypadPeriod, Keys::OemPeriod, false},
    {Scancode::Slash, Keys::OemQuestion, true},
    {Scancode::CapsLock, Keys::CapsLock, true},
    {Scancode::PrintScreen, Keys::PrintScreen, true},
    {Scancode::ScrollLock, Keys::Scroll, true},
    {Scancode::Pause, Keys::Pause, true},
    {Scancode::Insert, Keys::Insert, true},
    {Scancode::Home, Keys::Home, true},
    {Scancode::PageUp, Keys::PageUp, true},
    {Scancode::Delete, Keys::Delete, true},
    {Scancode::End, Keys::End, true},
    {Scancode::PageDown, Keys::PageDown, true},
    {Scancode::Right, Keys::Right, true},
    {Scancode::Left, Keys::Left, true},
    {Scancode::Down, Keys::Down, true},
    {Scancode::Up, Keys::Up, true},
    {Scancode::NumLock, Keys::NumLock, true},
    {Scancode::KeypadDivide, Keys::Divide, true},
    {Scancode::KeypadMultiply, Keys::Multiply, true},
    {Scancode::KeypadMinus, Keys::Subtract, true},
    {Scancode::KeypadPlus, Keys::Add, true},
    {Scancode::Keypad0, Keys::NumPad0, true},
    {Scancode::Application, Keys::Apps, true},
    {Scancode::Menu, Keys::Apps, false},
    {Scancode::VolumeUp, Keys::VolumeUp, true},
    {Scancode::VolumeDown, Keys::VolumeDown, true},
    {Scancode::KeypadClear, Keys::OemClear, true},
    {Scancode::KeypadDecimal, Keys::Decimal, true},
    {Scancode::LeftControl, Keys::LeftControl, true},
    {Scancode::LeftShift, Keys::LeftShift, true},
    {Scancode::LeftAlt, Keys::LeftAlt, true},
    {Scancode::LeftGui, Keys::LeftWindows, true},
    {Scancode::RightControl, Keys::RightControl, true},
    {Scancode::RightShift, Keys::RightShift, true},
    {Scancode::RightAlt, Keys::RightAlt, true},
    {Scancode::RightGui, Keys::RightWindows, true},
    {Scancode::Sleep, Keys::Sleep, true},
};

// Both directions as flat tables; 0 marks "none" (neither side uses 0 for a key).
struct Tables {
    std::array<std::uint16_t, kScancodeCount> keyOfScancode{};
    std::array<std::uint16_t, kKeyCount> scancodeOfKey{};
};

constexpr Tables makeTables()
{
    Tables tables;
    for (const Run& run : kRuns) {
        for (int scancode = run.firstScancode; scancode <= run.lastScancode; ++scancode) {
            const int key = scancode + run.keyOffset;
            tables.keyOfScancode[scancode] = static_cast<std::uint16_t>(key);
            tables.scancodeOfKey[key] = static_cast<std::uint16_t>(scancode);
        }
    }
    for (const Pair& pair : kPairs) {
        const auto scancode = static_cast<std::uint16_t>(pair.scancode);
        const auto key = static_cast<std::uint16_t>(pair.key);
        tables.keyOfScancode[scancode] = key;
        if (pair.reversible) {
            tables.scancodeOfKey[key] = scancode;
        }
    }
    return tables;
}

constexpr Tables kTables = makeTables();

}  // namespace

std::optional<Keys> KeyForScancode(Scancode scancode)
{
    const auto index = static_cast<std::uint16_t>(scancode);
    if (index >= kScancodeCount || kTables.keyOfScancode[index] == 0) {
        return std::nullopt;
    }
    return static_cast<Keys>(kTables.keyOfScancode[index]);
}

std::optional<Scancode> ScancodeForKey(Keys key)
{
    const auto index = static_cast<std::uint32_t>(key);
    if (index >= kKeyCount || kTables.scancodeOfKey[index] == 0) {
        return std::nullopt;
    }
    return static_cast<Scancode>(kTables.scancodeOfKey[index]);
}

bool ScancodeModeRequested(const char* environmentValue)
{
    return environmentValue != nullptr && std::strcmp(environmentValue, "1") == 0;
}

}  // namespace VRA::Internal::Input
