#pragma once

#include "game/worlds/World.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace WorldsTest {

inline std::string savedBytes(const OmbrixDravlin::Worlds::World& world)
{
    std::ostringstream out;
    world.saveToStream(out);
    return std::move(out).str();
}

inline std::string blobBytes(const OmbrixDravlin::Worlds::Chunk& chunk)
{
    std::ostringstream out;
    chunk.write(out);
    return std::move(out).str();
}

inline OmbrixDravlin::Worlds::World loadedFrom(const std::string& bytes)
{
    std::istringstream in(bytes);
    return OmbrixDravlin::Worlds::World::loadFromStream(in);
}

inline OmbrixDravlin::Worlds::Chunk chunkFrom(const std::string& bytes)
{
    std::istringstream in(bytes);
    return OmbrixDravlin::Worlds::Chunk::read(in);
}

inline void putLittleEndian(std::string& bytes, std::size_t offset, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

inline std::uint64_t littleEndianAt(const std::string& bytes, std::size_t offset, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= std::uint64_t{static_cast<std::uint8_t>(bytes.at(offset + i))} << (8 * i);
    }
    return value;
}

}  // namespace WorldsTest
