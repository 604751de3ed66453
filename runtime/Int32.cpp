#include "runtime/Int32.h"

#include "runtime/AsciiText.h"
#include "runtime/CustomNumericFormat.h"
#include "runtime/FormatSpecifier.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>

namespace System {

namespace {

std::string decimalText(int value)
{
    std::array<char, 16> buffer;
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Digits of the value's 32-bit pattern in base 2 or 16, padded with "0" on the left.
std::string unsignedDigits(int value, int base, int minimumDigits, bool upperCase)
{
    std::array<char, 40> buffer;
    const std::to_chars_result result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<std::uint32_t>(value), base);
    std::string digits(buffer.data(), result.ptr);
    if (upperCase) {
        for (char& c : digits) {
            c = detail::ToAsciiUpper(c);
        }
    }
    if (minimumDigits > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    return digits;
}

std::string paddedDecimal(int value, int minimumDigits)
{
    const std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::string text = value < 0 ? "-" : "";
    std::array<char, 16> buffer;
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    const auto digitCount = static_cast<int>(result.ptr - buffer.data());
    if (minimumDigits > digitCount) {
        text.append(static_cast<std::size_t>(minimumDigits - digitCount), '0');
    }
    text.append(buffer.data(), result.ptr);
    return text;
}

// Reads the precision the way the standard string-to-integer conversion does: leading white
// space, an optional sign, at least one digit, anything after the digits ignored.
int parseInt32Precision(const std::string& format)
{
    if (format.size() == 1) {
        return 0;
    }
    std::size_t pos = 1;
    while (pos < format.size() && detail::IsAsciiWhiteSpace(format[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < format.size() && (format[pos] == '+' || format[pos] == '-')) {
        negative = format[pos] == '-';
        ++pos;
    }
    if (pos >= format.size() || !detail::isAsciiDigit(format[pos])) {
        detail::throwInvalidFormatSpecifier();
    }
    long long magnitude = 0;
    for (; pos < format.size() && detail::isAsciiDigit(format[pos]); ++pos) {
        magnitude = magnitude * 10 + (format[pos] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            detail::throwInvalidFormatSpecifier();
        }
    }
    const long long precision = negative ? -magnitude : magnitude;
    if (precision > INT_MAX) {
        detail::throwInvalidFormatSpecifier();
    }
    return static_cast<int>(precision);
}

std::string standardFormat(int value, const std::string& format)
{
    const int precision = parseInt32Precision(format);
    switch (format[0]) {
    case 'B':
    case 'b':
        return unsignedDigits(value, 2, precision, false);
    case 'D':
    case 'd':
        return paddedDecimal(value, precision);
    case 'G':
    case 'g':
        return decimalText(value);
    case 'X':
        return unsignedDigits(value, 16, precision, true);
    case 'x':
        return unsignedDigits(value, 16, precision, false);
    default:
        detail::throwInvalidFormatSpecifier();
    }
}

}  // namespace

std::string Int32::ToString(int value, const std::string& format)
{
    if (format.empty()) {
        return decimalText(value);
    }
    if (detail::isAsciiLetter(format[0])) {
        return standardFormat(value, format);
    }
    if (format.find_first_of("0#") != std::string::npos) {
        return detail::applyCustomNumericFormat(format, decimalText(value));
    }
    detail::throwInvalidFormatSpecifier();
}

}  // namespace System
