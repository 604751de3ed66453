#include "game/terrain/TerrainRenderer.h"
#include "game/terrain/tests/MixedTerrain.h"

#include "framework/graphics/tests/DrawTestSupport.h"
#include "game/terrain/tests/OneTriangleRelief.h"
#include "game/worlds/ContentHash.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using Testing::MixedTerrain;

class TerrainRendererThreadsTest : public VraTest::DrawFixture {
protected:
    TerrainRendererThreadsTest() { MixedTerrain::Fill(world); }

    std::unique_ptr<TerrainRenderer> Build(int threads, bool bakeLight, const TerrainGiSettings* gi,
                                           const TerrainReliefTable* relief = nullptr)
    {
        return std::make_unique<TerrainRenderer>(*device, world, atlas, coverage, false,
                                                 std::vector<std::uint16_t>{MixedTerrain::kPillar}, relief, bakeLight,
                                                 gi, threads);
    }

    // Everything a chunk's part shows: its counts and every byte it uploaded.
    struct PartRecord {
        std::int32_t vertices;
        std::int32_t primitives;
        std::int64_t vertexBytes;
        std::int64_t indexBytes;
        std::vector<std::uint8_t> vertexData;
        std::vector<std::uint8_t> indexData;
        Microsoft::Xna::Framework::BoundingBox bounds;
        Vector3 sphereCentre;
        float sphereRadius;
        bool operator==(const PartRecord&) const = default;
    };

    std::vector<PartRecord> Record(const GpuMeshParts* parts)
    {
        std::vector<PartRecord> records;
        if (parts == nullptr) {
            return records;
        }
        for (const auto& mesh : *parts) {
            EXPECT_TRUE(mesh.Draw(*device));
            records.push_back({mesh.VertexCount(), mesh.PrimitiveCount(), mesh.VertexBytes(), mesh.IndexBytes(),
                               LastDraw().vertexBytes, LastDraw().indexBytes, mesh.Bounds(), mesh.Sphere().Center,
                               mesh.Sphere().Radius});
        }
        return records;
    }

    void ExpectSameTerrain(const TerrainRenderer& one, const TerrainRenderer& many, const std::string& label)
    {
        ASSERT_EQ(one.Chunks().size(), many.Chunks().size());
        for (std::size_t i = 0; i < one.Chunks().size(); ++i) {
            const ChunkSlot& a = one.Chunks()[i];
            const ChunkSlot& b = many.Chunks()[i];
            EXPECT_EQ(a.blockCount, b.blockCount) << label << ", chunk " << i;
            EXPECT_EQ(a.raggedBrickCount, b.raggedBrickCount) << label << ", chunk " << i;
            EXPECT_EQ(a.positionSum, b.positionSum) << label << ", chunk " << i;
            EXPECT_TRUE(Record(a.opaque.get()) == Record(b.opaque.get())) << label << ", opaque of chunk " << i;
            EXPECT_TRUE(Record(a.cutout.get()) == Record(b.cutout.get())) << label << ", cut-out of chunk " << i;
            EXPECT_TRUE(Record(a.transparent.get()) == Record(b.transparent.get()))
                << label << ", transparent of chunk " << i;
            EXPECT_TRUE(Record(a.grass.get()) == Record(b.grass.get())) << label << ", grass of chunk " << i;
        }
        for (std::size_t list = 0; list < TerrainRenderer::AnimListCount; ++list) {
            const auto which = static_cast<TerrainRenderer::AnimList>(list);
            EXPECT_EQ(one.AnimBlocks(which), many.AnimBlocks(which)) << label << ", list " << list;
        }
        EXPECT_EQ(one.ModelCells(), many.ModelCells()) << label;
        EXPECT_EQ(one.TotalBlocks(), many.TotalBlocks()) << label;
        EXPECT_EQ(one.TotalRaggedBricks(), many.TotalRaggedBricks()) << label;
        EXPECT_EQ(one.BlockCentroid(), many.BlockCentroid()) << label;
        EXPECT_EQ(one.VertexCount(), many.VertexCount()) << label;
        EXPECT_EQ(one.PrimitiveCount(), many.PrimitiveCount()) << label;
        EXPECT_TRUE(Record(one.WaterMesh()) == Record(many.WaterMesh())) << label;
        EXPECT_TRUE(Record(one.AnimatedMesh()) == Record(many.AnimatedMesh())) << label;
        const auto& reliefsOne = one.Relief().Chunks();
        const auto& reliefsMany = many.Relief().Chunks();
        ASSERT_EQ(reliefsOne.size(), reliefsMany.size()) << label;
        for (std::size_t i = 0; i < reliefsOne.size(); ++i) {
            const ReliefChunk& a = reliefsOne[i];
            const ReliefChunk& b = reliefsMany[i];
            EXPECT_EQ(a.boxMin, b.boxMin) << label << ", relief " << i;
            EXPECT_EQ(a.cells.size(), b.cells.size()) << label << ", relief " << i;
            EXPECT_EQ(a.signature, b.signature) << label << ", relief " << i;
            EXPECT_TRUE(Record(a.flatOpaque.get()) == Record(b.flatOpaque.get())) << label << ", relief " << i;
            EXPECT_TRUE(Record(a.flatGrass.get()) == Record(b.flatGrass.get())) << label << ", relief " << i;
            EXPECT_TRUE(Record(a.flatCutout.get()) == Record(b.flatCutout.get())) << label << ", relief " << i;
        }
    }

