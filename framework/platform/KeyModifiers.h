#pragma once

#include <cstdint>

namespace VRA::Platform {

// Modifier and lock state; only the low eight bits are used.
enum class KeyModifiers : std::uint16_t {
    None = 0,
    Shift = 0x01,
    Control = 0x02,
    Alt = 0x04,
    Gui = 0x08,
    CapsLock = 0x10,
    NumLock = 0x20,
    ScrollLock = 0x40,
    Mode = 0x80,
};

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b)
{
    return static_cast<KeyModifiers>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

constexpr KeyModifiers& operator|=(KeyModifiers& a, KeyModifiers b)
{
    a = a | b;
    return a;
}

constexpr bool HasModifier(KeyModifiers set, KeyModifiers flag)
{
    return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(flag)) != 0;
}

}  // namespace VRA::Platform
