#include "runtime/Decimal.h"

#include "runtime/FormatException.h"
#include "runtime/FormatSpecifier.h"
#include "runtime/OverflowException.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace System {

namespace {

enum ParseOutcome { Parsed = 0, Malformed = 1, TooLarge = 2 };

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Digits beyond the 28th place, reduced to what rounding half to even needs.
struct DroppedDigits {
    int first = -1;
    bool anyLaterNonZero = false;

    void add(int digit)
    {
        if (first < 0) {
            first = digit;
        } else if (digit != 0) {
            anyLaterNonZero = true;
        }
    }

    bool roundUp(bool keptIsOdd) const
    {
        return first > 5 || (first == 5 && (anyLaterNonZero || keptIsOdd));
    }
};

}  // namespace

int Decimal::tryParseCore(const std::string& text, Decimal& result)
{
    std::string_view digits(text);
    while (!digits.empty() && isSpace(digits.front())) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && isSpace(digits.back())) {
        digits.remove_suffix(1);
    }
    if (digits.empty()) {
        return Malformed;
    }
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty()) {
            return Malformed;
        }
    }

    unsigned __int128 magnitude = 0;
    unsigned char scale = 0;
    bool pointSeen = false;
    bool digitSeen = false;
    DroppedDigits dropped;
    for (const char c : digits) {
        if (c == '.') {
            if (pointSeen) {
                return Malformed;
            }
            pointSeen = true;
        } else if (c == ',') {
            // Group separators belong to the integer part, after its first digit.
            if (pointSeen || !digitSeen) {
                return Malformed;
            }
        } else if (detail::isAsciiDigit(c)) {
            digitSeen = true;
            const int digit = c - '0';
            if (pointSeen && scale == maxScale) {
                dropped.add(digit);
                continue;
            }
            if (magnitude > tenTimesBound) {
                return TooLarge;
            }
            magnitude = magnitude * 10 + static_cast<unsigned>(digit);
            if (magnitude > maxMantissa) {
                return TooLarge;
            }
            if (pointSeen) {
                ++scale;
            }
        } else {
            return Malformed;
        }
    }
    if (!digitSeen) {
        return Malformed;
    }
    if (dropped.roundUp((magnitude & 1) != 0)) {
        ++magnitude;
        if (magnitude > maxMantissa) {
            // 2^96 at scale 28 is 2^96 / 10 rounded at scale 27.
            magnitude = tenTimesBound + 1;
            --scale;
        }
    }
    result = Decimal(magnitude, scale, negative);
    return Parsed;
}

Decimal Decimal::Parse(const std::string& text)
{
    Decimal result;
    switch (tryParseCore(text, result)) {
    case Malformed:
        throw FormatException("Input string was not in a correct format.");
    case TooLarge:
        throw OverflowException("Value was either too large or too small for a Decimal.");
    default:
        return result;
    }
}

bool Decimal::TryParse(const std::string& text, Decimal& result)
{
    return tryParseCore(text, result) == Parsed;
}

std::string Decimal::u128str(unsigned __int128 value)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + div128by10(value)));
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string Decimal::ToString() const
{
    std::string text = u128str(mantissa_);
    if (scale_ > 0) {
        if (text.size() <= scale_) {
            text.insert(0, scale_ + 1 - text.size(), '0');
        }
        text.insert(text.size() - scale_, 1, '.');
    }
    if (negative_ && mantissa_ != 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

}  // namespace System
