#pragma once

#include "game/worlds/Block.h"
#include "game/worlds/Chunk.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <istream>
#include <ostream>
#include <vector>

namespace OmbrixDravlin::Worlds {

// A cube of 1 to 10 chunks per axis addressed by world block coordinates,
// with the world's settings, an optional spawn point, per-block metadata and
// a short log of block changes. Consumers that mirror the world keep the
// change stamp they last processed and ask for the changes since then; every
// metadata change empties the log, so they rebuild instead.
class World {
public:
    struct BlockChange {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t z = 0;
        Block before;
        Block after;

        friend bool operator==(const BlockChange&, const BlockChange&) = default;
    };
    struct BlockChanges {
        bool complete = false;
        std::vector<BlockChange> changes;
    };
    struct BlockMetadata {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t z = 0;
        std::uint16_t key = 0;
        std::vector<std::uint8_t> payload;

        friend bool operator==(const BlockMetadata&, const BlockMetadata&) = default;
    };

    static constexpr std::size_t ChangeLogCapacity = 256;

    explicit World(std::uint8_t chunksPerAxis);

    std::uint8_t chunksPerAxis() const { return chunksPerAxis_; }
    std::uint16_t blocksPerAxis() const { return static_cast<std::uint16_t>(chunksPerAxis_ * VoxelConfig::ChunkEdge); }
    std::size_t chunkCount() const { return chunks_.size(); }

    const Chunk& chunk(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz) const;
    Chunk& chunk(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz);
    std::size_t chunkLinearIndex(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz) const
    {
        return (std::size_t{cz} * chunksPerAxis_ + cy) * chunksPerAxis_ + cx;
    }
    void validateBlockPosition(std::uint16_t x, std::uint16_t y, std::uint16_t z) const
    {
        const std::uint16_t limit = blocksPerAxis();
        if (x >= limit || y >= limit || z >= limit) {
            throwBlockPositionOutside();
        }
    }
    void validateChunkPosition(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz) const;

    Block getBlock(std::uint16_t x, std::uint16_t y, std::uint16_t z) const
    {
        validateBlockPosition(x, y, z);
        constexpr std::uint16_t edge = VoxelConfig::ChunkEdge;
        const Chunk& containing = chunks_[chunkLinearIndex(static_cast<std::uint8_t>(x / edge),
            static_cast<std::uint8_t>(y / edge), static_cast<std::uint8_t>(z / edge))];
        return containing.getBlock(static_cast<std::uint8_t>(x % edge), static_cast<std::uint8_t>(y % edge),
            static_cast<std::uint8_t>(z % edge));
    }
    void setBlock(std::uint16_t x, std::uint16_t y, std::uint16_t z, Block value);
    void setSpawnPoint(std::uint16_t x, std::uint16_t y, std::uint16_t z);
    BlockChanges blockChangesSince(std::uint32_t stamp) const;

    void setBlockExtraMetadata(
        std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key, std::vector<std::uint8_t> payload);
    // Valid until the next metadata change of that block's chunk.
    const std::vector<std::uint8_t>* findBlockExtraMetadata(
        std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key) const;
    bool removeBlockExtraMetadata(std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key);
    std::vector<BlockMetadata> collectExtraMetadata(std::uint16_t key) const;

    // The world file "VWR1"; the change log and stamp are not stored.
    void saveToStream(std::ostream& stream) const;
    static World loadFromStream(std::istream& stream);
    void saveToFile(const std::filesystem::path& path) const;
    static World loadFromFile(const std::filesystem::path& path);

    std::int32_t skyRegion = 0;
    std::int32_t music = 0;
    std::int32_t missionNumber = 0;
    bool legacySawFloors = false;
    bool hasSpawnPoint = false;
    std::uint16_t spawnX = 0;
    std::uint16_t spawnY = 0;
    std::uint16_t spawnZ = 0;
    std::uint32_t changeStamp = 0;

private:
    [[noreturn]] static void throwBlockPositionOutside();
    const Chunk& chunkContaining(std::uint16_t x, std::uint16_t y, std::uint16_t z) const;
    Chunk& chunkContaining(std::uint16_t x, std::uint16_t y, std::uint16_t z);
    static std::uint32_t localIndexOf(std::uint16_t x, std::uint16_t y, std::uint16_t z);
    void recordMetadataChange();

    std::uint8_t chunksPerAxis_;
    std::vector<Chunk> chunks_;
    std::deque<BlockChange> changeLog_;
};

}  // namespace OmbrixDravlin::Worlds
