#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace VRA::Internal::Input {

// The pad parts never hash to 0: an all-zero XOR answers INT32_MAX instead.
constexpr std::int32_t NonZeroHash(std::uint32_t hash)
{
    return hash == 0 ? 2147483647 : static_cast<std::int32_t>(hash);
}

constexpr std::uint32_t XorFloatBits(std::initializer_list<float> values)
{
    std::uint32_t hash = 0;
    for (const float value : values) {
        hash ^= std::bit_cast<std::uint32_t>(value);
    }
    return hash;
}

}  // namespace VRA::Internal::Input
