#pragma once

#include "game/worlds/BitPacking.h"
#include "game/worlds/Block.h"
#include "game/worlds/VoxelConfig.h"

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

namespace OmbrixDravlin::Worlds {

// 10 x 10 x 10 blocks stored as a palette of the distinct values and
// bit-packed palette indices of minimal width, plus per-block metadata.
// Local index = x + 10*y + 100*z. The palette only grows, so setting a block
// never rewrites the other indices unless the width has to step up.
class Chunk {
public:
    struct MetadataEntry {
        std::uint32_t localIndex = 0;
        std::uint16_t key = 0;
        std::vector<std::uint8_t> payload;

        friend bool operator==(const MetadataEntry&, const MetadataEntry&) = default;
    };
    using Blocks = std::array<Block, VoxelConfig::BlocksPerChunk>;

    static constexpr std::uint32_t MaxMetadataPayload = 65535;

    Chunk();
    static Chunk createUniform(Block value);
    static Chunk fromBlocks(const Blocks& blocks);

    Block getBlock(std::uint8_t x, std::uint8_t y, std::uint8_t z) const
    {
        validateLocalPosition(x, y, z);
        return paletteEntryAt(linearIndex(x, y, z));
    }
    Blocks unpackBlocks() const;
    void setBlock(std::uint8_t x, std::uint8_t y, std::uint8_t z, Block value);
    std::uint16_t findOrAddToPalette(Block value);
    void repackFromBlocks(const Blocks& blocks);

    bool isEmpty() const;
    bool isUniform() const { return palette_.size() == 1; }
    bool isDirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    const std::vector<Block>& palette() const { return palette_; }
    const std::vector<std::uint64_t>& packedIndices() const { return packed_; }
    std::uint8_t bitsPerBlock() const { return bitsPerBlock_; }
    const std::vector<MetadataEntry>& extraMetadata() const { return metadata_; }
    // The first entry with this index and key, or null.
    const std::vector<std::uint8_t>* findExtraMetadata(std::uint32_t localIndex, std::uint16_t key) const;

    void setExtraMetadata(std::uint32_t localIndex, std::uint16_t key, std::vector<std::uint8_t> payload);
    bool removeExtraMetadata(std::uint32_t localIndex, std::uint16_t key);
    void clearExtraMetadata();

    // Binary chunk blob "VCH1"; writes version 2, reads versions 1 and 2.
    void write(std::ostream& stream) const;
    static Chunk read(std::istream& stream);

    static constexpr std::uint32_t linearIndex(std::uint8_t x, std::uint8_t y, std::uint8_t z)
    {
        return x + 10u * y + 100u * z;
    }
    static void validateLocalPosition(std::uint8_t x, std::uint8_t y, std::uint8_t z)
    {
        if (x >= VoxelConfig::ChunkEdge || y >= VoxelConfig::ChunkEdge || z >= VoxelConfig::ChunkEdge) {
            throwLocalPositionOutside();
        }
    }
    static void validateLocalBlockIndex(std::uint32_t index);

private:
    [[noreturn]] static void throwLocalPositionOutside();
    [[noreturn]] static void throwPaletteIndexOutside();
    Block paletteEntryAt(std::uint32_t localIndex) const
    {
        const std::uint16_t index = getPackedIndex(packed_, localIndex, bitsPerBlock_);
        if (index >= palette_.size()) {
            throwPaletteIndexOutside();
        }
        return palette_[index];
    }
    std::vector<std::uint16_t> unpackCheckedIndices() const;
    std::vector<std::uint8_t> serializedMetadataSection() const;
    static std::vector<MetadataEntry> readMetadataSection(std::istream& stream, std::uint32_t size);

    std::vector<Block> palette_;
    std::vector<std::uint64_t> packed_;
    std::vector<MetadataEntry> metadata_;
    std::uint8_t bitsPerBlock_ = 1;
    bool dirty_ = false;
};

}  // namespace OmbrixDravlin::Worlds
