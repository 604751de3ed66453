#pragma once

namespace System::detail {

// FormatException "Format specifier was invalid.", shared by every number conversion.
[[noreturn]] void throwInvalidFormatSpecifier();

// A standard format string starts with one of A-Z or a-z.
constexpr bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace System::detail
