#pragma once

#include <cstdint>

namespace VRA::Internal::Math {

// Channel packing shared by the packed-vector types. Values are clamped to
// the channel's range (NaN counts as 0) and rounded half to even.
[[nodiscard]] std::uint32_t PackUnsignedNormal(float value, std::uint32_t maximum) noexcept;
[[nodiscard]] float UnpackUnsignedNormal(std::uint32_t bits, std::uint32_t maximum) noexcept;
// Two's complement in `bitCount` bits, scaled by 2^(bitCount-1) - 1.
[[nodiscard]] std::uint32_t PackSignedNormal(float value, int bitCount) noexcept;
// The most negative code reads as -1 like its neighbour.
[[nodiscard]] float UnpackSignedNormal(std::uint32_t bits, int bitCount) noexcept;

// Half floats as the packed formats store them: values past the half range
// saturate to 0x7FFF with their sign, exponent 31 reads back as a finite number.
[[nodiscard]] std::uint16_t FloatToHalfBits(float value) noexcept;
[[nodiscard]] float HalfBitsToFloat(std::uint16_t bits) noexcept;

}  // namespace VRA::Internal::Math
