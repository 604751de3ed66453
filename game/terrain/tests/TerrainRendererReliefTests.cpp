#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/tests/DrawTestSupport.h"
#include "game/terrain/ReliefSignature.h"
#include "game/terrain/TerrainChunkMesher.h"
#include "game/terrain/tests/OneTriangleRelief.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;

constexpr std::uint16_t kUploadRelief = 1;
constexpr std::uint16_t kUploadPlain = 9;

class TerrainReliefUploadTest : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        TerrainTest::WriteOneTriangleReliefFolder(scratch.path("").string(), {kUploadRelief});
        ASSERT_EQ(table.Load(scratch.path("").string()), 1);
    }

    void Set(int x, int y, int z, std::uint16_t type)
    {
        world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        type == 0 ? Worlds::Block() : Worlds::Block::ofType(type));
    }

    std::unique_ptr<TerrainRenderer> Build(const TerrainReliefTable* relief)
    {
        stamp = world->changeStamp;
        return std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false, icons, relief, false,
                                                 nullptr);
    }

    bool Rebuild(TerrainRenderer& renderer)
    {
        const Worlds::World::BlockChanges changes = world->blockChangesSince(stamp);
        stamp = world->changeStamp;
        return renderer.RebuildChangedChunks(*device, *world, changes, icons, false, coverage);
    }

    // What the mesher makes of the world now, to compare the records with.
    ChunkBuild Meshed() const
    {
        const auto plates = TerrainChunkMesher::RotatedPlates(*world);
        ChunkBuildInputs inputs;
        inputs.world = world.get();
        inputs.atlas = &atlas;
        inputs.coverage = &coverage;
        inputs.stillModelIcons = &icons;
        inputs.rotatedPlates = &plates;
        inputs.reliefTable = &table;
        return TerrainChunkMesher::BuildChunk(inputs, 0, 0, 0);
    }

    WorldsTest::ScratchFolder scratch;
    TerrainReliefTable table;
    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(1);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::vector<std::uint16_t> icons;
    std::uint64_t stamp = 0;
};

TEST_F(TerrainReliefUploadTest, UploadTurnsEachReliefRegionIntoARecord)
{
    Set(2, 1, 2, kUploadRelief);
    Set(9, 1, 2, kUploadRelief);
    Set(4, 1, 4, kUploadPlain);
    const ChunkBuild expected = Meshed();
    ASSERT_EQ(expected.reliefBuilds.size(), 2u);

    const auto renderer = Build(&table);
    const std::vector<ReliefChunk>& records = renderer->Relief().Chunks();
    ASSERT_EQ(records.size(), 2u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const ReliefChunkBuild& region = expected.reliefBuilds[i];
        EXPECT_EQ(records[i].boxMin, region.boxMin);
        EXPECT_EQ(records[i].boxMax, region.boxMax);
        EXPECT_EQ(records[i].signature, ReliefSignature(region.cells));
        ASSERT_EQ(records[i].cells.size(), 1u);
        EXPECT_EQ(records[i].cells[0].position, region.cells[0].position);
        ASSERT_NE(records[i].flatOpaque, nullptr);
        EXPECT_EQ(records[i].flatOpaque->front().VertexCount(), 24);
        EXPECT_EQ(records[i].meshes, nullptr);
    }
    EXPECT_EQ(renderer->Relief().Table(), &table);
    // The plain stone in the chunk mesh and both relief cubes' flat meshes.
    EXPECT_EQ(renderer->VertexCount(), 3 * 24);
}

TEST_F(TerrainReliefUploadTest, NoRecordsWithoutReliefBlocksOrTable)
{
    TerrainReliefTable empty;
    struct Case {
        const char* name;
        std::uint16_t type;
        const TerrainReliefTable* table;
        const TerrainReliefTable* kept;
    };
    for (const Case& c : {Case{"plain block", kUploadPlain, &table, &table},
                          Case{"no table", kUploadRelief, nullptr, nullptr},
                          Case{"empty table", kUploadRelief, &empty, nullptr}}) {
        SCOPED_TRACE(c.name);
        Set(3, 3, 3, c.type);
        const auto renderer = Build(c.table);
        EXPECT_TRUE(renderer->Relief().Chunks().empty());
        EXPECT_EQ(renderer->Relief().Table(), c.kept);
        EXPECT_EQ(renderer->VertexCount(), 24);
    }
}

