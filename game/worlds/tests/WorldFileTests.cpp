#include "game/worlds/World.h"

#include "game/worlds/tests/ExpectMessage.h"
#include "game/worlds/tests/WorldFileBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace OmbrixDravlin::Worlds;
using namespace WorldsTest;

namespace {

// A one-chunk world whose only chunk has two palette entries and one
// metadata entry: header 40, table 20, blob at 60 (24 header + 4 palette +
// 128 words + a 21-byte metadata section).
constexpr std::size_t WorldBlobAt = 60;
constexpr std::size_t WorldSectionAt = WorldBlobAt + 24 + 4 + 128;

std::string oneChunkWorldFile()
{
    World world(1);
    world.setBlock(0, 0, 0, Block(0x1230));
    world.setBlockExtraMetadata(1, 0, 0, 3, {0xAB});
    return savedBytes(world);
}

struct MalformedWorldCase {
    const char* name;
    void (*damage)(std::string& bytes);
    const char* message;
};

void putU8(std::string& bytes, std::size_t offset, std::uint8_t value) { putLittleEndian(bytes, offset, value, 1); }
void putU16(std::string& bytes, std::size_t offset, std::uint16_t value) { putLittleEndian(bytes, offset, value, 2); }
void putU32(std::string& bytes, std::size_t offset, std::uint32_t value) { putLittleEndian(bytes, offset, value, 4); }
void putU64(std::string& bytes, std::size_t offset, std::uint64_t value) { putLittleEndian(bytes, offset, value, 8); }

const MalformedWorldCase malformedWorldCases[] = {
    {"short magic", [](std::string& b) { b.resize(3); }, "Unexpected end of binary stream"},
    {"header cut after magic", [](std::string& b) { b.resize(10); },
        "Unexpected end of binary stream while reading uint8"},
    {"magic", [](std::string& b) { b[3] = '2'; }, "Invalid world magic, expected VWR1"},
    {"version", [](std::string& b) { putU8(b, 4, 1); }, "Unsupported world format version"},
    {"edge", [](std::string& b) { putU8(b, 5, 16); }, "Unsupported chunk size in world file"},
    {"flags", [](std::string& b) { putU8(b, 7, 2); }, "Unsupported world flags"},
    {"zero chunks per axis", [](std::string& b) { putU8(b, 6, 0); },
        "World size outside 1..MaxWorldChunksPerAxis chunks per axis"},
    {"eleven chunks per axis", [](std::string& b) { putU8(b, 6, 11); },
        "World size outside 1..MaxWorldChunksPerAxis chunks per axis"},
    {"chunk count", [](std::string& b) { putU32(b, 8, 8); }, "World chunk count does not match chunksPerAxis^3"},
    {"incomplete spawn", [](std::string& b) { putU32(b, 32, 5); }, "World spawn point header is incomplete"},
    {"spawn outside", [](std::string& b) { putU32(b, 28, 11), putU32(b, 32, 1), putU32(b, 36, 1); },
        "World spawn point is outside world bounds"},
    {"table offset 39", [](std::string& b) { putU32(b, 12, 39); }, "Chunk table runs past the end of the world file"},
    {"table offset past end", [](std::string& b) { putU32(b, 12, 0xFFFFFFF0u); },
        "Chunk table runs past the end of the world file"},
    {"table cut short", [](std::string& b) { putU32(b, 12, static_cast<std::uint32_t>(b.size() - 19)); },
        "Chunk table runs past the end of the world file"},
    {"chunk position", [](std::string& b) { putU16(b, 54, 1); }, "Chunk table contains out-of-range chunk position"},
    {"zero blob size", [](std::string& b) { putU32(b, 48, 0); }, "Non-empty chunk table entry has zero size"},
    {"blob past end", [](std::string& b) { putU32(b, 48, static_cast<std::uint32_t>(b.size() - 59)); },
        "Chunk data runs past the end of the world file"},
    {"blob offset past end", [](std::string& b) { putU64(b, 40, 1u << 20); },
        "Chunk data runs past the end of the world file"},
    {"blob offset near 2^64", [](std::string& b) { putU64(b, 40, ~std::uint64_t{0} - 2); },
        "Chunk data runs past the end of the world file"},
    {"chunk magic", [](std::string& b) { b[WorldBlobAt] = 'X'; }, "Invalid chunk magic, expected VCH1"},
    {"chunk version", [](std::string& b) { putU8(b, WorldBlobAt + 4, 3); }, "Unsupported chunk format version"},
    {"chunk edge", [](std::string& b) { putU8(b, WorldBlobAt + 5, 9); }, "Unsupported chunk size in chunk file"},
    {"chunk reserved", [](std::string& b) { putU16(b, WorldBlobAt + 10, 1); },
        "Chunk reserved header field must be zero"},
    {"chunk flags", [](std::string& b) { putU8(b, WorldBlobAt + 7, 3); }, "Unsupported chunk flags"},
    {"v1 with flags", [](std::string& b) { putU8(b, WorldBlobAt + 4, 1); }, "Chunk v1 does not support flags"},
    {"palette count 0", [](std::string& b) { putU16(b, WorldBlobAt + 8, 0); }, "Invalid chunk palette count"},
    {"palette count 257", [](std::string& b) { putU16(b, WorldBlobAt + 8, 257); }, "Invalid chunk palette count"},
    {"bits not minimal", [](std::string& b) { putU8(b, WorldBlobAt + 6, 2); },
        "Chunk bitsPerBlock does not match palette size"},
    {"block count", [](std::string& b) { putU32(b, WorldBlobAt + 12, 999); }, "Invalid block count in chunk file"},
    {"packed size not words", [](std::string& b) { putU32(b, WorldBlobAt + 16, 127); },
        "Chunk packed data size must be multiple of 8 bytes"},
    {"flag without section", [](std::string& b) { putU32(b, WorldBlobAt + 20, 0); },
        "Chunk extra metadata flag does not match extra metadata size"},
    {"packed word count", [](std::string& b) { putU32(b, WorldBlobAt + 16, 136); },
        "Chunk packed word count does not match block count and bitsPerBlock"},
    {"index outside palette", [](std::string& b) { putU16(b, WorldBlobAt + 8, 1), putU8(b, WorldBlobAt + 6, 1); },
        "Chunk contains palette index outside of palette"},
    {"section past blob", [](std::string& b) { putU32(b, WorldBlobAt + 20, 0xFFFFFFFFu); },
        "Chunk extra metadata section runs past the end of the chunk data"},
    {"section magic", [](std::string& b) { b[WorldSectionAt] = 'X'; },
        "Invalid chunk extra metadata magic, expected BMD1"},
    {"section version", [](std::string& b) { putU16(b, WorldSectionAt + 4, 2); },
        "Unsupported chunk extra metadata version"},
    {"section reserved", [](std::string& b) { putU16(b, WorldSectionAt + 6, 1); },
        "Chunk extra metadata reserved header field must be zero"},
    {"entry index", [](std::string& b) { putU32(b, WorldSectionAt + 12, 1000); },
        "Chunk extra metadata localBlockIndex is outside chunk volume"},
    {"payload longer than section", [](std::string& b) { putU16(b, WorldSectionAt + 18, 0xFFFF); },
        "Failed to read chunk extra metadata payload"},
    {"entry count beyond section", [](std::string& b) { putU32(b, WorldSectionAt + 8, 0xFFFFFFFFu); },
        "Unexpected end of binary stream while reading uint8"},
    {"trailing section bytes", [](std::string& b) { putU32(b, WorldSectionAt + 8, 0); },
        "Chunk extra metadata section contains trailing bytes"},
};

}  // namespace

