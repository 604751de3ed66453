#include "framework/platform/Scancode.h"

#include <array>
#include <string_view>

namespace VRA::Platform {

namespace {

struct ScancodeName {
    std::uint16_t value;
    std::string_view name;
};

constexpr std::array<ScancodeName, 125> kScancodeNames = {{
    {0, "Unknown"}, {4, "A"}, {5, "B"}, {6, "C"}, {7, "D"}, {8, "E"}, {9, "F"}, {10, "G"}, {11, "H"},
    {12, "I"}, {13, "J"}, {14, "K"}, {15, "L"}, {16, "M"}, {17, "N"}, {18, "O"}, {19, "P"}, {20, "Q"},
    {21, "R"}, {22, "S"}, {23, "T"}, {24, "U"}, {25, "V"}, {26, "W"}, {27, "X"}, {28, "Y"}, {29, "Z"},
    {30, "D1"}, {31, "D2"}, {32, "D3"}, {33, "D4"}, {34, "D5"}, {35, "D6"}, {36, "D7"}, {37, "D8"}, {38, "D9"},
    {39, "D0"}, {40, "Enter"}, {41, "Escape"}, {42, "Backspace"}, {43, "Tab"}, {44, "Space"}, {45, "Minus"},
    {46, "Equals"}, {47, "LeftBracket"}, {48, "RightBracket"}, {49, "Backslash"}, {50, "NonUsHash"},
    {51, "Semicolon"}, {52, "Apostrophe"}, {53, "Grave"}, {54, "Comma"}, {55, "Period"}, {56, "Slash"},
    {57, "CapsLock"}, {58, "F1"}, {59, "F2"}, {60, "F3"}, {61, "F4"}, {62, "F5"}, {63, "F6"}, {64, "F7"},
    {65, "F8"}, {66, "F9"}, {67, "F10"}, {68, "F11"}, {69, "F12"}, {70, "PrintScreen"}, {71, "ScrollLock"},
    {72, "Pause"}, {73, "Insert"}, {74, "Home"}, {75, "PageUp"}, {76, "Delete"}, {77, "End"}, {78, "PageDown"},
    {79, "Right"}, {80, "Left"}, {81, "Down"}, {82, "Up"}, {83, "NumLock"}, {84, "KeypadDivide"},
    {85, "KeypadMultiply"}, {86, "KeypadMinus"}, {87, "KeypadPlus"}, {88, "KeypadEnter"}, {89, "Keypad1"},
    {90, "Keypad2"}, {91, "Keypad3"}, {92, "Keypad4"}, {93, "Keypad5"}, {94, "Keypad6"}, {95, "Keypad7"},
    {96, "Keypad8"}, {97, "Keypad9"}, {98, "Keypad0"}, {99, "KeypadPeriod"}, {100, "NonUsBackslash"},
    {101, "Application"}, {104, "F13"}, {105, "F14"}, {106, "F15"}, {107, "F16"}, {108, "F17"}, {109, "F18"},
    {110, "F19"}, {111, "F20"}, {112, "F21"}, {113, "F22"}, {114, "F23"}, {115, "F24"}, {118, "Menu"},
    {128, "VolumeUp"}, {129, "VolumeDown"}, {216, "KeypadClear"}, {220, "KeypadDecimal"}, {224, "LeftControl"},
    {225, "LeftShift"}, {226, "LeftAlt"}, {227, "LeftGui"}, {228, "RightControl"}, {229, "RightShift"},
    {230, "RightAlt"}, {231, "RightGui"}, {258, "Sleep"},
}};

// Strings built once so that ToString can hand out references.
const std::array<std::string, kScancodeNames.size()>& nameStrings()
{
    static const auto strings = [] {
        std::array<std::string, kScancodeNames.size()> built;
        for (std::size_t i = 0; i < kScancodeNames.size(); ++i) {
            built[i] = std::string(kScancodeNames[i].name);
        }
        return built;
    }();
    return strings;
}

}  // namespace

const std::string& ToString(Scancode scancode)
{
    const auto value = static_cast<std::uint16_t>(scancode);
    for (std::size_t i = 0; i < kScancodeNames.size(); ++i) {
        if (kScancodeNames[i].value == value) {
            return nameStrings()[i];
        }
    }
    return nameStrings()[0];
}

Scancode ScancodeFromString(const std::string& name)
{
    for (const ScancodeName& entry : kScancodeNames) {
        if (entry.name == name) {
            return static_cast<Scancode>(entry.value);
        }
    }
    return Scancode::Unknown;
}

bool IsKnownScancode(std::uint16_t value)
{
    for (const ScancodeName& entry : kScancodeNames) {
        if (entry.value == value) {
            return true;
        }
    }
    return false;
}

}  // namespace VRA::Platform
