#include "framework/math/PackedVectorChannels.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace VRA::Internal::Math {

namespace {

float ClampedOrZero(float value, float low, float high) noexcept
{
    if (std::isnan(value)) {
        return 0.0f;
    }
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

std::uint32_t PackUnsignedNormal(float value, std::uint32_t maximum) noexcept
{
    const float scaled = ClampedOrZero(value, 0.0f, 1.0f) * static_cast<float>(maximum);
    return static_cast<std::uint32_t>(std::nearbyint(scaled));
}

float UnpackUnsignedNormal(std::uint32_t bits, std::uint32_t maximum) noexcept
{
    return static_cast<float>(bits & maximum) / static_cast<float>(maximum);
}

std::uint32_t PackSignedNormal(float value, int bitCount) noexcept
{
    const auto maximum = static_cast<float>((1u << (bitCount - 1)) - 1u);
    const float scaled = ClampedOrZero(value, -1.0f, 1.0f) * maximum;
    const auto code = static_cast<std::int32_t>(std::nearbyint(scaled));
    return static_cast<std::uint32_t>(code) & ((1u << bitCount) - 1u);
}

float UnpackSignedNormal(std::uint32_t bits, int bitCount) noexcept
{
    const std::uint32_t mask = (1u << bitCount) - 1u;
    const std::uint32_t signBit = 1u << (bitCount - 1);
    const std::int32_t code = static_cast<std::int32_t>((bits & mask) ^ signBit) - static_cast<std::int32_t>(signBit);
    const auto maximum = static_cast<float>(signBit - 1u);
    const float value = static_cast<float>(code) / maximum;
    return value < -1.0f ? -1.0f : value;
}

std::uint16_t FloatToHalfBits(float value) noexcept
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000u);
    const std::uint32_t magnitude = bits & 0x7FFFFFFFu;
    if (magnitude > 0x47FFEFFFu) {
        return static_cast<std::uint16_t>(sign | 0x7FFFu);
    }
    if (magnitude > 0x387FFFFFu) {
        return static_cast<std::uint16_t>(
            sign | ((magnitude - (112u << 23) + 0xFFFu + ((magnitude >> 13) & 1u)) >> 13));
    }
    const std::uint32_t shift = 113u - (magnitude >> 23);
    if (shift > 31u) {
        return sign;
    }
    const std::uint32_t mantissa = ((magnitude & 0x7FFFFFu) | 0x800000u) >> shift;
    return static_cast<std::uint16_t>(sign | ((mantissa + ((mantissa >> 13) & 1u) + 0xFFFu) >> 13));
}

float HalfBitsToFloat(std::uint16_t bits) noexcept
{
    const std::uint32_t half = bits;
    const std::uint32_t sign = (half & 0x8000u) << 16;
    if ((half & 0x7C00u) == 0) {
        const float magnitude = std::ldexp(static_cast<float>(half & 0x3FFu), -24);
        return sign != 0 ? -magnitude : magnitude;
    }
    return std::bit_cast<float>(sign | (((half & 0x7FFFu) << 13) + 0x38000000u));
}

}  // namespace VRA::Internal::Math
