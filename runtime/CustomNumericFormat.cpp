#include "runtime/CustomNumericFormat.h"

#include "runtime/FormatSpecifier.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace System::detail {

namespace {

[[noreturn]] void throwNotImplementedConstruct()
{
    throw NotSupportedException(
        "This custom numeric format string uses a construct that is not implemented: section separators, "
        "percent/permille scaling, custom exponent forms and escaping are not supported.");
}

bool isPlaceholder(char c)
{
    return c == '0' || c == '#';
}

bool isAllZeros(const std::string& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// Builds the integer part right to left so that digits are taken from the right and literal
// text keeps its order after the final reversal.
std::string emitIntegerPart(
    const std::string& integerFormat, const std::string& digits, bool useGrouping, bool formatHasPlaceholder)
{
    std::string reversed;
    std::size_t remaining = digits.size();
    int sinceSeparator = 0;
    const auto writeDigit = [&](char digit) {
        if (useGrouping && sinceSeparator == 3) {
            reversed += ',';
            sinceSeparator = 0;
        }
        reversed += digit;
        ++sinceSeparator;
    };
    const auto writeAllRemaining = [&] {
        while (remaining > 0) {
            writeDigit(digits[--remaining]);
        }
    };

    const std::size_t leftmost = integerFormat.find_first_of("0#");
    if (leftmost == std::string::npos && formatHasPlaceholder) {
        // Only fraction placeholders: the integer digits still belong in front of the point.
        writeAllRemaining();
    }
    for (std::size_t i = integerFormat.size(); i-- > 0;) {
        const char c = integerFormat[i];
        if (isPlaceholder(c)) {
            if (remaining > 0) {
                writeDigit(digits[--remaining]);
            } else if (c == '0') {
                writeDigit('0');
            }
            if (i == leftmost) {
                writeAllRemaining();
            }
        } else if (c != ',') {
            reversed += c;
        }
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

std::string emitFractionPart(const std::string& fractionFormat, const std::string& digits)
{
    std::string result;
    std::size_t next = 0;
    for (const char c : fractionFormat) {
        if (isPlaceholder(c)) {
            if (next < digits.size()) {
                result += digits[next++];
            } else if (c == '0') {
                result += '0';
            }
        } else if (c != ',') {
            result += c;
        }
    }
    return result;
}

}  // namespace

CustomNumericFormat parseCustomNumericFormat(const std::string& format)
{
    CustomNumericFormat scanned;
    bool inFraction = false;
    bool integerPlaceholderSeen = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
        case '"':
        case '%':
        case '\'':
        case ';':
        case '\\':
            throwNotImplementedConstruct();
        case 'E':
        case 'e':
            if (i + 1 < format.size()) {
                const char next = format[i + 1];
                if (next == '+' || next == '-' || next == '0') {
                    throwNotImplementedConstruct();
                }
            }
            break;
        case '#':
        case '0':
            if (!inFraction) {
                integerPlaceholderSeen = true;
            } else {
                ++scanned.maxDecimals;
                if (c == '0') {
                    scanned.minDecimals = scanned.maxDecimals;
                }
            }
            break;
        case '.':
            scanned.hasDecimalPoint = true;
            inFraction = true;
            break;
        case ',':
            if (!inFraction && integerPlaceholderSeen) {
                scanned.useGrouping = true;
            }
            break;
        default:
            break;
        }
    }
    return scanned;
}

void splitDecimalText(
    const std::string& text, bool& negative, std::string& integerDigits, std::string& fractionDigits)
{
    negative = false;
    integerDigits.clear();
    fractionDigits.clear();
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }

    std::string digits;
    long long pointPosition = -1;
    long long exponent = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            pointPosition = static_cast<long long>(digits.size());
        } else if (c == 'E' || c == 'e') {
            exponent = std::strtoll(text.c_str() + pos + 1, nullptr, 10);
            break;
        } else {
            digits += c;
        }
    }
    if (pointPosition < 0) {
        pointPosition = static_cast<long long>(digits.size());
    }
    pointPosition += exponent;

    if (pointPosition < 0) {
        fractionDigits = std::string(static_cast<std::size_t>(-pointPosition), '0') + digits;
    } else {
        const auto integerLength = static_cast<std::size_t>(pointPosition);
        if (digits.size() < integerLength) {
            digits.append(integerLength - digits.size(), '0');
        }
        integerDigits = digits.substr(0, integerLength);
        fractionDigits = digits.substr(integerLength);
    }
    integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
}

void roundDecimalDigits(std::string& integerDigits, std::string& fractionDigits, unsigned long long decimals)
{
    if (decimals >= fractionDigits.size()) {
        return;
    }
    const char firstDropped = fractionDigits[decimals];
    fractionDigits.resize(decimals);
    if (firstDropped < '5') {
        return;
    }
    for (std::size_t i = fractionDigits.size(); i-- > 0;) {
        if (fractionDigits[i] != '9') {
            ++fractionDigits[i];
            return;
        }
        fractionDigits[i] = '0';
    }
    for (std::size_t i = integerDigits.size(); i-- > 0;) {
        if (integerDigits[i] != '9') {
            ++integerDigits[i];
            return;
        }
        integerDigits[i] = '0';
    }
    integerDigits.insert(integerDigits.begin(), '1');
}

std::string emitCustomNumeric(bool negative, const std::string& integerDigits, std::string fractionDigits,
    const std::string& format, const CustomNumericFormat& scanned)
{
    const std::size_t point = format.find('.');
    const std::string integerFormat = format.substr(0, point);
    const std::string fractionFormat = point == std::string::npos ? std::string() : format.substr(point + 1);

    while (fractionDigits.size() > scanned.minDecimals && fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }

    const bool formatHasPlaceholder = format.find_first_of("0#") != std::string::npos;
    const std::string integerPart = emitIntegerPart(integerFormat, integerDigits, scanned.useGrouping, formatHasPlaceholder);
    const std::string fractionPart = emitFractionPart(fractionFormat, fractionDigits);
    const bool isZero = isAllZeros(integerDigits) && isAllZeros(fractionDigits);

    std::string result;
    result.reserve(integerPart.size() + fractionPart.size() + 2);
    if (negative && !isZero) {
        result += '-';
    }
    result += integerPart;
    if (scanned.hasDecimalPoint && std::any_of(fractionPart.begin(), fractionPart.end(), isAsciiDigit)) {
        result += '.';
    }
    result += fractionPart;
    return result;
}

std::string applyCustomNumericFormat(const std::string& format, const std::string& defaultText)
{
    const CustomNumericFormat scanned = parseCustomNumericFormat(format);
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    splitDecimalText(defaultText, negative, integerDigits, fractionDigits);
    roundDecimalDigits(integerDigits, fractionDigits, scanned.hasDecimalPoint ? scanned.maxDecimals : 0);
    return emitCustomNumeric(negative, integerDigits, std::move(fractionDigits), format, scanned);
}

}  // namespace System::detail
