#include "runtime/Decimal.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/OverflowException.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace System {

namespace {

// 10^scale, each correctly rounded.
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
constexpr double kTwoTo96 = 79228162514264337593543950336.0;
constexpr int kMaxDoublePlaces = 15;

bool isWhole(double value)
{
    return value >= kTwoTo52 || value == std::floor(value);
}

// A non-negative double below or at 2^96 rounded to an integer, halves away from zero.
unsigned __int128 roundedInteger(double value)
{
    double high = std::floor(value / kTwoTo64);
    double low = std::round(value - high * kTwoTo64);
    if (low >= kTwoTo64) {
        low -= kTwoTo64;
        high += 1;
    }
    return static_cast<unsigned __int128>(static_cast<std::uint64_t>(high)) << 64
        | static_cast<std::uint64_t>(low);
}

// The truncated magnitude as a T; a negative value whose magnitude is zero gives 0.
template <typename T>
T integerOrThrow(unsigned __int128 magnitude, bool negative, const char* typeName)
{
    const unsigned __int128 positiveLimit = std::numeric_limits<T>::max();
    const unsigned __int128 negativeLimit = std::is_signed_v<T> ? positiveLimit + 1 : 0;
    if (magnitude > (negative ? negativeLimit : positiveLimit)) {
        throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
    }
    const auto bits = static_cast<unsigned long long>(magnitude);
    return static_cast<T>(negative ? 0 - bits : bits);
}

unsigned __int128 wideTenPower(int exponent)
{
    unsigned __int128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

bool roundsAway(MidpointRounding mode, bool negative, bool quotientIsOdd, unsigned __int128 remainder,
    unsigned __int128 half)
{
    switch (mode) {
    case MidpointRounding::ToEven:
        return remainder > half || (remainder == half && quotientIsOdd);
    case MidpointRounding::AwayFromZero:
        return remainder >= half;
    case MidpointRounding::ToZero:
        return false;
    case MidpointRounding::ToNegativeInfinity:
        return negative && remainder != 0;
    case MidpointRounding::ToPositiveInfinity:
        return !negative && remainder != 0;
    }
    return false;
}

}  // namespace

Decimal::Decimal(double value)
{
    if (std::isnan(value)) {
        throw OverflowException("Cannot convert NaN to Decimal.");
    }
    if (std::isinf(value)) {
        throw OverflowException("Cannot convert Infinity to Decimal.");
    }
    // Scaled by repeated multiplications, each rounded: the places are those of
    // the scaled double, not of the shortest text of the value.
    double scaled = std::fabs(value);
    int scale = 0;
    while (scale < kMaxDoublePlaces && !isWhole(scaled)) {
        scaled *= 10.0;
        ++scale;
    }
    if (scaled > kTwoTo96) {
        throw OverflowException("Value too large for Decimal.");
    }
    mantissa_ = roundedInteger(scaled);
    scale_ = static_cast<unsigned char>(scale);
    fitMantissa();
    while (scale_ > 0) {
        unsigned __int128 shorter = mantissa_;
        if (div128by10(shorter) != 0) {
            break;
        }
        mantissa_ = shorter;
        --scale_;
    }
    if (mantissa_ == 0) {
        scale_ = 0;
    }
    negative_ = std::signbit(value) && mantissa_ != 0;
}

Decimal::Decimal(float value)
    : Decimal(static_cast<double>(value))
{
}

double Decimal::ToDouble() const
{
    const double high = static_cast<double>(static_cast<std::uint64_t>(mantissa_ >> 64));
    const double low = static_cast<double>(static_cast<std::uint64_t>(mantissa_));
    const double magnitude = (high * kTwoTo64 + low) / kPow10[scale_];
    return negative_ ? -magnitude : magnitude;
}

float Decimal::ToSingle() const
{
    return static_cast<float>(ToDouble());
}

int Decimal::ToInt32() const
{
    return integerOrThrow<int>(integerMagnitude(), negative_, "an Int32");
}

long long Decimal::ToInt64() const
{
    return integerOrThrow<long long>(integerMagnitude(), negative_, "an Int64");
}

unsigned int Decimal::ToUInt32() const
{
    return integerOrThrow<unsigned int>(integerMagnitude(), negative_, "a UInt32");
}

unsigned long long Decimal::ToUInt64() const
{
    return integerOrThrow<unsigned long long>(integerMagnitude(), negative_, "a UInt64");
}

unsigned char Decimal::ToByte(const Decimal& d)
{
    return integerOrThrow<unsigned char>(d.integerMagnitude(), d.negative_, "an unsigned byte");
}

signed char Decimal::ToSByte(const Decimal& d)
{
    return integerOrThrow<signed char>(d.integerMagnitude(), d.negative_, "a signed byte");
}

short Decimal::ToInt16(const Decimal& d)
{
    return integerOrThrow<short>(d.integerMagnitude(), d.negative_, "an Int16");
}

unsigned short Decimal::ToUInt16(const Decimal& d)
{
    return integerOrThrow<unsigned short>(d.integerMagnitude(), d.negative_, "a UInt16");
}

Decimal Decimal::Truncate(const Decimal& d)
{
    if (d.scale_ == 0) {
        return d;
    }
    const unsigned __int128 magnitude = d.integerMagnitude();
    return Decimal(magnitude, 0, d.negative_ && magnitude != 0);
}

Decimal Decimal::Floor(const Decimal& d)
{
    const Decimal truncated = Truncate(d);
    if (!d.negative_ || truncated == d) {
        return truncated;
    }
    return truncated + MinusOne;
}

Decimal Decimal::Ceiling(const Decimal& d)
{
    const Decimal truncated = Truncate(d);
    if (d.negative_ || truncated == d) {
        return truncated;
    }
    return truncated + One;
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode)
{
    if (static_cast<unsigned>(decimals) > maxScale) {
        throw ArgumentOutOfRangeException("decimals", "decimals must be in range 0-28.");
    }
    const auto modeValue = static_cast<std::int32_t>(mode);
    if (static_cast<std::uint32_t>(modeValue) > static_cast<std::uint32_t>(MidpointRounding::ToPositiveInfinity)) {
        throw ArgumentException("The value '" + std::to_string(modeValue)
                + "' is not valid for this usage of the type MidpointRounding.",
            "mode");
    }
    if (decimals >= d.scale_) {
        return d;
    }
    const unsigned __int128 unit = wideTenPower(d.scale_ - decimals);
    unsigned __int128 quotient = d.mantissa_ / unit;
    const unsigned __int128 remainder = d.mantissa_ % unit;
    if (roundsAway(mode, d.negative_, (quotient & 1) != 0, remainder, unit >> 1)) {
        ++quotient;
    }
    return Decimal(quotient, static_cast<unsigned char>(decimals), d.negative_ && quotient != 0);
}

}  // namespace System
