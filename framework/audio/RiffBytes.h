#pragma once

#include "runtime/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VRA::Internal::Audio {

// Little-endian fields of RIFF images and ADPCM blocks. Readers take a pointer
// the caller has already checked to hold the value's bytes.
inline std::uint16_t readUInt16LE(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(System::detail::readLittleEndian(bytes, 2));
}

inline std::int16_t readInt16LE(const std::uint8_t* bytes)
{
    return static_cast<std::int16_t>(readUInt16LE(bytes));
}

inline std::uint32_t readUInt32LE(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(System::detail::readLittleEndian(bytes, 4));
}

inline void appendUInt16LE(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendUInt32LE(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

// The first four characters of a chunk identifier such as "fmt ".
inline void appendFourCC(std::vector<std::uint8_t>& bytes, const char* fourCC)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(fourCC[i]));
    }
}

}  // namespace VRA::Internal::Audio