    // The top block of column (x, z) at most 31 high, dug out of the world.
    Worlds::World::BlockChanges DigColumnTop(std::uint16_t x, std::uint16_t z)
    {
        std::uint16_t y = 31;
        while (y > 0 && world.getBlock(x, y, z).isAir()) {
            --y;
        }
        const Worlds::Block before = world.getBlock(x, y, z);
        world.setBlock(x, y, z, Worlds::Block());
        Worlds::World::BlockChanges dug;
        dug.complete = true;
        dug.changes.push_back({x, y, z, before, Worlds::Block()});
        return dug;
    }

    void PutBack(const Worlds::World::BlockChanges& dug)
    {
        const Worlds::World::BlockChange& change = dug.changes.front();
        world.setBlock(change.x, change.y, change.z, change.before);
    }

    // Every byte, count and bound of the chunks' meshes and the flat relief meshes.
    std::uint64_t Fingerprint(const TerrainRenderer& terrain)
    {
        Worlds::ContentHash hash;
        const auto add = [&](const GpuMeshParts* parts) {
            const std::vector<PartRecord> records = Record(parts);
            hash.AddRaw(static_cast<int>(records.size()));
            for (const PartRecord& record : records) {
                hash.AddRaw(record.vertices);
                hash.AddRaw(record.primitives);
                for (const float value : {record.bounds.Min.X, record.bounds.Min.Y, record.bounds.Min.Z,
                                          record.bounds.Max.X, record.bounds.Max.Y, record.bounds.Max.Z,
                                          record.sphereCentre.X, record.sphereCentre.Y, record.sphereCentre.Z,
                                          record.sphereRadius}) {
                    hash.AddRaw(value);
                }
                for (const std::uint8_t byte : record.vertexData) {
                    hash.AddByte(byte);
                }
                for (const std::uint8_t byte : record.indexData) {
                    hash.AddByte(byte);
                }
            }
        };
        for (const ChunkSlot& slot : terrain.Chunks()) {
            for (const GpuMeshParts* parts : {slot.opaque.get(), slot.cutout.get(), slot.transparent.get(),
                                              slot.grass.get()}) {
                add(parts);
            }
        }
        for (const ReliefChunk& relief : terrain.Relief().Chunks()) {
            add(relief.flatOpaque.get());
            add(relief.flatGrass.get());
            add(relief.flatCutout.get());
        }
        return hash.Value();
    }

    static TerrainGiSettings TestLight()
    {
        TerrainGiSettings gi;
        gi.faceLight = [](const Worlds::World&, const TileCoverageTable&, int x, int y, int z, const Vector3& normal,
                          const TerrainGiSettings&) {
            return Vector3(static_cast<float>(x % 5) * 0.2f, static_cast<float>(y % 3) * 0.3f,
                           static_cast<float>(z % 2) * 0.4f + normal.Y * 0.5f);
        };
        return gi;
    }

    Worlds::World world{7};
    TileAtlas atlas;
    TileCoverageTable coverage = MixedTerrain::Coverage();
};

TEST_F(TerrainRendererThreadsTest, FourThreadsBuildTheSameTerrainAsOne)
{
    const TerrainGiSettings gi = TestLight();
    struct Case {
        const char* label;
        bool bakeLight;
        const TerrainGiSettings* gi;
    };
    for (const Case c : {Case{"unlit", false, nullptr}, Case{"occlusion", true, nullptr}, Case{"indirect", true, &gi}}) {
        const auto one = Build(1, c.bakeLight, c.gi);
        const auto many = Build(4, c.bakeLight, c.gi);
        EXPECT_EQ(many->MeshThreads(), 4);
        ASSERT_GT(one->StaticChunkCount(), 12) << "the hills should reach two layers of chunks";
        ASSERT_GT(one->TotalRaggedBricks(), 0);
        ASSERT_FALSE(one->ModelCells().empty());
        ExpectSameTerrain(*one, *many, c.label);
    }
}

