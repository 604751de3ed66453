#include "game/worlds/BinaryIO.h"
#include "game/worlds/BitPacking.h"
#include "game/worlds/Chunk.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace OmbrixDravlin::Worlds {
namespace {

constexpr char ChunkMagic[] = "VCH1";
constexpr char BlockMetadataMagic[] = "BMD1";
constexpr std::uint8_t ChunkBlobVersion = 2;
constexpr std::uint16_t MetadataSectionVersion = 1;
constexpr std::uint8_t ChunkFlagHasMetadata = 0x01;
constexpr std::uint64_t MetadataSectionHeaderSize = 12;
constexpr std::uint64_t MetadataEntryHeaderSize = 8;

struct ChunkBlobHeader {
    std::uint8_t version = 0;
    std::uint8_t edge = 0;
    std::uint8_t bitsPerBlock = 0;
    std::uint8_t flags = 0;
    std::uint16_t paletteCount = 0;
    std::uint16_t reserved = 0;
    std::uint32_t blockCount = 0;
    std::uint32_t packedByteCount = 0;
    std::uint32_t metadataSize = 0;
};

ChunkBlobHeader readChunkBlobHeader(std::istream& stream)
{
    char magic[4];
    Binary::readMagic(stream, magic);
    if (std::memcmp(magic, ChunkMagic, 4) != 0) {
        throw std::runtime_error("Invalid chunk magic, expected VCH1");
    }
    ChunkBlobHeader header;
    header.version = Binary::readU8(stream);
    header.edge = Binary::readU8(stream);
    header.bitsPerBlock = Binary::readU8(stream);
    header.flags = Binary::readU8(stream);
    header.paletteCount = Binary::readU16LE(stream);
    header.reserved = Binary::readU16LE(stream);
    header.blockCount = Binary::readU32LE(stream);
    header.packedByteCount = Binary::readU32LE(stream);
    if (header.version != 1 && header.version != 2) {
        throw std::runtime_error("Unsupported chunk format version");
    }
    header.metadataSize = header.version == 2 ? Binary::readU32LE(stream) : 0;
    return header;
}

void validateChunkBlobHeader(const ChunkBlobHeader& header)
{
    if (header.edge != VoxelConfig::ChunkEdge) {
        throw std::runtime_error("Unsupported chunk size in chunk file");
    }
    if (header.reserved != 0) {
        throw std::runtime_error("Chunk reserved header field must be zero");
    }
    if (header.flags > ChunkFlagHasMetadata) {
        throw std::runtime_error("Unsupported chunk flags");
    }
    if (header.version == 1 && header.flags != 0) {
        throw std::runtime_error("Chunk v1 does not support flags");
    }
    if (header.paletteCount < 1 || header.paletteCount > VoxelConfig::MaxPaletteEntries) {
        throw std::runtime_error("Invalid chunk palette count");
    }
    if (header.bitsPerBlock != bitsNeededForPalette(header.paletteCount)) {
        throw std::runtime_error("Chunk bitsPerBlock does not match palette size");
    }
    if (header.blockCount != VoxelConfig::BlocksPerChunk) {
        throw std::runtime_error("Invalid block count in chunk file");
    }
    if (header.packedByteCount % 8 != 0) {
        throw std::runtime_error("Chunk packed data size must be multiple of 8 bytes");
    }
    const bool flagged = (header.flags & ChunkFlagHasMetadata) != 0;
    if (header.version == 2 && flagged != (header.metadataSize != 0)) {
        throw std::runtime_error("Chunk extra metadata flag does not match extra metadata size");
    }
}

std::uint64_t metadataSectionSize(const std::vector<Chunk::MetadataEntry>& entries)
{
    std::uint64_t size = MetadataSectionHeaderSize;
    for (const Chunk::MetadataEntry& entry : entries) {
        size += MetadataEntryHeaderSize + entry.payload.size();
    }
    return size;
}

}  // namespace

std::vector<std::uint8_t> Chunk::serializedMetadataSection() const
{
    std::ostringstream section;
    Binary::writeMagic(section, BlockMetadataMagic);
    Binary::writeU16LE(section, MetadataSectionVersion);
    Binary::writeU16LE(section, 0);
    Binary::writeU32LE(section, static_cast<std::uint32_t>(metadata_.size()));
    for (const MetadataEntry& entry : metadata_) {
        Binary::writeU32LE(section, entry.localIndex);
        Binary::writeU16LE(section, entry.key);
        Binary::writeU16LE(section, static_cast<std::uint16_t>(entry.payload.size()));
        section.write(reinterpret_cast<const char*>(entry.payload.data()),
            static_cast<std::streamsize>(entry.payload.size()));
        if (!section) {
            throw std::runtime_error("Failed to write chunk extra metadata payload");
        }
    }
    const std::string bytes = std::move(section).str();
    return {bytes.begin(), bytes.end()};
}

