#include "game/worlds/World.h"

#include <stdexcept>

namespace OmbrixDravlin::Worlds {
namespace {

constexpr std::uint8_t Edge = VoxelConfig::ChunkEdge;

std::uint8_t checkedChunksPerAxis(std::uint8_t chunksPerAxis)
{
    if (chunksPerAxis == 0) {
        throw std::out_of_range("World must have at least one chunk per axis");
    }
    if (chunksPerAxis > VoxelConfig::MaxWorldChunksPerAxis) {
        throw std::out_of_range("World is larger than VoxelConfig::MaxWorldChunksPerAxis chunks per axis");
    }
    return chunksPerAxis;
}

std::uint8_t localCoordinate(std::uint16_t worldCoordinate)
{
    return static_cast<std::uint8_t>(worldCoordinate % Edge);
}

std::uint8_t chunkCoordinate(std::uint16_t worldCoordinate)
{
    return static_cast<std::uint8_t>(worldCoordinate / Edge);
}

}  // namespace

World::World(std::uint8_t chunksPerAxis)
    : chunksPerAxis_(checkedChunksPerAxis(chunksPerAxis)),
      chunks_(std::size_t{chunksPerAxis} * chunksPerAxis * chunksPerAxis)
{
}

const Chunk& World::chunk(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz) const
{
    validateChunkPosition(cx, cy, cz);
    return chunks_[chunkLinearIndex(cx, cy, cz)];
}

Chunk& World::chunk(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz)
{
    validateChunkPosition(cx, cy, cz);
    return chunks_[chunkLinearIndex(cx, cy, cz)];
}

void World::throwBlockPositionOutside()
{
    throw std::out_of_range("World block position is outside of world bounds");
}

void World::validateChunkPosition(std::uint8_t cx, std::uint8_t cy, std::uint8_t cz) const
{
    if (cx >= chunksPerAxis_ || cy >= chunksPerAxis_ || cz >= chunksPerAxis_) {
        throw std::out_of_range("Chunk position is outside of world bounds");
    }
}

const Chunk& World::chunkContaining(std::uint16_t x, std::uint16_t y, std::uint16_t z) const
{
    return chunks_[chunkLinearIndex(chunkCoordinate(x), chunkCoordinate(y), chunkCoordinate(z))];
}

Chunk& World::chunkContaining(std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return chunks_[chunkLinearIndex(chunkCoordinate(x), chunkCoordinate(y), chunkCoordinate(z))];
}

std::uint32_t World::localIndexOf(std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    return Chunk::linearIndex(localCoordinate(x), localCoordinate(y), localCoordinate(z));
}

void World::setBlock(std::uint16_t x, std::uint16_t y, std::uint16_t z, Block value)
{
    validateBlockPosition(x, y, z);
    Chunk& target = chunkContaining(x, y, z);
    const Block before = target.getBlock(localCoordinate(x), localCoordinate(y), localCoordinate(z));
    target.setBlock(localCoordinate(x), localCoordinate(y), localCoordinate(z), value);
    if (value == before) {
        return;
    }
    if (changeLog_.size() >= ChangeLogCapacity) {
        changeLog_.pop_front();
    }
    changeLog_.push_back({x, y, z, before, value});
    ++changeStamp;
}

void World::setSpawnPoint(std::uint16_t x, std::uint16_t y, std::uint16_t z)
{
    validateBlockPosition(x, y, z);
    spawnX = x;
    spawnY = y;
    spawnZ = z;
    hasSpawnPoint = true;
}

World::BlockChanges World::blockChangesSince(std::uint32_t stamp) const
{
    const std::uint32_t missed = changeStamp - stamp;
    if (missed > changeLog_.size()) {
        return {false, {}};
    }
    return {true, {changeLog_.end() - missed, changeLog_.end()}};
}

void World::recordMetadataChange()
{
    changeLog_.clear();
    ++changeStamp;
}

void World::setBlockExtraMetadata(
    std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key, std::vector<std::uint8_t> payload)
{
    validateBlockPosition(x, y, z);
    chunkContaining(x, y, z).setExtraMetadata(localIndexOf(x, y, z), key, std::move(payload));
    recordMetadataChange();
}

const std::vector<std::uint8_t>* World::findBlockExtraMetadata(
    std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key) const
{
    validateBlockPosition(x, y, z);
    return chunkContaining(x, y, z).findExtraMetadata(localIndexOf(x, y, z), key);
}

bool World::removeBlockExtraMetadata(std::uint16_t x, std::uint16_t y, std::uint16_t z, std::uint16_t key)
{
    validateBlockPosition(x, y, z);
    if (!chunkContaining(x, y, z).removeExtraMetadata(localIndexOf(x, y, z), key)) {
        return false;
    }
    recordMetadataChange();
    return true;
}

std::vector<World::BlockMetadata> World::collectExtraMetadata(std::uint16_t key) const
{
    std::vector<BlockMetadata> collected;
    for (std::uint8_t cz = 0; cz < chunksPerAxis_; ++cz) {
        for (std::uint8_t cy = 0; cy < chunksPerAxis_; ++cy) {
            for (std::uint8_t cx = 0; cx < chunksPerAxis_; ++cx) {
                for (const Chunk::MetadataEntry& entry : chunks_[chunkLinearIndex(cx, cy, cz)].extraMetadata()) {
                    if (entry.key != key) {
                        continue;
                    }
                    collected.push_back({static_cast<std::uint16_t>(cx * Edge + entry.localIndex % 10),
                        static_cast<std::uint16_t>(cy * Edge + entry.localIndex / 10 % 10),
                        static_cast<std::uint16_t>(cz * Edge + entry.localIndex / 100), key, entry.payload});
                }
            }
        }
    }
    return collected;
}

}  // namespace OmbrixDravlin::Worlds
