#include "game/worlds/BinaryIO.h"
#include "game/worlds/World.h"
#include "game/worlds/WorldFileWriter.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace OmbrixDravlin::Worlds {
namespace {

constexpr char WorldMagic[] = "VWR1";
constexpr std::uint8_t WorldFormatVersion = 2;
constexpr std::uint8_t WorldFlagSawFloorsUpgraded = 0x01;
constexpr std::uint16_t ChunkEntryFlagEmpty = 0x01;
constexpr std::uint64_t WorldHeaderSize = 40;
constexpr std::uint64_t ChunkTableEntrySize = 20;
constexpr std::int32_t MaxMusicTrack = 10;

struct WorldFileHeader {
    std::uint8_t version = 0;
    std::uint8_t chunkEdge = 0;
    std::uint8_t chunksPerAxis = 0;
    std::uint8_t flags = 0;
    std::uint32_t chunkCount = 0;
    std::uint32_t tableOffset = 0;
    std::uint32_t dataOffset = 0;
    std::uint8_t skyRegion = 0;
    std::uint8_t music = 0;
    std::uint32_t missionNumber = 0;
    std::uint32_t spawnPlusOne[3] = {0, 0, 0};
};

struct ChunkTableEntry {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
    std::uint16_t position[3] = {0, 0, 0};
    std::uint16_t flags = 0;
};

std::uint32_t cubeOf(std::uint32_t n)
{
    return n * n * n;
}

WorldFileHeader readWorldFileHeader(std::istream& stream)
{
    char magic[4];
    Binary::readMagic(stream, magic);
    if (std::memcmp(magic, WorldMagic, 4) != 0) {
        throw std::runtime_error("Invalid world magic, expected VWR1");
    }
    WorldFileHeader header;
    header.version = Binary::readU8(stream);
    header.chunkEdge = Binary::readU8(stream);
    header.chunksPerAxis = Binary::readU8(stream);
    header.flags = Binary::readU8(stream);
    header.chunkCount = Binary::readU32LE(stream);
    header.tableOffset = Binary::readU32LE(stream);
    header.dataOffset = Binary::readU32LE(stream);
    header.skyRegion = Binary::readU8(stream);
    header.music = Binary::readU8(stream);
    (void)Binary::readU16LE(stream);
    header.missionNumber = Binary::readU32LE(stream);
    for (std::uint32_t& coordinate : header.spawnPlusOne) {
        coordinate = Binary::readU32LE(stream);
    }
    return header;
}

void validateWorldFileHeader(const WorldFileHeader& header)
{
    if (header.version != WorldFormatVersion) {
        throw std::runtime_error("Unsupported world format version");
    }
    if (header.chunkEdge != VoxelConfig::ChunkEdge) {
        throw std::runtime_error("Unsupported chunk size in world file");
    }
    if (header.flags > WorldFlagSawFloorsUpgraded) {
        throw std::runtime_error("Unsupported world flags");
    }
    if (header.chunksPerAxis < 1 || header.chunksPerAxis > VoxelConfig::MaxWorldChunksPerAxis) {
        throw std::runtime_error("World size outside 1..MaxWorldChunksPerAxis chunks per axis");
    }
    if (header.chunkCount != cubeOf(header.chunksPerAxis)) {
        throw std::runtime_error("World chunk count does not match chunksPerAxis^3");
    }
}

void applySpawnPoint(World& world, const WorldFileHeader& header)
{
    const std::uint32_t* stored = header.spawnPlusOne;
    const int zeros = (stored[0] == 0) + (stored[1] == 0) + (stored[2] == 0);
    if (zeros == 3) {
        return;
    }
    if (zeros != 0) {
        throw std::runtime_error("World spawn point header is incomplete");
    }
    const std::uint32_t limit = world.blocksPerAxis();
    if (stored[0] > limit || stored[1] > limit || stored[2] > limit) {
        throw std::runtime_error("World spawn point is outside world bounds");
    }
    world.setSpawnPoint(static_cast<std::uint16_t>(stored[0] - 1), static_cast<std::uint16_t>(stored[1] - 1),
        static_cast<std::uint16_t>(stored[2] - 1));
}

ChunkTableEntry readChunkTableEntry(std::istream& stream)
{
    ChunkTableEntry entry;
    entry.offset = Binary::readU64LE(stream);
    entry.size = Binary::readU32LE(stream);
    for (std::uint16_t& coordinate : entry.position) {
        coordinate = Binary::readU16LE(stream);
    }
    entry.flags = Binary::readU16LE(stream);
    return entry;
}

std::vector<ChunkTableEntry> readChunkTable(std::istream& stream, const WorldFileHeader& header, std::uint64_t fileLength)
{
    const std::uint64_t tableSize = std::uint64_t{header.chunkCount} * ChunkTableEntrySize;
    if (header.tableOffset < WorldHeaderSize || header.tableOffset > fileLength
        || fileLength - header.tableOffset < tableSize) {
        throw std::runtime_error("Chunk table runs past the end of the world file");
    }
    if (!stream.seekg(header.tableOffset)) {
        throw std::runtime_error("Cannot seek to chunk table");
    }
    std::vector<ChunkTableEntry> table;
    table.reserve(header.chunkCount);
    for (std::uint32_t i = 0; i < header.chunkCount; ++i) {
        table.push_back(readChunkTableEntry(stream));
    }
    return table;
}

Chunk readChunkBlob(std::istream& stream, const ChunkTableEntry& entry, std::uint64_t fileLength)
{
    if (entry.size == 0) {
        throw std::runtime_error("Non-empty chunk table entry has zero size");
    }
    if (entry.offset > fileLength || entry.size > fileLength - entry.offset) {
        throw std::runtime_error("Chunk data runs past the end of the world file");
    }
    if (!stream.seekg(static_cast<std::streamoff>(entry.offset))) {
        throw std::runtime_error("Cannot seek to chunk data");
    }
    std::string bytes(entry.size, '\0');
    stream.read(bytes.data(), entry.size);
    if (static_cast<std::uint64_t>(stream.gcount()) != entry.size) {
        throw std::runtime_error("Cannot read chunk data");
    }
    std::istringstream blob(std::move(bytes));
    return Chunk::read(blob);
}

}  // namespace