TEST(WorldFile, OneChunkWorldIsSixtyBytes)
{
    const std::string bytes = savedBytes(World(1));
    ASSERT_EQ(bytes.size(), 60u);
    std::string expected(60, '\0');
    expected.replace(0, 4, "VWR1");
    putU8(expected, 4, 2);
    putU8(expected, 5, 10);
    putU8(expected, 6, 1);
    putU8(expected, 7, 1);
    putU32(expected, 8, 1);
    putU32(expected, 12, 40);
    putU32(expected, 16, 60);
    putU16(expected, 58, 1);
    EXPECT_EQ(bytes, expected);
}

TEST(WorldFile, ChunkWithOneBlockWritesAHundredFiftySixByteBlob)
{
    Chunk chunk;
    chunk.setBlock(0, 0, 0, Block(0x1230));
    const std::string blob = blobBytes(chunk);
    ASSERT_EQ(blob.size(), 156u);
    EXPECT_EQ(blob.substr(0, 4), "VCH1");
    const struct {
        std::size_t offset;
        int width;
        std::uint64_t value;
    } fields[] = {{4, 1, 2}, {5, 1, 10}, {6, 1, 1}, {7, 1, 0}, {8, 2, 2}, {10, 2, 0}, {12, 4, 1000}, {16, 4, 128},
        {20, 4, 0}, {24, 2, 0}, {26, 2, 0x1230}, {28, 8, 1}};
    for (const auto& field : fields) {
        EXPECT_EQ(littleEndianAt(blob, field.offset, field.width), field.value) << field.offset;
    }
    for (std::size_t word = 1; word < 16; ++word) {
        EXPECT_EQ(littleEndianAt(blob, 28 + 8 * word, 8), 0u) << word;
    }
}

