#include "framework/renderers/opengl/metagl/VersionNumber.h"

namespace metagl::detail {
namespace {

bool is_version_digit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// Reads at most two significant digits; a third digit fails the number.
bool read_version_part(std::string_view text, std::size_t& position, std::int32_t& value) noexcept
{
    value = 0;
    std::size_t digits = 0;
    while (position < text.size() && is_version_digit(text[position])) {
        if (value > 9) {
            return false;
        }
        value = value * 10 + (text[position] - '0');
        ++position;
        ++digits;
    }
    return digits > 0;
}

// Any number of digits; a value past the 32-bit range stays at its largest.
std::int32_t read_unbounded_digits(std::string_view text, std::size_t& position) noexcept
{
    constexpr std::int32_t kLargest = 0x7FFFFFFF;
    std::int32_t value = 0;
    while (position < text.size() && is_version_digit(text[position])) {
        const std::int32_t digit = text[position] - '0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
        ++position;
    }
    return value;
}

bool starts_fraction(std::string_view text, std::size_t position) noexcept
{
    return position + 1 < text.size() && text[position] == '.' && is_version_digit(text[position + 1]);
}

}  // namespace

bool read_context_version(std::string_view text, std::size_t position, std::int32_t& major,
    std::int32_t& minor) noexcept
{
    major = 0;
    minor = 0;
    const bool startsWithDigit = position < text.size() && is_version_digit(text[position]);
    if (!startsWithDigit && !starts_fraction(text, position)) {
        return false;
    }
    major = read_unbounded_digits(text, position);
    if (starts_fraction(text, position)) {
        ++position;
        minor = read_unbounded_digits(text, position);
    }
    return true;
}

bool parse_major_minor(std::string_view text, std::size_t position, std::int32_t& major, std::int32_t& minor) noexcept
{
    while (position < text.size() && text[position] == ' ') {
        ++position;
    }
    if (position >= text.size()) {
        major = 0;
        return false;
    }
    if (!read_version_part(text, position, major) || position >= text.size() || text[position] != '.') {
        return false;
    }
    ++position;
    return read_version_part(text, position, minor);
}

}  // namespace metagl::detail
