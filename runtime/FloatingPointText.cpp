#include "runtime/FloatingPointText.h"

#include "runtime/CustomNumericFormat.h"
#include "runtime/FormatSpecifier.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace System::detail {

namespace {

// A double's exact decimal expansion has at most 767 significant digits and 1074 fraction
// digits; beyond this many digits every conversion only appends zeros.
constexpr unsigned long long exactDigitsLimit = 1100;

// Sign, 309 integer digits, point, exactDigitsLimit digits and an exponent fit with room to spare.
using ConversionBuffer = std::array<char, 1600>;

template <typename... Options>
std::string convert(double value, Options... options)
{
    ConversionBuffer buffer;
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, options...);
    return std::string(buffer.data(), result.ptr);
}

template <typename Value>
std::string shortestText(Value value, const NonFiniteSpelling& spelling)
{
    if (std::isnan(value)) {
        return std::string(std::signbit(value) ? spelling.negativeNan : spelling.nan);
    }
    if (std::isinf(value)) {
        return std::string(value > 0 ? spelling.positiveInfinity : spelling.negativeInfinity);
    }
    std::array<char, 32> buffer;
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

unsigned long long cappedDigits(unsigned long long digits)
{
    return std::min(digits, exactDigitsLimit);
}

bool isAllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The digits after the letter of a standard format; -1 when there are none.
long long parseFloatingPointPrecision(std::string_view digits)
{
    if (digits.empty()) {
        return -1;
    }
    long long precision = 0;
    for (const char c : digits) {
        precision = precision * 10 + (c - '0');
        if (precision > INT_MAX) {
            throwInvalidFormatSpecifier();
        }
    }
    return precision;
}

}  // namespace

std::string shortestRoundTripText(double value, const NonFiniteSpelling& spelling)
{
    return shortestText(value, spelling);
}

std::string shortestRoundTripText(float value, const NonFiniteSpelling& spelling)
{
    return shortestText(value, spelling);
}

std::string fixedPointText(double value, unsigned long long decimals)
{
    std::string text = convert(value, std::chars_format::fixed, static_cast<int>(cappedDigits(decimals)));
    text.append(decimals - cappedDigits(decimals), '0');
    return text;
}

std::string exponentText(double value, unsigned long long decimals, char exponentLetter)
{
    std::string text = convert(value, std::chars_format::scientific, static_cast<int>(cappedDigits(decimals)));
    const std::size_t letter = text.find('e');
    text[letter] = exponentLetter;
    text.insert(letter, decimals - cappedDigits(decimals), '0');
    return text;
}

std::string generalText(double value, unsigned long long significantDigits)
{
    // The decimal exponent never reaches the cap, so capping changes neither the notation
    // nor the digits once trailing zeros are dropped.
    return convert(value, std::chars_format::general, static_cast<int>(cappedDigits(significantDigits)));
}

std::string insertGroupSeparators(const std::string& text)
{
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && isAsciiDigit(text[end])) {
        ++end;
    }
    const std::size_t digitCount = end - start;
    if (digitCount <= 3) {
        return text;
    }
    std::string result;
    result.reserve(text.size() + digitCount / 3);
    result.append(text, 0, start);
    for (std::size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % 3 == 0) {
            result += ',';
        }
        result += text[i];
    }
    result.append(text, end, std::string::npos);
    return result;
}

std::string padExponentToThreeDigits(std::string text)
{
    const std::size_t letter = text.find_last_of("Ee");
    if (letter == std::string::npos) {
        return text;
    }
    std::size_t digitsStart = letter + 1;
    if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-')) {
        ++digitsStart;
    }
    std::size_t digitsEnd = digitsStart;
    while (digitsEnd < text.size() && isAsciiDigit(text[digitsEnd])) {
        ++digitsEnd;
    }
    const std::size_t digitCount = digitsEnd - digitsStart;
    if (digitCount == 1 || digitCount == 2) {
        text.insert(digitsStart, 3 - digitCount, '0');
    }
    return text;
}

std::string formatFiniteFloatingPoint(double exactValue, const std::string& defaultText, const std::string& format)
{
    const char specifier = format[0];
    const std::string_view precisionText = std::string_view(format).substr(1);
    if (!isAsciiLetter(specifier) || !isAllDigits(precisionText)) {
        return applyCustomNumericFormat(format, defaultText);
    }
    const long long precision = parseFloatingPointPrecision(precisionText);
    const auto precisionOr = [precision](unsigned long long fallback) {
        return precision < 0 ? fallback : static_cast<unsigned long long>(precision);
    };

    switch (specifier) {
    case 'E':
    case 'e':
        return padExponentToThreeDigits(exponentText(exactValue, precisionOr(6), specifier));
    case 'F':
    case 'f':
        return fixedPointText(exactValue, precisionOr(2));
    case 'N':
    case 'n':
        return insertGroupSeparators(fixedPointText(exactValue, precisionOr(2)));
    case 'G':
    case 'g': {
        if (precision <= 0) {
            return defaultText;
        }
        // The general notation has a fixed 512-byte buffer; text that would not fit it falls back.
        std::string text = generalText(exactValue, static_cast<unsigned long long>(precision));
        return text.size() < 512 ? text : defaultText;
    }
    case 'R':
    case 'r':
        return defaultText;
    default:
        throwInvalidFormatSpecifier();
    }
}

}  // namespace System::detail
