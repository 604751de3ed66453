#pragma once

#include "runtime/MidpointRounding.h"

#include <cstdint>
#include <string>

namespace System {

// 96-bit decimal: mantissa / 10^scale, negated when negative. A zero keeps
// the sign it was given. The scale is significant: 1.10 and 1.1 are equal
// values that print differently, and arithmetic never drops trailing zeros.
class Decimal {
public:
    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;
    static const Decimal MinValue;

    constexpr Decimal() = default;

    // Stored as given: the caller keeps the mantissa below 2^96 and the scale at most 28.
    constexpr Decimal(unsigned __int128 mantissa, unsigned char scale, bool negative)
        : mantissa_(mantissa), scale_(scale), negative_(negative)
    {
    }

    // The magnitude is hi:mid:lo, each word taken as unsigned 32 bits.
    Decimal(int lo, int mid, int hi, bool negative, unsigned char scale);

    // Integers convert exactly, so they convert implicitly.
    Decimal(int value);
    Decimal(long value);
    Decimal(long long value);
    Decimal(unsigned int value);
    Decimal(unsigned long value);
    Decimal(unsigned long long value);

    // At most 15 decimal places, taken from the value scaled by repeated
    // multiplications by ten; NaN, infinities and magnitudes of 2^96 or more throw.
    explicit Decimal(double value);
    explicit Decimal(float value);

    // flags holds the scale in bits 16 to 23 and the sign in bit 31.
    static void GetBits(const Decimal& d, int& lo, int& mid, int& hi, int& flags);

    // Rounded to 96 bits, halves away from zero; OverflowException when the
    // integer part does not fit.
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    // DivideByZeroException for a zero divisor.
    Decimal operator/(const Decimal& other) const;
    // Exact; takes the dividend's sign.
    Decimal operator%(const Decimal& other) const;
    Decimal operator-() const;

    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);

    // Every zero equals every other zero. The scales are aligned as for
    // addition, rounding included.
    bool operator==(const Decimal& other) const;
    bool operator!=(const Decimal& other) const;
    bool operator<(const Decimal& other) const;
    bool operator<=(const Decimal& other) const;
    bool operator>(const Decimal& other) const;
    bool operator>=(const Decimal& other) const;

    static Decimal Abs(const Decimal& d);

    // Conversions to binary floating point round; the integer ones truncate
    // toward zero and throw OverflowException outside the target's range.
    double ToDouble() const;
    float ToSingle() const;
    int ToInt32() const;
    long long ToInt64() const;
    unsigned int ToUInt32() const;
    unsigned long long ToUInt64() const;
    static unsigned char ToByte(const Decimal& d);
    static signed char ToSByte(const Decimal& d);
    static short ToInt16(const Decimal& d);
    static unsigned short ToUInt16(const Decimal& d);

    // Integer parts with scale 0.
    static Decimal Truncate(const Decimal& d);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    // To at most `decimals` places (0 to 28); never adds places.
    static Decimal Round(const Decimal& d, int decimals, MidpointRounding mode);

    // Digits with an optional sign, "." and "," groups before the point; no
    // exponent and no culture. Places beyond 28 are rounded half to even.
    static Decimal Parse(const std::string& text);
    static bool TryParse(const std::string& text, Decimal& result);

    // Plain digits with every place of the scale; no exponent, no culture.
    std::string ToString() const;

private:
    // Multiplication's intermediate product, least significant word first.
    struct uint192 {
        std::uint64_t words[3];
    };

    static constexpr unsigned char maxScale = 28;
    static constexpr unsigned __int128 maxMantissa = (static_cast<unsigned __int128>(1) << 96) - 1;
    // The largest magnitude that can be multiplied by ten within 96 bits.
    static constexpr unsigned __int128 tenTimesBound = maxMantissa / 10;

    static uint192 mul96x96(unsigned __int128 a, unsigned __int128 b);
    // Divide in place by ten; the remainder.
    static unsigned div192by10(uint192& value);
    static unsigned div128by10(unsigned __int128& value);
    // Divide in place by ten, halves rounded up.
    static void roundedDiv128by10(unsigned __int128& value);
    static bool fits96(const uint192& value);
    static unsigned __int128 to128(const uint192& value);
    static void alignScales(unsigned __int128& a, unsigned char& aScale, unsigned __int128& b, unsigned char& bScale);
    // Brings a mantissa of up to 128 bits below 2^96 by dropping places.
    void fitMantissa();
    // The mantissa with every decimal place dropped.
    unsigned __int128 integerMagnitude() const;
    // Negative, zero or positive as a is below, equal to or above b.
    static int compare(const Decimal& a, const Decimal& b);

    // 0 on success, 1 for malformed text, 2 for a magnitude beyond 96 bits.
    static int tryParseCore(const std::string& text, Decimal& result);
    static std::string u128str(unsigned __int128 value);

    unsigned __int128 mantissa_ = 0;
    unsigned char scale_ = 0;
    bool negative_ = false;
};

}  // namespace System
