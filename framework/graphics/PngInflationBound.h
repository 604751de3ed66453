#pragma once

#include <cstdint>
#include <span>

namespace VRA::Internal::Graphics {

// The system PNG decoder reads zeros past the end of a truncated compressed
// stream and grows its output without bound. A PNG passes only when its image
// data inflates to an end within what its header can describe; anything that
// is not a PNG passes unchecked.
bool PngInflationIsBounded(std::span<const std::uint8_t> file);

// Whether the bytes start with the eight-byte PNG signature.
bool IsPngSignature(std::span<const std::uint8_t> bytes);

}  // namespace VRA::Internal::Graphics
