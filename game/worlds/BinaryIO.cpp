#include "game/worlds/BinaryIO.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin::Worlds::Binary {
namespace {

void writeLittleEndian(std::ostream& stream, std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        stream.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    if (!stream) {
        throw std::runtime_error("Failed to write to binary stream");
    }
}

std::uint64_t readLittleEndian(std::istream& stream, int byteCount)
{
    std::uint64_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        const auto byte = stream.get();
        if (byte == std::istream::traits_type::eof()) {
            throw std::runtime_error("Unexpected end of binary stream while reading uint8");
        }
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(byte)) << (8 * i);
    }
    return value;
}

}  // namespace

void writeU8(std::ostream& stream, std::uint8_t value) { writeLittleEndian(stream, value, 1); }
void writeU16LE(std::ostream& stream, std::uint16_t value) { writeLittleEndian(stream, value, 2); }
void writeU32LE(std::ostream& stream, std::uint32_t value) { writeLittleEndian(stream, value, 4); }
void writeU64LE(std::ostream& stream, std::uint64_t value) { writeLittleEndian(stream, value, 8); }

void writeMagic(std::ostream& stream, std::string_view magic)
{
    stream.write(magic.data(), static_cast<std::streamsize>(std::min<std::size_t>(magic.size(), 4)));
    if (!stream) {
        throw std::runtime_error("Failed to write to binary stream");
    }
}

std::uint8_t readU8(std::istream& stream) { return static_cast<std::uint8_t>(readLittleEndian(stream, 1)); }
std::uint16_t readU16LE(std::istream& stream) { return static_cast<std::uint16_t>(readLittleEndian(stream, 2)); }
std::uint32_t readU32LE(std::istream& stream) { return static_cast<std::uint32_t>(readLittleEndian(stream, 4)); }
std::uint64_t readU64LE(std::istream& stream) { return readLittleEndian(stream, 8); }

void readMagic(std::istream& stream, char (&buffer)[4])
{
    stream.read(buffer, 4);
    if (stream.gcount() != 4) {
        throw std::runtime_error("Unexpected end of binary stream");
    }
}

std::uint64_t remainingBytes(std::istream& stream)
{
    const std::istream::pos_type position = stream.tellg();
    if (position == std::istream::pos_type(-1)) {
        throw std::runtime_error("Cannot tell the stream's read position");
    }
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    stream.seekg(position);
    if (!stream || end == std::istream::pos_type(-1) || end < position) {
        throw std::runtime_error("Cannot measure the stream's remaining length");
    }
    return static_cast<std::uint64_t>(end - position);
}

}  // namespace OmbrixDravlin::Worlds::Binary
