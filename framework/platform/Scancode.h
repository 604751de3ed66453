#pragma once

#include <cstdint>
#include <string>

namespace VRA::Platform {

// Physical keys: the USB HID keyboard usages (SDL's scancode numbers), plus Sleep.
enum class Scancode : std::uint16_t {
    Unknown = 0,
    A = 4, B = 5, C = 6, D = 7, E = 8, F = 9, G = 10, H = 11, I = 12, J = 13, K = 14, L = 15, M = 16,
    N = 17, O = 18, P = 19, Q = 20, R = 21, S = 22, T = 23, U = 24, V = 25, W = 26, X = 27, Y = 28, Z = 29,
    D1 = 30, D2 = 31, D3 = 32, D4 = 33, D5 = 34, D6 = 35, D7 = 36, D8 = 37, D9 = 38, D0 = 39,
    Enter = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Minus = 45,
    Equals = 46,
    LeftBracket = 47,
    RightBracket = 48,
    Backslash = 49,
    NonUsHash = 50,
    Semicolon = 51,
    Apostrophe = 52,
    Grave = 53,
    Comma = 54,
    Period = 55,
    Slash = 56,
    CapsLock = 57,
    F1 = 58, F2 = 59, F3 = 60, F4 = 61, F5 = 62, F6 = 63, F7 = 64, F8 = 65, F9 = 66, F10 = 67, F11 = 68,
    F12 = 69,
    PrintScreen = 70,
    ScrollLock = 71,
    Pause = 72,
    Insert = 73,
    Home = 74,
    PageUp = 75,
    Delete = 76,
    End = 77,
    PageDown = 78,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    NumLock = 83,
    KeypadDivide = 84,
    KeypadMultiply = 85,
    KeypadMinus = 86,
    KeypadPlus = 87,
    KeypadEnter = 88,
    Keypad1 = 89, Keypad2 = 90, Keypad3 = 91, Keypad4 = 92, Keypad5 = 93, Keypad6 = 94, Keypad7 = 95,
    Keypad8 = 96, Keypad9 = 97, Keypad0 = 98,
    KeypadPeriod = 99,
    NonUsBackslash = 100,
    Application = 101,
    F13 = 104, F14 = 105, F15 = 106, F16 = 107, F17 = 108, F18 = 109, F19 = 110, F20 = 111, F21 = 112,
    F22 = 113, F23 = 114, F24 = 115,
    Menu = 118,
    VolumeUp = 128,
    VolumeDown = 129,
    KeypadClear = 216,
    KeypadDecimal = 220,
    LeftControl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    LeftGui = 227,
    RightControl = 228,
    RightShift = 229,
    RightAlt = 230,
    RightGui = 231,
    Sleep = 258,
};

// The name of a named scancode; "Unknown" for any other value. Same object per value.
const std::string& ToString(Scancode scancode);

// The scancode with exactly this (case-sensitive) name, else Unknown.
Scancode ScancodeFromString(const std::string& name);

// Whether the value is one of the named scancodes (Unknown included).
bool IsKnownScancode(std::uint16_t value);

}  // namespace VRA::Platform
