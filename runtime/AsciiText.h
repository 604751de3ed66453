#pragma once

#include <string>
#include <string_view>

// Byte-wise ASCII classification and case mapping, independent of the C locale.
namespace System::detail {

// Tab, line feed, vertical tab, form feed, carriage return and space.
constexpr bool IsAsciiWhiteSpace(char c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToAsciiUpper(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char ToAsciiLower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only A to Z change.
std::string ToAsciiLower(std::string_view text);

// 0 to 15 for a hex digit of either case, else -1.
constexpr int AsciiHexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept;

}  // namespace System::detail
