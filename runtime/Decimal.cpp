#include "runtime/Decimal.h"

#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/OverflowException.h"

namespace System {

constinit const Decimal Decimal::Zero(0, 0, false);
constinit const Decimal Decimal::One(1, 0, false);
constinit const Decimal Decimal::MinusOne(1, 0, true);
constinit const Decimal Decimal::MaxValue(Decimal::maxMantissa, 0, false);
constinit const Decimal Decimal::MinValue(Decimal::maxMantissa, 0, true);

namespace {

unsigned __int128 word(int value)
{
    return static_cast<std::uint32_t>(value);
}

int wordAt(unsigned __int128 mantissa, int index)
{
    return static_cast<int>(static_cast<std::uint32_t>(mantissa >> (32 * index)));
}

// One step of long division by ten, in 32-bit halves so that each division
// has a constant divisor and a 64-bit dividend (a multiplication, no branch).
unsigned divideWordBy10(std::uint64_t& value, unsigned remainder)
{
    const std::uint64_t high = static_cast<std::uint64_t>(remainder) << 32 | value >> 32;
    const std::uint64_t low = (high % 10) << 32 | (value & 0xFFFFFFFFu);
    value = (high / 10) << 32 | low / 10;
    return static_cast<unsigned>(low % 10);
}

std::uint64_t lowWord(unsigned __int128 value)
{
    return static_cast<std::uint64_t>(value);
}

std::uint64_t highWord(unsigned __int128 value)
{
    return static_cast<std::uint64_t>(value >> 64);
}

unsigned __int128 magnitudeOf(unsigned long long value, bool negative)
{
    return negative ? 0 - value : value;
}

}  // namespace

Decimal::Decimal(int lo, int mid, int hi, bool negative, unsigned char scale)
    : mantissa_(word(hi) << 64 | word(mid) << 32 | word(lo)), scale_(scale), negative_(negative)
{
    if (scale > maxScale) {
        throw ArgumentOutOfRangeException("scale", "Decimal scale must be in range 0-28.");
    }
}

Decimal::Decimal(int value)
    : Decimal(static_cast<long long>(value))
{
}

Decimal::Decimal(long value)
    : Decimal(static_cast<long long>(value))
{
}

Decimal::Decimal(long long value)
    : mantissa_(magnitudeOf(static_cast<unsigned long long>(value), value < 0)), negative_(value < 0)
{
}

Decimal::Decimal(unsigned int value)
    : mantissa_(value)
{
}

Decimal::Decimal(unsigned long value)
    : mantissa_(value)
{
}

Decimal::Decimal(unsigned long long value)
    : mantissa_(value)
{
}

void Decimal::GetBits(const Decimal& d, int& lo, int& mid, int& hi, int& flags)
{
    lo = wordAt(d.mantissa_, 0);
    mid = wordAt(d.mantissa_, 1);
    hi = wordAt(d.mantissa_, 2);
    const std::uint32_t sign = d.negative_ ? 0x80000000u : 0u;
    flags = static_cast<int>(sign | static_cast<std::uint32_t>(d.scale_) << 16);
}

Decimal::uint192 Decimal::mul96x96(unsigned __int128 a, unsigned __int128 b)
{
    const std::uint64_t a0 = lowWord(a);
    const std::uint64_t a1 = highWord(a);
    const std::uint64_t b0 = lowWord(b);
    const std::uint64_t b1 = highWord(b);
    const unsigned __int128 low = static_cast<unsigned __int128>(a0) * b0;
    // The cross products have 96 bits at most, so the middle sum stays below 2^98.
    const unsigned __int128 middle = (low >> 64) + static_cast<unsigned __int128>(a0) * b1
        + static_cast<unsigned __int128>(a1) * b0;
    const unsigned __int128 high = (middle >> 64) + static_cast<unsigned __int128>(a1) * b1;
    return uint192{{lowWord(low), lowWord(middle), lowWord(high)}};
}

unsigned Decimal::div192by10(uint192& value)
{
    unsigned remainder = 0;
    for (int i = 2; i >= 0; --i) {
        remainder = divideWordBy10(value.words[i], remainder);
    }
    return remainder;
}

unsigned Decimal::div128by10(unsigned __int128& value)
{
    std::uint64_t high = highWord(value);
    std::uint64_t low = lowWord(value);
    const unsigned remainder = divideWordBy10(low, divideWordBy10(high, 0));
    value = static_cast<unsigned __int128>(high) << 64 | low;
    return remainder;
}

void Decimal::roundedDiv128by10(unsigned __int128& value)
{
    if (div128by10(value) >= 5) {
        ++value;
    }
}

bool Decimal::fits96(const uint192& value)
{
    return value.words[2] == 0 && value.words[1] >> 32 == 0;
}

unsigned __int128 Decimal::to128(const uint192& value)
{
    return static_cast<unsigned __int128>(value.words[1]) << 64 | value.words[0];
}

void Decimal::alignScales(unsigned __int128& a, unsigned char& aScale, unsigned __int128& b, unsigned char& bScale)
{
    while (aScale != bScale) {
        const bool aIsCoarser = aScale < bScale;
        unsigned __int128& coarse = aIsCoarser ? a : b;
        unsigned char& coarseScale = aIsCoarser ? aScale : bScale;
        if (coarse <= tenTimesBound) {
            coarse *= 10;
            ++coarseScale;
        } else {
            // The coarser operand is too large to gain a place: the finer one loses one.
            unsigned __int128& fine = aIsCoarser ? b : a;
            unsigned char& fineScale = aIsCoarser ? bScale : aScale;
            roundedDiv128by10(fine);
            --fineScale;
        }
    }
}

void Decimal::fitMantissa()
{
    while (mantissa_ > maxMantissa) {
        if (scale_ == 0) {
            throw OverflowException("Decimal overflow.");
        }
        roundedDiv128by10(mantissa_);
        --scale_;
    }
}

unsigned __int128 Decimal::integerMagnitude() const
{
    unsigned __int128 magnitude = mantissa_;
    for (unsigned char place = 0; place < scale_; ++place) {
        div128by10(magnitude);
    }
    return magnitude;
}

}  // namespace System
