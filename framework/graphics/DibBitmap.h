#pragma once

#include <cstdint>
#include <span>
#include <vector>

// BMP repairs the picture decoder cannot do itself.
namespace VRA::Internal::Graphics {

// A BMP body without its 14-byte file header: at least 40 bytes, not starting
// with "BM", beginning with a 40-, 108- or 124-byte information header.
bool IsDeviceIndependentBitmap(std::span<const std::uint8_t> bytes);

// A file header followed by the body; throws std::invalid_argument when the
// bytes are not a DIB body.
std::vector<std::uint8_t> WithBitmapFileHeader(std::span<const std::uint8_t> body);

// A BMP file of more than 8 bits per pixel with the bytes between its headers
// and its pixels removed and its offsets patched; empty when there is no such
// gap or the bytes are not such a file.
std::vector<std::uint8_t> WithoutBitmapPixelGap(std::span<const std::uint8_t> file);

}  // namespace VRA::Internal::Graphics
