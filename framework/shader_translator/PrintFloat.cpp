// Shortest exact decimal text of a 32-bit float, computed on big integers so
// that the result never depends on the host's float formatting or locale.

#include "framework/shader_translator/BigUnsigned.h"
#include "framework/shader_translator/vrashader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using VRA::Shader::BigUnsigned;

// A finite nonzero magnitude x * 2^exponent, with the open acceptance
// interval (low, high) on the same scale.
struct ScaledFloat {
    uint64_t value;
    uint64_t low;
    uint64_t high;
    int exponent;
};

ScaledFloat scaleFloat(uint32_t bits)
{
    const uint32_t biased = (bits >> 23) & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    const uint64_t mantissa = biased == 0 ? fraction : (fraction | 0x800000);
    const int exponent = biased == 0 ? -149 : static_cast<int>(biased) - 150;
    // Below a power of two the float beneath is twice as close.
    const uint64_t below = (fraction == 0 && biased >= 2) ? 1 : 2;
    return {4 * mantissa, 4 * mantissa - below, 4 * mantissa + 2, exponent - 2};
}

// Two sides of a comparison between d * 10^k and x * 2^exponent, multiplied
// by a common factor so that both are integers: d * unit against scaled(x).
struct DecimalScale {
    BigUnsigned unit;
    int exponent;
    int decimalExponent;

    DecimalScale(int binaryExponent, int k) : unit(1), exponent(binaryExponent), decimalExponent(k)
    {
        unit.multiplyPowerOfTen(static_cast<unsigned>(std::max(k, 0)));
        unit.shiftLeft(static_cast<unsigned>(std::max(-binaryExponent, 0)));
    }

    BigUnsigned scaled(uint64_t x) const
    {
        BigUnsigned result(x);
        result.shiftLeft(static_cast<unsigned>(std::max(exponent, 0)));
        result.multiplyPowerOfTen(static_cast<unsigned>(std::max(-decimalExponent, 0)));
        return result;
    }

    // Candidates have at most ten digits, so d fits in 32 bits.
    BigUnsigned times(uint64_t d) const
    {
        BigUnsigned result = unit;
        result.multiplySmall(static_cast<uint32_t>(d));
        return result;
    }
};

int floorLog10(const ScaledFloat& number)
{
    const int bitLength = 64 - __builtin_clzll(number.value);
    const int binaryLog = number.exponent + bitLength - 1;
    int estimate = (binaryLog * 78913) >> 18;
    while (DecimalScale(number.exponent, estimate + 1).unit.compare(
               DecimalScale(number.exponent, estimate + 1).scaled(number.value)) <= 0) {
        ++estimate;
    }
    while (DecimalScale(number.exponent, estimate).unit.compare(
               DecimalScale(number.exponent, estimate).scaled(number.value)) > 0) {
        --estimate;
    }
    return estimate;
}

bool strictlyInside(const DecimalScale& scale, const ScaledFloat& number, uint64_t d)
{
    const BigUnsigned candidate = scale.times(d);
    return candidate.compare(scale.scaled(number.low)) > 0 && candidate.compare(scale.scaled(number.high)) < 0;
}

struct Decimal {
    uint64_t digits;
    int exponent;  // of the last digit
};

// The n-digit candidate nearest to the value inside the interval, if any.
bool nearestInside(const ScaledFloat& number, int k, Decimal& out)
{
    const DecimalScale scale(number.exponent, k);
    BigUnsigned remainder = scale.scaled(number.value);
    const uint64_t below = remainder.divideSmallQuotient(scale.unit);
    const uint64_t above = below + 1;
    BigUnsigned twiceRemainder = remainder;
    twiceRemainder.shiftLeft(1);
    // An exact tie (2991608.75 between ...7 and ...8) goes to the even digit.
    const int side = twiceRemainder.compare(scale.unit);
    const bool belowIsNearer = side < 0 || (side == 0 && below % 2 == 0);
    const bool belowInside = below != 0 && strictlyInside(scale, number, below);
    const bool aboveInside = strictlyInside(scale, number, above);
    if (belowInside && (belowIsNearer || !aboveInside)) {
        out = {below, k};
        return true;
    }
    if (aboveInside) {
        out = {above, k};
        return true;
    }
    return false;
}

Decimal shortestDecimal(const ScaledFloat& number)
{
    const int leading = floorLog10(number);
    Decimal found{0, 0};
    for (int count = 1; count <= 9; ++count) {
        if (nearestInside(number, leading - count + 1, found)) {
            break;
        }
    }
    while (found.digits % 10 == 0) {
        found.digits /= 10;
        ++found.exponent;
    }
    return found;
}

size_t writeDigitsText(char* out, const Decimal& decimal)
{
    char digits[24];
    int count = 0;
    for (uint64_t rest = decimal.digits; rest != 0; rest /= 10) {
        digits[count++] = static_cast<char>('0' + rest % 10);
    }
    std::reverse(digits, digits + count);
    const int leading = decimal.exponent + count - 1;
    size_t length = 0;
    if (leading >= 0 && leading <= 8) {
        for (int i = 0; i <= leading; ++i) {
            out[length++] = i < count ? digits[i] : '0';
        }
        out[length++] = '.';
        if (count <= leading + 1) {
            out[length++] = '0';
        }
        for (int i = leading + 1; i < count; ++i) {
            out[length++] = digits[i];
        }
    } else if (leading < 0 && leading >= -4) {
        out[length++] = '0';
        out[length++] = '.';
        for (int i = 0; i < -leading - 1; ++i) {
            out[length++] = '0';
        }
        std::memcpy(out + length, digits, static_cast<size_t>(count));
        length += static_cast<size_t>(count);
    } else {
        out[length++] = digits[0];
        out[length++] = '.';
        if (count == 1) {
            out[length++] = '0';
        }
        std::memcpy(out + length, digits + 1, static_cast<size_t>(count - 1));
        length += static_cast<size_t>(count - 1);
        out[length++] = 'e';
        if (leading < 0) {
            out[length++] = '-';
        }
        const int magnitude = leading < 0 ? -leading : leading;
        if (magnitude >= 10) {
            out[length++] = static_cast<char>('0' + magnitude / 10);
        }
        out[length++] = static_cast<char>('0' + magnitude % 10);
    }
    return length;
}

size_t formatFloatBits(char* out, uint32_t bits)
{
    const bool negative = (bits >> 31) != 0;
    const uint32_t biased = (bits >> 23) & 0xFF;
    const uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF && fraction != 0) {
        std::memcpy(out, "nan", 3);
        return 3;
    }
    size_t length = 0;
    if (negative) {
        out[length++] = '-';
    }
    if (biased == 0xFF) {
        std::memcpy(out + length, "inf", 3);
        return length + 3;
    }
    if (biased == 0 && fraction == 0) {
        std::memcpy(out + length, "0.0", 3);
        return length + 3;
    }
    return length + writeDigitsText(out + length, shortestDecimal(scaleFloat(bits)));
}

}  // namespace

extern "C" size_t VRASHADER_printFloat(char* text, size_t capacity, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    char work[32];
    const size_t length = formatFloatBits(work, bits);
    if (capacity > 0) {
        const size_t copied = std::min(length, capacity - 1);
        std::memcpy(text, work, copied);
        text[copied] = '\0';
    }
    return length;
}
