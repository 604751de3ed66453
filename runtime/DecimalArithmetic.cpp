#include "runtime/Decimal.h"

#include "runtime/DivideByZeroException.h"
#include "runtime/OverflowException.h"

namespace System {

namespace {

constexpr const char* kOverflow = "Decimal overflow.";

[[noreturn]] void throwDivideByZero()
{
    throw DivideByZeroException("Attempted to divide by zero.");
}

// Whether x * 10^steps is below limit, without leaving 128 bits (limit < 2^97).
bool scaledBelow(unsigned __int128 x, int steps, unsigned __int128 limit)
{
    for (; steps > 0; --steps) {
        if (x >= limit) {
            return false;
        }
        x *= 10;
    }
    return x < limit;
}

}  // namespace

Decimal Decimal::operator+(const Decimal& other) const
{
    unsigned __int128 a = mantissa_;
    unsigned char aScale = scale_;
    unsigned __int128 b = other.mantissa_;
    unsigned char bScale = other.scale_;
    alignScales(a, aScale, b, bScale);

    if (negative_ == other.negative_) {
        Decimal sum(a + b, aScale, negative_);
        sum.fitMantissa();
        sum.negative_ = negative_ && sum.mantissa_ != 0;
        return sum;
    }
    if (a >= b) {
        return Decimal(a - b, aScale, negative_ && a != b);
    }
    return Decimal(b - a, aScale, other.negative_);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    if (other.mantissa_ == 0) {
        return *this;
    }
    return *this + Decimal(other.mantissa_, other.scale_, !other.negative_);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    if (mantissa_ == 0 || other.mantissa_ == 0) {
        return Zero;
    }
    uint192 product = mul96x96(mantissa_, other.mantissa_);
    int scale = scale_ + other.scale_;
    while (!fits96(product) || scale > maxScale) {
        if (scale == 0) {
            throw OverflowException(kOverflow);
        }
        if (div192by10(product) >= 5) {
            for (std::uint64_t& word : product.words) {
                if (++word != 0) {
                    break;
                }
            }
        }
        --scale;
    }
    return Decimal(to128(product), static_cast<unsigned char>(scale), negative_ != other.negative_);
}

Decimal Decimal::operator/(const Decimal& other) const
{
    if (other.mantissa_ == 0) {
        throwDivideByZero();
    }
    if (mantissa_ == 0) {
        return Zero;
    }
    // Gain as many places as 96 bits allow before dividing, up to the largest scale.
    int scale = scale_ - other.scale_;
    unsigned __int128 dividend = mantissa_;
    while (scale < maxScale && dividend <= tenTimesBound) {
        dividend *= 10;
        ++scale;
    }
    unsigned __int128 quotient = dividend / other.mantissa_;
    if (2 * (dividend % other.mantissa_) >= other.mantissa_) {
        ++quotient;
    }
    for (; scale < 0; ++scale) {
        if (quotient > tenTimesBound) {
            throw OverflowException(kOverflow);
        }
        quotient *= 10;
    }
    Decimal result(quotient, static_cast<unsigned char>(scale), negative_ != other.negative_);
    result.fitMantissa();
    return result;
}

// Computed exactly at the finer of the two scales, where it always fits: going
// through the rounded quotient could make the integer quotient one too large
// (and the remainder take the wrong sign) or overflow for no reason.
Decimal Decimal::operator%(const Decimal& other) const
{
    if (other.mantissa_ == 0) {
        throwDivideByZero();
    }
    unsigned __int128 remainder = 0;
    if (scale_ >= other.scale_) {
        const int steps = scale_ - other.scale_;
        if (!scaledBelow(other.mantissa_, steps, mantissa_ + 1)) {
            return *this;  // |this| < |other|
        }
        unsigned __int128 divisor = other.mantissa_;
        for (int step = 0; step < steps; ++step) {
            divisor *= 10;
        }
        remainder = mantissa_ % divisor;
    } else {
        const int steps = other.scale_ - scale_;
        if (scaledBelow(mantissa_, steps, other.mantissa_)) {
            return *this;
        }
        remainder = mantissa_ % other.mantissa_;
        for (int step = 0; step < steps; ++step) {
            remainder = remainder * 10 % other.mantissa_;
        }
    }
    const unsigned char scale = scale_ > other.scale_ ? scale_ : other.scale_;
    return Decimal(remainder, scale, negative_ && remainder != 0);
}

Decimal Decimal::operator-() const
{
    if (mantissa_ == 0) {
        return *this;
    }
    return Decimal(mantissa_, scale_, !negative_);
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    return *this = *this + other;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    return *this = *this - other;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    return *this = *this * other;
}

Decimal& Decimal::operator/=(const Decimal& other)
{
    return *this = *this / other;
}

int Decimal::compare(const Decimal& a, const Decimal& b)
{
    if (a.negative_ != b.negative_) {
        if (a.mantissa_ == 0 && b.mantissa_ == 0) {
            return 0;
        }
        return a.negative_ ? -1 : 1;
    }
    unsigned __int128 x = a.mantissa_;
    unsigned char xScale = a.scale_;
    unsigned __int128 y = b.mantissa_;
    unsigned char yScale = b.scale_;
    alignScales(x, xScale, y, yScale);
    const int magnitudeOrder = x < y ? -1 : (x > y ? 1 : 0);
    return a.negative_ ? -magnitudeOrder : magnitudeOrder;
}

bool Decimal::operator==(const Decimal& other) const
{
    return compare(*this, other) == 0;
}

bool Decimal::operator!=(const Decimal& other) const
{
    return compare(*this, other) != 0;
}

bool Decimal::operator<(const Decimal& other) const
{
    return compare(*this, other) < 0;
}

bool Decimal::operator<=(const Decimal& other) const
{
    return compare(*this, other) <= 0;
}

bool Decimal::operator>(const Decimal& other) const
{
    return compare(*this, other) > 0;
}

bool Decimal::operator>=(const Decimal& other) const
{
    return compare(*this, other) >= 0;
}

Decimal Decimal::Abs(const Decimal& d)
{
    return Decimal(d.mantissa_, d.scale_, false);
}

}  // namespace System