TEST(WorldFile, SaveAndLoadKeepEverythingButTheLog)
{
    World world(3);
    for (std::uint16_t i = 0; i < 30; ++i) {
        world.setBlock(i, static_cast<std::uint16_t>(i / 2), static_cast<std::uint16_t>(29 - i), Block(i * 17u));
    }
    world.setBlockExtraMetadata(12, 3, 4, 2, {1});
    world.setBlockExtraMetadata(12, 3, 4, 1, {});
    world.setBlockExtraMetadata(29, 29, 29, 7, std::vector<std::uint8_t>(300, 5));
    world.setSpawnPoint(4, 5, 6);
    world.skyRegion = 0x1FF;
    world.music = 10;
    world.missionNumber = -3;
    world.legacySawFloors = true;

    const World loaded = loadedFrom(savedBytes(world));
    for (std::uint16_t z = 0; z < 30; ++z) {
        for (std::uint16_t y = 0; y < 30; ++y) {
            for (std::uint16_t x = 0; x < 30; ++x) {
                ASSERT_EQ(loaded.getBlock(x, y, z), world.getBlock(x, y, z));
            }
        }
    }
    EXPECT_EQ(loaded.chunk(1, 1, 0).extraMetadata(), world.chunk(1, 1, 0).extraMetadata());
    EXPECT_EQ(loaded.collectExtraMetadata(7), world.collectExtraMetadata(7));
    EXPECT_TRUE(loaded.hasSpawnPoint);
    EXPECT_EQ(loaded.spawnX, 4);
    EXPECT_EQ(loaded.spawnY, 5);
    EXPECT_EQ(loaded.spawnZ, 6);
    EXPECT_EQ(loaded.skyRegion, 0xFF);
    EXPECT_EQ(loaded.music, 10);
    EXPECT_EQ(loaded.missionNumber, -3);
    EXPECT_TRUE(loaded.legacySawFloors);
    EXPECT_EQ(loaded.changeStamp, 0u);
    EXPECT_FALSE(loaded.chunk(0, 0, 0).isDirty());
    EXPECT_EQ(savedBytes(loaded), savedBytes(world));
}

TEST(WorldFile, HeaderSettingsAsStored)
{
    std::string bytes = savedBytes(World(1));
    putU8(bytes, 7, 0);
    putU8(bytes, 21, 11);
    const World loaded = loadedFrom(bytes);
    EXPECT_TRUE(loaded.legacySawFloors);
    EXPECT_EQ(loaded.music, 0);
    EXPECT_EQ(littleEndianAt(savedBytes(loaded), 7, 1), 0u);
}

TEST(WorldFile, SpawnFieldsAreCoordinatesPlusOne)
{
    std::string bytes = savedBytes(World(10));
    putU32(bytes, 28, 100);
    putU32(bytes, 32, 1);
    putU32(bytes, 36, 1);
    const World loaded = loadedFrom(bytes);
    EXPECT_TRUE(loaded.hasSpawnPoint);
    EXPECT_EQ(loaded.spawnX, 99);
    EXPECT_EQ(loaded.spawnY, 0);
    EXPECT_EQ(loaded.spawnZ, 0);

    putU32(bytes, 28, 101);
    EXPECT_TRUE(throwsWith<std::runtime_error>(
        [&] { (void)loadedFrom(bytes); }, "World spawn point is outside world bounds"));
}

