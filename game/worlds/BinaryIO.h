#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// Little-endian reads and writes on standard byte streams for the world file.
namespace OmbrixDravlin::Worlds::Binary {

void writeU8(std::ostream& stream, std::uint8_t value);
void writeU16LE(std::ostream& stream, std::uint16_t value);
void writeU32LE(std::ostream& stream, std::uint32_t value);
void writeU64LE(std::ostream& stream, std::uint64_t value);
// Writes the first four characters of the text.
void writeMagic(std::ostream& stream, std::string_view magic);

std::uint8_t readU8(std::istream& stream);
std::uint16_t readU16LE(std::istream& stream);
std::uint32_t readU32LE(std::istream& stream);
std::uint64_t readU64LE(std::istream& stream);
void readMagic(std::istream& stream, char (&buffer)[4]);

// Bytes between the read position and the end; the position is kept.
std::uint64_t remainingBytes(std::istream& stream);

}  // namespace OmbrixDravlin::Worlds::Binary
