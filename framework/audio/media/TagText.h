#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VRA::Internal::Media {

// UTF-16 to UTF-8 up to the first zero unit. Surrogate pairs are joined; a
// lone surrogate keeps its own three-byte form so no text is dropped.
std::string Utf16ToUtf8(const std::uint8_t* bytes, std::size_t length, bool bigEndian);

// ISO-8859-1 to UTF-8 up to the first zero byte.
std::string Latin1ToUtf8(const std::uint8_t* bytes, std::size_t length);

// The bytes as they are, up to the first zero byte.
std::string BytesToFirstZero(const std::uint8_t* bytes, std::size_t length);

}  // namespace VRA::Internal::Media