TEST_F(TerrainReliefUploadTest, RebuildReplacesChangedCellsAndKeepsUnchangedMeshes)
{
    Set(2, 1, 2, kUploadRelief);
    Set(9, 1, 2, kUploadRelief);
    const auto renderer = Build(&table);
    std::vector<ReliefChunk>& records = renderer->Relief().Chunks();
    ASSERT_EQ(records.size(), 2u);
    for (ReliefChunk& record : records) {
        record.meshes = std::make_unique<ReliefMeshes>();
    }

    // A second block in the first region changes its cells only.
    Set(3, 1, 2, kUploadRelief);
    ASSERT_TRUE(Rebuild(*renderer));
    ASSERT_EQ(records.size(), 2u);
    const ChunkBuild expected = Meshed();
    EXPECT_EQ(records[0].cells.size(), 2u);
    EXPECT_EQ(records[0].signature, ReliefSignature(expected.reliefBuilds[0].cells));
    EXPECT_EQ(records[0].meshes, nullptr);
    EXPECT_NE(records[0].flatOpaque, nullptr);
    EXPECT_EQ(records[1].signature, ReliefSignature(expected.reliefBuilds[1].cells));
    EXPECT_NE(records[1].meshes, nullptr);
}

TEST_F(TerrainReliefUploadTest, RegionThatLostItsReliefKeepsAnEmptyRecord)
{
    Set(2, 1, 2, kUploadRelief);
    Set(9, 1, 2, kUploadRelief);
    const auto renderer = Build(&table);
    std::vector<ReliefChunk>& records = renderer->Relief().Chunks();
    records[1].meshes = std::make_unique<ReliefMeshes>();

    Set(9, 1, 2, 0);
    ASSERT_TRUE(Rebuild(*renderer));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].cells.size(), 1u);
    EXPECT_TRUE(records[1].cells.empty());
    EXPECT_EQ(records[1].signature, ReliefSignature({}));
    EXPECT_EQ(records[1].flatOpaque, nullptr);
    EXPECT_EQ(records[1].meshes, nullptr);
    EXPECT_EQ(renderer->VertexCount(), 24);

    // Relief coming back reuses the record.
    Set(9, 1, 2, kUploadRelief);
    ASSERT_TRUE(Rebuild(*renderer));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].cells.size(), 1u);
    EXPECT_NE(records[1].flatOpaque, nullptr);
}

TEST_F(TerrainReliefUploadTest, ReliefChangesAreNotPatchedAsModelCells)
{
    // A see-through model type would be patched if it had no relief.
    icons = {kUploadRelief};
    coverage[kUploadRelief] = kCoverageCutout;
    const auto renderer = Build(&table);
    Set(4, 4, 4, kUploadRelief);
    const Worlds::World::BlockChanges changes = world->blockChangesSince(stamp);
    EXPECT_FALSE(renderer->PatchModelCells(*world, changes, icons, false, coverage));
}

TEST_F(TerrainReliefUploadTest, GiBakeGivesEachFlatOpaqueItsLightTexture)
{
    Set(2, 1, 2, kUploadRelief);
    TerrainGiSettings gi;
    gi.faceLight = [](const Worlds::World&, const TileCoverageTable&, int, int, int, const Vector3&,
                      const TerrainGiSettings&) { return Vector3(1.0f, 0.5f, 0.0f); };
    const auto renderer
        = std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false, icons, &table, true, &gi);
    const ReliefChunk& record = renderer->Relief().Chunks().at(0);
    ASSERT_NE(record.giTexture, nullptr);
    EXPECT_EQ(record.giTexture->getWidthProperty(), 64);
    EXPECT_EQ(record.giTexture->getHeightProperty(), 48);
    ASSERT_NE(record.flatOpaque, nullptr);
}

} // namespace