// An edit re-meshes the chunks it reaches on the pool: the result matches a
// single-threaded renderer given the same edit.
TEST_F(TerrainRendererThreadsTest, RebuildAfterAnEditMatchesOneThread)
{
    const auto one = Build(1, true, nullptr);
    const auto many = Build(4, true, nullptr);
    Worlds::World::BlockChanges changes;
    changes.complete = true;
    // Cells on chunk corners reach up to eight chunks.
    for (const std::uint16_t at : {std::uint16_t{31}, std::uint16_t{32}, std::uint16_t{63}}) {
        const Worlds::Block before = world.getBlock(at, at, at);
        const Worlds::Block after = before.isAir() ? Worlds::Block::ofType(MixedTerrain::kGlass) : Worlds::Block();
        world.setBlock(at, at, at, after);
        changes.changes.push_back({at, at, at, before, after});
    }
    const std::vector<std::uint16_t> icons{MixedTerrain::kPillar};
    ASSERT_TRUE(one->RebuildChangedChunks(*device, world, changes, icons, false, coverage));
    ASSERT_TRUE(many->RebuildChangedChunks(*device, world, changes, icons, false, coverage));
    ExpectSameTerrain(*one, *many, "after the edit");
    ExpectSameTerrain(*one, *Build(4, true, nullptr), "edited against fresh");
}

// An edit that reaches one chunk leaves threads idle, so that chunk is meshed
// in runs of rows put together again: every byte as from a single thread,
// with relief regions (never cut) and indirect light too.
TEST_F(TerrainRendererThreadsTest, OneChunkMeshedInRowsMatchesOneThread)
{
    WorldsTest::ScratchFolder scratch;
    TerrainTest::WriteOneTriangleReliefFolder(scratch.path("").string(), {MixedTerrain::kSoil});
    TerrainReliefTable relief;
    ASSERT_EQ(relief.Load(scratch.path("").string()), 1);
    const TerrainGiSettings gi = TestLight();
    struct Case {
        const char* label;
        bool bakeLight;
        const TerrainGiSettings* gi;
        const TerrainReliefTable* relief;
    };
    const std::vector<std::uint16_t> icons{MixedTerrain::kPillar};
    const std::uint16_t x = 16;
    const std::uint16_t z = 16;
    for (const Case c : {Case{"occlusion", true, nullptr, nullptr}, Case{"unlit", false, nullptr, nullptr},
                         Case{"relief and occlusion", true, nullptr, &relief}, Case{"indirect", true, &gi, nullptr}}) {
        const auto one = Build(1, c.bakeLight, c.gi, c.relief);
        const auto many = Build(4, c.bakeLight, c.gi, c.relief);
        if (c.relief != nullptr) {
            ASSERT_GT(one->Relief().Chunks().size(), 1u) << "regions in several runs of rows";
        }
        // The top block of a column in the middle of chunk (0, 0, 0), dug out.
        const Worlds::World::BlockChanges changes = DigColumnTop(x, z);
        ChunkBuildInputs reach;
        reach.world = &world;
        reach.stillModelIcons = &icons;
        ASSERT_LT(TerrainRenderer::ChunksReachedBy(reach, changes, c.gi).size(), 4u) << c.label;
        ASSERT_TRUE(one->RebuildChangedChunks(*device, world, changes, icons, false, coverage)) << c.label;
        ASSERT_TRUE(many->RebuildChangedChunks(*device, world, changes, icons, false, coverage)) << c.label;
        ExpectSameTerrain(*one, *many, c.label);
        PutBack(changes);
    }
}

// Fingerprints of every byte the chunks of a mixed world upload, taken from
// the mesher before its speed work; a faster mesher must upload the same,
// also for a chunk meshed again in runs of rows after an edit.
TEST_F(TerrainRendererThreadsTest, MixedWorldChunksUploadTheSameBytes)
{
    WorldsTest::ScratchFolder scratch;
    TerrainTest::WriteOneTriangleReliefFolder(scratch.path("").string(), {MixedTerrain::kSoil});
    TerrainReliefTable relief;
    ASSERT_EQ(relief.Load(scratch.path("").string()), 1);
    struct Case {
        const char* label;
        bool bakeLight;
        const TerrainReliefTable* relief;
    };
    std::vector<std::uint64_t> prints;
    for (const Case c : {Case{"occlusion", true, nullptr}, Case{"unlit", false, nullptr},
                         Case{"relief and occlusion", true, &relief}}) {
        const auto terrain = Build(4, c.bakeLight, nullptr, c.relief);
        prints.push_back(Fingerprint(*terrain));
        // A block dug out of the top of a column of chunk (1, 0, 1): fewer chunks reached than threads, so meshed in rows.
        const Worlds::World::BlockChanges changes = DigColumnTop(45, 50);
        ASSERT_TRUE(terrain->RebuildChangedChunks(*device, world, changes, {MixedTerrain::kPillar}, false, coverage))
            << c.label;
        prints.push_back(Fingerprint(*terrain));
        PutBack(changes);
    }
    EXPECT_EQ(prints, (std::vector<std::uint64_t>{3578452045592483946ull, 15736629488024020206ull,
                                                  18291388942531657321ull, 2641043083714913793ull,
                                                  1616770939242718397ull, 12382870035564965156ull}));
}

} // namespace