void World::saveToStream(std::ostream& stream) const
{
    std::vector<std::string> blobs;
    std::vector<ChunkTableEntry> table;
    std::uint64_t offset = WorldHeaderSize + ChunkTableEntrySize * chunks_.size();
    for (std::uint8_t cz = 0; cz < chunksPerAxis_; ++cz) {
        for (std::uint8_t cy = 0; cy < chunksPerAxis_; ++cy) {
            for (std::uint8_t cx = 0; cx < chunksPerAxis_; ++cx) {
                const Chunk& chunk = chunks_[chunkLinearIndex(cx, cy, cz)];
                ChunkTableEntry entry{0, 0, {cx, cy, cz}, ChunkEntryFlagEmpty};
                if (!chunk.isEmpty()) {
                    std::ostringstream blob;
                    chunk.write(blob);
                    blobs.push_back(std::move(blob).str());
                    if (blobs.back().size() > std::numeric_limits<std::uint32_t>::max()) {
                        throw std::runtime_error("Serialized chunk is too large for v1 world file");
                    }
                    entry = {offset, static_cast<std::uint32_t>(blobs.back().size()), {cx, cy, cz}, 0};
                    offset += entry.size;
                }
                table.push_back(entry);
            }
        }
    }

    const auto chunkCount = static_cast<std::uint32_t>(chunks_.size());
    Binary::writeMagic(stream, WorldMagic);
    Binary::writeU8(stream, WorldFormatVersion);
    Binary::writeU8(stream, VoxelConfig::ChunkEdge);
    Binary::writeU8(stream, chunksPerAxis_);
    Binary::writeU8(stream, legacySawFloors ? 0 : WorldFlagSawFloorsUpgraded);
    Binary::writeU32LE(stream, chunkCount);
    Binary::writeU32LE(stream, static_cast<std::uint32_t>(WorldHeaderSize));
    Binary::writeU32LE(stream, static_cast<std::uint32_t>(WorldHeaderSize + ChunkTableEntrySize * chunkCount));
    Binary::writeU8(stream, static_cast<std::uint8_t>(skyRegion));
    Binary::writeU8(stream, static_cast<std::uint8_t>(music));
    Binary::writeU16LE(stream, 0);
    Binary::writeU32LE(stream, static_cast<std::uint32_t>(missionNumber));
    for (const std::uint16_t coordinate : {spawnX, spawnY, spawnZ}) {
        Binary::writeU32LE(stream, hasSpawnPoint ? coordinate + 1u : 0u);
    }
    for (const ChunkTableEntry& entry : table) {
        Binary::writeU64LE(stream, entry.offset);
        Binary::writeU32LE(stream, entry.size);
        for (const std::uint16_t coordinate : entry.position) {
            Binary::writeU16LE(stream, coordinate);
        }
        Binary::writeU16LE(stream, entry.flags);
    }
    for (const std::string& blob : blobs) {
        if (!stream.write(blob.data(), static_cast<std::streamsize>(blob.size()))) {
            throw std::runtime_error("Failed to write chunk data");
        }
    }
}

World World::loadFromStream(std::istream& stream)
{
    const std::uint64_t fileLength = Binary::remainingBytes(stream);
    const WorldFileHeader header = readWorldFileHeader(stream);
    validateWorldFileHeader(header);

    World world(header.chunksPerAxis);
    world.legacySawFloors = (header.flags & WorldFlagSawFloorsUpgraded) == 0;
    world.skyRegion = header.skyRegion;
    world.music = header.music > MaxMusicTrack ? 0 : header.music;
    world.missionNumber = static_cast<std::int32_t>(header.missionNumber);
    applySpawnPoint(world, header);

    std::vector<bool> listed(world.chunks_.size(), false);
    for (const ChunkTableEntry& entry : readChunkTable(stream, header, fileLength)) {
        const std::uint16_t* position = entry.position;
        if (position[0] >= world.chunksPerAxis_ || position[1] >= world.chunksPerAxis_
            || position[2] >= world.chunksPerAxis_) {
            throw std::runtime_error("Chunk table contains out-of-range chunk position");
        }
        const std::size_t index = world.chunkLinearIndex(static_cast<std::uint8_t>(position[0]),
            static_cast<std::uint8_t>(position[1]), static_cast<std::uint8_t>(position[2]));
        if (listed[index]) {
            throw std::runtime_error("Chunk table lists the same chunk twice");
        }
        listed[index] = true;
        if ((entry.flags & ChunkEntryFlagEmpty) == 0) {
            world.chunks_[index] = readChunkBlob(stream, entry, fileLength);
        }
    }
    return world;
}

void World::saveToFile(const std::filesystem::path& path) const
{
    std::ostringstream bytes;
    saveToStream(bytes);
    WorldFileWriter().replace(path, bytes.view());
}

World World::loadFromFile(const std::filesystem::path& path)
{
    // A folder opens as a stream too, and would then read as an empty file.
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored)) {
        throw std::runtime_error("Cannot open world file for reading");
    }
    return loadFromStream(file);
}

}  // namespace OmbrixDravlin::Worlds