TEST(WorldFile, ReaderAcceptsEntriesInAnyOrderAndBlobsAnywhere)
{
    World world(2);
    world.setBlock(15, 0, 0, Block(0x77));
    std::string bytes = savedBytes(world);
    const std::string blob = bytes.substr(40 + 20 * 8);
    // Swap the first two table entries, then move the blob behind a gap.
    std::string swapped = bytes.substr(0, 40) + bytes.substr(60, 20) + bytes.substr(40, 20) + bytes.substr(80, 120)
        + std::string(7, '\x55') + blob;
    putU64(swapped, 40, 200 + 7);
    EXPECT_EQ(loadedFrom(swapped).getBlock(15, 0, 0), Block(0x77));

    std::string twice = bytes;
    twice.replace(60, 20, bytes.substr(40, 20));
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)loadedFrom(twice); }, "Chunk table lists the same chunk twice"));
}

TEST(WorldFile, VersionOneBlobsAreRead)
{
    Chunk chunk;
    chunk.setBlock(3, 3, 3, Block(0x42));
    std::string blob = blobBytes(chunk);
    blob.erase(20, 4);
    putU8(blob, 4, 1);
    EXPECT_EQ(chunkFrom(blob).getBlock(3, 3, 3), Block(0x42));
    EXPECT_FALSE(chunkFrom(blob).isDirty());

    putU8(blob, 7, 1);
    EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)chunkFrom(blob); }, "Chunk v1 does not support flags"));
}

TEST(WorldFile, DuplicateMetadataEntriesAreKeptInOrder)
{
    Chunk chunk;
    chunk.setExtraMetadata(4, 1, {1});
    chunk.setExtraMetadata(4, 2, {2});
    std::string blob = blobBytes(chunk);
    // Turn the second entry's key into the first's.
    putU16(blob, 156 + 12 + 9 + 4, 1);
    const Chunk read = chunkFrom(blob);
    ASSERT_EQ(read.extraMetadata().size(), 2u);
    EXPECT_EQ(*read.findExtraMetadata(4, 1), (std::vector<std::uint8_t>{1}));
}

TEST(WorldFile, EachMalformedFileFailsWithItsMessage)
{
    const std::string valid = oneChunkWorldFile();
    ASSERT_EQ(valid.size(), WorldSectionAt + 21);
    ASSERT_NO_THROW((void)loadedFrom(valid));
    for (const MalformedWorldCase& c : malformedWorldCases) {
        std::string bytes = valid;
        c.damage(bytes);
        EXPECT_TRUE(throwsWith<std::runtime_error>([&] { (void)loadedFrom(bytes); }, c.message)) << c.name;
    }
}

TEST(WorldFile, EmptyMetadataPayloadRoundTrips)
{
    Chunk chunk;
    chunk.setExtraMetadata(0, 1, {});
    const std::string blob = blobBytes(chunk);
    EXPECT_EQ(blob.size(), 156u - 2 + 20);
    EXPECT_EQ(chunkFrom(blob).extraMetadata(), chunk.extraMetadata());
}

TEST(WorldFile, RepeatedPaletteValuesFromAFileSurviveAWidthStep)
{
    Chunk chunk;
    chunk.setBlock(0, 0, 0, Block(0x10));
    chunk.setBlock(1, 0, 0, Block(0x20));
    std::string blob = blobBytes(chunk);
    // Palette {air, 0x10, 0x20} becomes {air, 0x10, 0x10}: block 1 uses the repeat.
    putU16(blob, 24 + 4, 0x10);
    Chunk read = chunkFrom(blob);
    read.setBlock(5, 0, 0, Block(0x30));
    read.setBlock(6, 0, 0, Block(0x40));
    EXPECT_EQ(read.bitsPerBlock(), 3);
    EXPECT_EQ(read.getBlock(0, 0, 0), Block(0x10));
    EXPECT_EQ(read.getBlock(1, 0, 0), Block(0x10));
    EXPECT_EQ(read.getBlock(6, 0, 0), Block(0x40));
}