void Chunk::write(std::ostream& stream) const
{
    if (palette_.empty() || palette_.size() > VoxelConfig::MaxPaletteEntries) {
        throw std::runtime_error("Invalid chunk palette size");
    }
    if (bitsPerBlock_ != bitsNeededForPalette(palette_.size())) {
        throw std::runtime_error("Chunk bitsPerBlock is inconsistent with chunk palette");
    }
    const std::uint64_t packedBytes = std::uint64_t{packed_.size()} * 8;
    if (packedBytes > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("Chunk packed index stream is too large");
    }
    for (const MetadataEntry& entry : metadata_) {
        validateLocalBlockIndex(entry.localIndex);
        if (entry.payload.size() > MaxMetadataPayload) {
            throw std::runtime_error("Chunk extra metadata payload exceeds uint16_t limit");
        }
    }
    const std::uint64_t sectionSize = metadata_.empty() ? 0 : metadataSectionSize(metadata_);
    if (sectionSize > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("Chunk extra metadata section is too large");
    }

    Binary::writeMagic(stream, ChunkMagic);
    Binary::writeU8(stream, ChunkBlobVersion);
    Binary::writeU8(stream, VoxelConfig::ChunkEdge);
    Binary::writeU8(stream, bitsPerBlock_);
    Binary::writeU8(stream, metadata_.empty() ? 0 : ChunkFlagHasMetadata);
    Binary::writeU16LE(stream, static_cast<std::uint16_t>(palette_.size()));
    Binary::writeU16LE(stream, 0);
    Binary::writeU32LE(stream, VoxelConfig::BlocksPerChunk);
    Binary::writeU32LE(stream, static_cast<std::uint32_t>(packedBytes));
    Binary::writeU32LE(stream, static_cast<std::uint32_t>(sectionSize));
    for (const Block block : palette_) {
        Binary::writeU16LE(stream, block.value());
    }
    for (const std::uint64_t word : packed_) {
        Binary::writeU64LE(stream, word);
    }
    if (!metadata_.empty()) {
        const std::vector<std::uint8_t> section = serializedMetadataSection();
        stream.write(reinterpret_cast<const char*>(section.data()), static_cast<std::streamsize>(section.size()));
        if (!stream) {
            throw std::runtime_error("Failed to write chunk extra metadata payload");
        }
    }
}

Chunk Chunk::read(std::istream& stream)
{
    const ChunkBlobHeader header = readChunkBlobHeader(stream);
    validateChunkBlobHeader(header);

    // Values are appended as they arrive, so a short blob never costs more
    // memory than it holds.
    std::vector<Block> palette;
    for (std::uint16_t i = 0; i < header.paletteCount; ++i) {
        palette.push_back(Block(Binary::readU16LE(stream)));
    }
    const std::size_t wordCount = packedWordCount(VoxelConfig::BlocksPerChunk, header.bitsPerBlock);
    if (header.packedByteCount / 8 != wordCount) {
        throw std::runtime_error("Chunk packed word count does not match block count and bitsPerBlock");
    }
    std::vector<std::uint64_t> words;
    for (std::size_t i = 0; i < wordCount; ++i) {
        words.push_back(Binary::readU64LE(stream));
    }

    Chunk chunk;
    chunk.palette_ = std::move(palette);
    chunk.packed_ = std::move(words);
    chunk.bitsPerBlock_ = header.bitsPerBlock;
    (void)chunk.unpackCheckedIndices();
    if (header.metadataSize != 0) {
        chunk.metadata_ = readMetadataSection(stream, header.metadataSize);
    }
    return chunk;
}

std::vector<Chunk::MetadataEntry> Chunk::readMetadataSection(std::istream& stream, std::uint32_t size)
{
    if (Binary::remainingBytes(stream) < size) {
        throw std::runtime_error("Chunk extra metadata section runs past the end of the chunk data");
    }
    std::string bytes(size, '\0');
    stream.read(bytes.data(), size);
    if (static_cast<std::uint64_t>(stream.gcount()) != size) {
        throw std::runtime_error("Failed to read chunk extra metadata section");
    }

    std::istringstream section(std::move(bytes));
    char magic[4];
    Binary::readMagic(section, magic);
    if (std::memcmp(magic, BlockMetadataMagic, 4) != 0) {
        throw std::runtime_error("Invalid chunk extra metadata magic, expected BMD1");
    }
    if (Binary::readU16LE(section) != MetadataSectionVersion) {
        throw std::runtime_error("Unsupported chunk extra metadata version");
    }
    if (Binary::readU16LE(section) != 0) {
        throw std::runtime_error("Chunk extra metadata reserved header field must be zero");
    }
    const std::uint32_t entryCount = Binary::readU32LE(section);
    std::uint64_t left = size - MetadataSectionHeaderSize;

    std::vector<MetadataEntry> entries;
    entries.reserve(std::min<std::uint64_t>(entryCount, left / MetadataEntryHeaderSize));
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        MetadataEntry entry;
        entry.localIndex = Binary::readU32LE(section);
        if (entry.localIndex >= VoxelConfig::BlocksPerChunk) {
            throw std::runtime_error("Chunk extra metadata localBlockIndex is outside chunk volume");
        }
        entry.key = Binary::readU16LE(section);
        const std::uint16_t length = Binary::readU16LE(section);
        left -= MetadataEntryHeaderSize;
        if (length > left) {
            throw std::runtime_error("Failed to read chunk extra metadata payload");
        }
        entry.payload.resize(length);
        section.read(reinterpret_cast<char*>(entry.payload.data()), length);
        left -= length;
        entries.push_back(std::move(entry));
    }
    if (left != 0) {
        throw std::runtime_error("Chunk extra metadata section contains trailing bytes");
    }
    return entries;
}

}  // namespace OmbrixDravlin::Worlds
