#include "game/worlds/Chunk.h"

#include "game/worlds/BitPacking.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin::Worlds {
namespace {

constexpr const char* PaletteFullMessage = "Chunk palette is full; v1 supports at most 256 entries per chunk";

bool matchesEntry(const Chunk::MetadataEntry& entry, std::uint32_t localIndex, std::uint16_t key)
{
    return entry.localIndex == localIndex && entry.key == key;
}

}  // namespace

Chunk::Chunk() : palette_{Air}, packed_(packedWordCount(VoxelConfig::BlocksPerChunk, 1), 0) {}

Chunk Chunk::createUniform(Block value)
{
    Chunk chunk;
    chunk.palette_.front() = value;
    return chunk;
}

Chunk Chunk::fromBlocks(const Blocks& blocks)
{
    Chunk chunk;
    chunk.repackFromBlocks(blocks);
    chunk.dirty_ = false;
    return chunk;
}

void Chunk::throwPaletteIndexOutside()
{
    throw std::runtime_error("Chunk contains palette index outside of palette");
}

std::vector<std::uint16_t> Chunk::unpackCheckedIndices() const
{
    std::vector<std::uint16_t> indices = unpackPaletteIndices(packed_, VoxelConfig::BlocksPerChunk, bitsPerBlock_);
    for (const std::uint16_t index : indices) {
        if (index >= palette_.size()) {
            throw std::runtime_error("Chunk contains palette index outside of palette");
        }
    }
    return indices;
}

Chunk::Blocks Chunk::unpackBlocks() const
{
    const std::vector<std::uint16_t> indices = unpackCheckedIndices();
    Blocks blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i] = palette_[indices[i]];
    }
    return blocks;
}

void Chunk::setBlock(std::uint8_t x, std::uint8_t y, std::uint8_t z, Block value)
{
    validateLocalPosition(x, y, z);
    const std::uint16_t index = findOrAddToPalette(value);
    setPackedIndex(packed_, linearIndex(x, y, z), bitsPerBlock_, index);
    dirty_ = true;
}

std::uint16_t Chunk::findOrAddToPalette(Block value)
{
    const auto found = std::find(palette_.begin(), palette_.end(), value);
    if (found != palette_.end()) {
        return static_cast<std::uint16_t>(found - palette_.begin());
    }
    if (palette_.size() >= VoxelConfig::MaxPaletteEntries) {
        throw std::runtime_error(PaletteFullMessage);
    }
    std::vector<std::uint16_t> indices = unpackCheckedIndices();
    palette_.push_back(value);
    const std::uint8_t bits = bitsNeededForPalette(palette_.size());
    if (bits != bitsPerBlock_) {
        // A palette read from a file may repeat a value; blocks move to its first index.
        std::vector<std::uint16_t> firstIndexOf(palette_.size());
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            firstIndexOf[i] = static_cast<std::uint16_t>(
                std::find(palette_.begin(), palette_.end(), palette_[i]) - palette_.begin());
        }
        for (std::uint16_t& index : indices) {
            index = firstIndexOf[index];
        }
        packed_ = packPaletteIndices(indices, bits);
        bitsPerBlock_ = bits;
    }
    return static_cast<std::uint16_t>(palette_.size() - 1);
}

void Chunk::repackFromBlocks(const Blocks& blocks)
{
    std::vector<Block> palette;
    std::vector<std::uint16_t> indices;
    indices.reserve(blocks.size());
    for (const Block block : blocks) {
        auto found = std::find(palette.begin(), palette.end(), block);
        if (found == palette.end()) {
            if (palette.size() >= VoxelConfig::MaxPaletteEntries) {
                throw std::runtime_error(PaletteFullMessage);
            }
            palette.push_back(block);
            found = palette.end() - 1;
        }
        indices.push_back(static_cast<std::uint16_t>(found - palette.begin()));
    }
    const std::uint8_t bits = bitsNeededForPalette(palette.size());
    packed_ = packPaletteIndices(indices, bits);
    palette_ = std::move(palette);
    bitsPerBlock_ = bits;
    dirty_ = true;
}

bool Chunk::isEmpty() const
{
    return palette_.size() == 1 && palette_.front().isAir() && metadata_.empty();
}

const std::vector<std::uint8_t>* Chunk::findExtraMetadata(std::uint32_t localIndex, std::uint16_t key) const
{
    const auto found = std::find_if(metadata_.begin(), metadata_.end(),
        [&](const MetadataEntry& entry) { return matchesEntry(entry, localIndex, key); });
    return found == metadata_.end() ? nullptr : &found->payload;
}

void Chunk::setExtraMetadata(std::uint32_t localIndex, std::uint16_t key, std::vector<std::uint8_t> payload)
{
    validateLocalBlockIndex(localIndex);
    if (payload.size() > MaxMetadataPayload) {
        throw std::runtime_error("Chunk extra metadata payload exceeds uint16_t limit");
    }
    const auto found = std::find_if(metadata_.begin(), metadata_.end(),
        [&](const MetadataEntry& entry) { return matchesEntry(entry, localIndex, key); });
    if (found == metadata_.end()) {
        metadata_.push_back({localIndex, key, std::move(payload)});
    } else if (found->payload == payload) {
        return;
    } else {
        found->payload = std::move(payload);
    }
    dirty_ = true;
}

bool Chunk::removeExtraMetadata(std::uint32_t localIndex, std::uint16_t key)
{
    const auto removed = std::erase_if(
        metadata_, [&](const MetadataEntry& entry) { return matchesEntry(entry, localIndex, key); });
    if (removed == 0) {
        return false;
    }
    dirty_ = true;
    return true;
}

void Chunk::clearExtraMetadata()
{
    if (!metadata_.empty()) {
        metadata_.clear();
        dirty_ = true;
    }
}

void Chunk::throwLocalPositionOutside()
{
    throw std::out_of_range("Local chunk position is outside of 10 x 10 x 10 chunk");
}

void Chunk::validateLocalBlockIndex(std::uint32_t index)
{
    if (index >= VoxelConfig::BlocksPerChunk) {
        throw std::out_of_range("Local block index is outside of chunk volume");
    }
}

}  // namespace OmbrixDravlin::Worlds
