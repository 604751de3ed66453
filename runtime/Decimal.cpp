#include "runtime/Decimal.h"

#include "runtime/ArgumentOutOfRangeException.h"

#include <cstdint>

namespace System {

namespace {

constexpr unsigned char maxScale = 28;

unsigned __int128 word(int value)
{
    return static_cast<std::uint32_t>(value);
}

int wordAt(unsigned __int128 mantissa, int index)
{
    return static_cast<int>(static_cast<std::uint32_t>(mantissa >> (32 * index)));
}

}  // namespace

Decimal::Decimal(int lo, int mid, int hi, bool negative, unsigned char scale)
    : mantissa_(word(hi) << 64 | word(mid) << 32 | word(lo)), scale_(scale), negative_(negative)
{
    if (scale > maxScale) {
        throw ArgumentOutOfRangeException("scale", "Decimal scale must be in range 0-28.");
    }
}

void Decimal::GetBits(const Decimal& d, int& lo, int& mid, int& hi, int& flags)
{
    lo = wordAt(d.mantissa_, 0);
    mid = wordAt(d.mantissa_, 1);
    hi = wordAt(d.mantissa_, 2);
    const std::uint32_t sign = d.negative_ ? 0x80000000u : 0u;
    flags = static_cast<int>(sign | static_cast<std::uint32_t>(d.scale_) << 16);
}

}  // namespace System
