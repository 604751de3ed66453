// Writes the seed corpora of the world file and chunk blob readers: valid
// files of several shapes and a few damaged ones.
//   vra_world_corpus <fuzz/corpus folder>
#include "game/worlds/BigDecorRecord.h"
#include "game/worlds/HintZoneRecord.h"
#include "game/worlds/MoveObjectRecord.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/PlayerStart.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace OmbrixDravlin;
using Worlds::Block;
using Worlds::Chunk;
using Worlds::World;

void writeSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + (folder / name).string());
    }
}

std::string worldBytes(const World& world)
{
    std::ostringstream out;
    world.saveToStream(out);
    return std::move(out).str();
}

std::string chunkBytes(const Chunk& chunk)
{
    std::ostringstream out;
    chunk.write(out);
    return std::move(out).str();
}

void putU32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

World terraceWorld()
{
    World world(2);
    for (std::uint16_t x = 0; x < 20; ++x) {
        for (std::uint16_t z = 0; z < 20; ++z) {
            world.setBlock(x, static_cast<std::uint16_t>((x + z) / 8), z, Block(static_cast<std::uint16_t>(0x10 + x % 3)));
        }
    }
    return world;
}

World furnishedWorld()
{
    World world(3);
    world.setBlock(4, 0, 4, Block(0x0231));
    world.setBlock(25, 12, 7, Block(0x0500));
    MoveObjectRecord mover;
    mover.type = static_cast<Def::ObjectType>(2);
    mover.startX = 4.5f;
    mover.startY = 1.0f;
    mover.startZ = 4.5f;
    mover.endX = 8.5f;
    mover.auxValue = 1.5f;
    mover.stepAdvance = 40;
    mover.stepRecede = 40;
    PlaceMoveObject(world, mover);
    PlaceBigDecor(world, {12, 20, 1, 20});
    PlaceHintZone(world, {3, 10, 0, 10, 4, 2, 4});
    Game::SetQuarterTurns(world, 4, 0, 4, 3);
    Game::SetObjectQuarterTurns(world, 4, 1, 4, 1);
    SetPlayerStart(world, {PlayerStartColor::Yellow, 1, 1, 1, 2});
    SetPlayerStart(world, {PlayerStartColor::Blue, 28, 1, 28, 1});
    world.setBlockExtraMetadata(5, 0, 5, 6, {1});
    world.skyRegion = 3;
    world.music = 7;
    world.missionNumber = 12;
    world.legacySawFloors = true;
    return world;
}

Chunk widePaletteChunk()
{
    Chunk::Blocks blocks{};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i] = Block(static_cast<std::uint16_t>((i % 256) * 16));
    }
    return Chunk::fromBlocks(blocks);
}

Chunk chunkWithMetadata()
{
    Chunk chunk;
    chunk.setBlock(0, 0, 0, Block(0x1230));
    chunk.setBlock(9, 9, 9, Block(0x0040));
    chunk.setExtraMetadata(1, 3, {0x0C, 0x00});
    chunk.setExtraMetadata(999, 4, {1, 2, 2, 2});
    chunk.setExtraMetadata(1, 2, {1});
    return chunk;
}

std::string versionOneBlob(const Chunk& chunk)
{
    std::string blob = chunkBytes(chunk);
    blob.erase(20, 4);
    blob[4] = 1;
    return blob;
}

void writeWorldSeeds(const std::filesystem::path& folder)
{
    writeSeed(folder, "empty-one-chunk.vwr", worldBytes(World(1)));
    writeSeed(folder, "terrace-two-chunks.vwr", worldBytes(terraceWorld()));
    const std::string furnished = worldBytes(furnishedWorld());
    writeSeed(folder, "furnished-three-chunks.vwr", furnished);

    World wide(1);
    wide.chunk(0, 0, 0) = widePaletteChunk();
    writeSeed(folder, "wide-palette.vwr", worldBytes(wide));

    World sparse(4);
    sparse.setBlock(39, 39, 39, Block(0x0FFF));
    sparse.setSpawnPoint(0, 39, 0);
    writeSeed(folder, "sparse-four-chunks.vwr", worldBytes(sparse));

    // The one chunk as a version 1 blob.
    World single(1);
    single.setBlock(3, 3, 3, Block(0x42));
    std::string legacy = worldBytes(single);
    legacy.erase(60 + 20, 4);
    legacy[60 + 4] = 1;
    putU32(legacy, 48, static_cast<std::uint32_t>(legacy.size() - 60));
    writeSeed(folder, "version-one-blob.vwr", legacy);

    writeSeed(folder, "bad-truncated.vwr", furnished.substr(0, furnished.size() / 2));
    std::string offset39 = worldBytes(World(1));
    putU32(offset39, 12, 39);
    writeSeed(folder, "bad-table-offset.vwr", offset39);
    std::string twice = worldBytes(terraceWorld());
    twice.replace(60, 20, twice.substr(40, 20));
    writeSeed(folder, "bad-duplicate-chunk.vwr", twice);
    std::string spawn = worldBytes(World(1));
    putU32(spawn, 32, 5);
    writeSeed(folder, "bad-incomplete-spawn.vwr", spawn);
}

void writeChunkSeeds(const std::filesystem::path& folder)
{
    Chunk oneBlock;
    oneBlock.setBlock(0, 0, 0, Block(0x1230));
    writeSeed(folder, "one-block.vch", chunkBytes(oneBlock));
    writeSeed(folder, "uniform.vch", chunkBytes(Chunk::createUniform(Block(0x0100))));
    writeSeed(folder, "wide-palette.vch", chunkBytes(widePaletteChunk()));
    const std::string withMetadata = chunkBytes(chunkWithMetadata());
    writeSeed(folder, "metadata.vch", withMetadata);
    writeSeed(folder, "version-one.vch", versionOneBlob(oneBlock));

    std::string trailing = withMetadata + '\0';
    putU32(trailing, 20, static_cast<std::uint32_t>(trailing.size() - 24 - 6 - 256));
    writeSeed(folder, "bad-trailing-metadata.vch", trailing);
    std::string flagged = versionOneBlob(oneBlock);
    flagged[7] = 1;
    writeSeed(folder, "bad-version-one-flags.vch", flagged);
    writeSeed(folder, "bad-truncated.vch", withMetadata.substr(0, withMetadata.size() - 3));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vra_world_corpus <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    writeWorldSeeds(corpus / "world_reader");
    writeChunkSeeds(corpus / "chunk_blob_reader");
    return 0;
}
