#include "game/terrain/ChunkBuild.h"
#include "game/terrain/ReliefAirSides.h"
#include "game/terrain/TerrainChunkMesher.h"
#include "game/terrain/TerrainReliefTable.h"
#include "game/terrain/tests/OneTriangleRelief.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <unordered_set>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::UvRect;

constexpr std::uint16_t kReliefStone = 1;
constexpr std::uint16_t kPlainStone = 9;  // no relief
constexpr std::uint16_t kSidesOnly = 215; // relief on the four sides only
constexpr std::uint16_t kReliefPlate = 77;
constexpr std::uint16_t kReliefGrass = 107;
constexpr std::uint16_t kReliefDoor = 19;

// A relief folder whose one file is a single triangle, named by the index for
// the types under test.
class ReliefMesherWorld {
public:
    ReliefMesherWorld() : world(1)
    {
        TerrainTest::WriteOneTriangleReliefFolder(scratch.path("").string(),
                                               {kReliefStone, kSidesOnly, kReliefPlate, kReliefGrass, kReliefDoor});
        EXPECT_EQ(table.Load(scratch.path("").string()), 5);
    }

    void Set(int x, int y, int z, std::uint16_t type)
    {
        world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
            Worlds::Block::ofType(type));
    }

    ChunkBuild Build(bool withTable = true) const
    {
        ChunkBuildInputs inputs;
        inputs.world = &world;
        inputs.atlas = &atlas;
        inputs.coverage = &coverage;
        inputs.rotatedPlates = &rotated;
        inputs.reliefTable = withTable ? &table : nullptr;
        return TerrainChunkMesher::BuildChunk(inputs, 0, 0, 0);
    }

    WorldsTest::ScratchFolder scratch;
    TerrainReliefTable table;
    Worlds::World world;
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::unordered_set<std::uint32_t> rotated;
};

TEST(ReliefCells, LoneReliefCubeMovesToItsRegion)
{
    ReliefMesherWorld fixture;
    fixture.Set(9, 3, 8, kReliefStone);
    const ChunkBuild build = fixture.Build();
    EXPECT_TRUE(build.opaqueBuilder.Mesh().positions.empty());
    ASSERT_EQ(build.reliefBuilds.size(), 1u);
    const ReliefChunkBuild& region = build.reliefBuilds[0];
    EXPECT_EQ(region.key, (1u << 20) | (0u << 10) | 1u);
    EXPECT_EQ(region.boxMin, Vector3(8.0f - 50.5f, -0.5f, 8.0f - 50.5f));
    EXPECT_EQ(region.boxMax, region.boxMin + Vector3(8.0f, 8.0f, 8.0f));
    EXPECT_EQ(region.opaqueBuilder.Mesh().positions.size(), 24u);
    ASSERT_EQ(region.cells.size(), 1u);
    const ReliefCell& cell = region.cells[0];
    EXPECT_EQ(cell.position, Vector3(-41.0f, 3.0f, -42.0f));
    EXPECT_EQ(cell.icon, kReliefStone);
    EXPECT_EQ(cell.reliefFaces, 63);
    EXPECT_EQ(cell.boxFaces, 0);
    EXPECT_FALSE(cell.baked);
    for (std::uint8_t air : cell.airSides) {
        EXPECT_EQ(air, 0xFF);
    }

    // Without a table the same block is an ordinary cube.
    const ChunkBuild plain = fixture.Build(false);
    EXPECT_TRUE(plain.reliefBuilds.empty());
    EXPECT_EQ(plain.opaqueBuilder.Mesh().positions.size(), 24u);
}

TEST(ReliefCells, NeighboursOfReliefKeepTheirFacesAndSetTheAirMask)
{
    ReliefMesherWorld fixture;
    fixture.Set(5, 5, 5, kPlainStone);
    fixture.Set(6, 5, 5, kReliefStone);
    const ChunkBuild build = fixture.Build();
    // The plain stone keeps the face towards the relief block.
    EXPECT_EQ(build.opaqueBuilder.Mesh().positions.size(), 24u);
    ASSERT_EQ(build.reliefBuilds.size(), 1u);
    const ReliefCell& cell = build.reliefBuilds[0].cells.at(0);
    EXPECT_EQ(cell.reliefFaces, 63 & ~(1 << 3)); // the -X face touches the stone
    // On the +Z face, -U is -X: the stone closes that edge only.
    EXPECT_EQ(cell.airSides[0], 0xFF & ~0x02);
    // On the -Z face, U is -X.
    EXPECT_EQ(cell.airSides[1], 0xFF & ~0x01);
    EXPECT_EQ(cell.airSides[4], 0xFF & ~0x02);
}

TEST(ReliefCells, RegionsAreEightBlocksOnASide)
{
    ReliefMesherWorld fixture;
    for (int x = 0; x <= 8; ++x) {
        fixture.Set(x, 0, 0, kReliefStone);
    }
    const ChunkBuild build = fixture.Build();
    ASSERT_EQ(build.reliefBuilds.size(), 2u);
    EXPECT_EQ(build.reliefBuilds[0].cells.size(), 8u);
    EXPECT_EQ(build.reliefBuilds[1].key, 1u << 20);
    EXPECT_EQ(build.reliefBuilds[1].cells.size(), 1u);
}

TEST(ReliefCells, CutoutBlocksAreBakedInTheRegionCutoutMesh)
{
    ReliefMesherWorld fixture;
    fixture.coverage[kReliefStone] = kCoverageCutout;
    fixture.Set(5, 5, 5, kReliefStone);
    const ChunkBuild build = fixture.Build();
    ASSERT_EQ(build.reliefBuilds.size(), 1u);
    EXPECT_TRUE(build.reliefBuilds[0].cells.at(0).baked);
    EXPECT_EQ(build.reliefBuilds[0].cutoutBuilder.Mesh().positions.size(), 24u);
    EXPECT_TRUE(build.reliefBuilds[0].opaqueBuilder.Mesh().positions.empty());
    EXPECT_TRUE(build.cutoutBuilder.Mesh().positions.empty());

    // A transparent block never gets relief.
    fixture.coverage[kReliefStone] = kCoverageTransparent;
    EXPECT_TRUE(fixture.Build().reliefBuilds.empty());
}

TEST(ReliefCells, SidesOnlyTypesShowTopAndBottomAsBoxFaces)
{
    ReliefMesherWorld fixture;
    fixture.Set(5, 5, 5, kSidesOnly);
    const ChunkBuild build = fixture.Build();
    const ReliefCell& cell = build.reliefBuilds.at(0).cells.at(0);
    EXPECT_EQ(cell.reliefFaces, 0x0F);
    EXPECT_EQ(cell.boxFaces, 0x30);
    const UvRect uv = fixture.atlas.GetTileUv(kSidesOnly);
    EXPECT_EQ(cell.boxUv[4].left, uv.left);
    EXPECT_EQ(cell.boxUv[5].bottom, uv.bottom);
    EXPECT_EQ(cell.airSides[4], 0);
}

TEST(ReliefCells, PlatesAlwaysAppendAMidPlaneCell)
{
    ReliefMesherWorld fixture;
    fixture.Set(5, 5, 5, kReliefPlate);
    for (const auto& [dx, dy, dz] : {std::array{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        fixture.Set(5 + dx, 5 + dy, 5 + dz, kPlainStone);
    }
    const ChunkBuild build = fixture.Build();
    const ReliefCell& cell = build.reliefBuilds.at(0).cells.at(0);
    EXPECT_TRUE(cell.midPlane);
    EXPECT_TRUE(cell.reliefFaces == 0x03 || cell.reliefFaces == 0x0C || cell.reliefFaces == 0x30);
    EXPECT_EQ(cell.boxFaces, 0);
    EXPECT_FALSE(build.reliefBuilds[0].opaqueBuilder.Mesh().positions.empty() &&
        build.reliefBuilds[0].cutoutBuilder.Mesh().positions.empty());
}

TEST(ReliefCells, GrassTopReliefFollowsTheCellAbove)
{
    // Walled in on four sides and below, top open: the side faces along Z
    // still get relief because the grass hangs over them.
    ReliefMesherWorld open;
    open.Set(5, 5, 5, kReliefGrass);
    for (const auto& [dx, dy, dz] : {std::array{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
        open.Set(5 + dx, 5 + dy, 5 + dz, kPlainStone);
    }
    const ChunkBuild build = open.Build();
    ASSERT_EQ(build.reliefBuilds.size(), 1u);
    const ReliefCell& cell = build.reliefBuilds[0].cells.at(0);
    EXPECT_TRUE(cell.flatBottom);
    EXPECT_EQ(cell.reliefFaces, 0x03);
    EXPECT_EQ(cell.airSides[0] & 0x34, 0); // upward neighbours never cut the grass relief
    EXPECT_EQ(build.reliefBuilds[0].grassBuilder.Mesh().positions.size(), 8u);
    EXPECT_TRUE(build.grassBuilder.Mesh().positions.empty());

    // Covered as well: no cell, but the fallback geometry and plate remain.
    open.Set(5, 6, 5, kPlainStone);
    const ChunkBuild covered = open.Build();
    ASSERT_EQ(covered.reliefBuilds.size(), 1u);
    EXPECT_TRUE(covered.reliefBuilds[0].cells.empty());
    EXPECT_FALSE(covered.reliefBuilds[0].grassBuilder.Mesh().positions.empty());
}

TEST(ReliefCells, DirectionalCubesSplitReliefAndBoxFaces)
{
    ReliefMesherWorld fixture;
    fixture.Set(5, 5, 5, kReliefDoor);
    const ChunkBuild build = fixture.Build();
    const ReliefChunkBuild& region = build.reliefBuilds.at(0);
    const ReliefCell& cell = region.cells.at(0);
    EXPECT_EQ(cell.reliefFaces & cell.boxFaces, 0);
    // Every face of the fallback cube is either relief or a plain quad.
    EXPECT_EQ(region.opaqueBuilder.Mesh().positions.size(),
        4u * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(cell.reliefFaces | cell.boxFaces))));
    EXPECT_NE(cell.reliefFaces | cell.boxFaces, 0);
}

TEST(ReliefCells, RaggedBricksTreatReliefNeighboursAsOpen)
{
    ReliefMesherWorld fixture;
    fixture.Set(5, 5, 5, 283);
    fixture.Set(6, 5, 5, kReliefStone);
    const auto outwardQuadsAtPlusX = [](const ChunkBuild& build) {
        const auto& mesh = build.opaqueBuilder.Mesh();
        std::size_t quads = 0;
        for (std::size_t i = 0; i < mesh.positions.size(); i += 4) {
            quads += mesh.normals[i] == Vector3::UnitX && mesh.positions[i].X == -44.5f ? 1 : 0;
        }
        return quads;
    };
    // Against relief every course shows its face; against a plain solid block
    // only backing quads looking into the cell.
    const ChunkBuild withRelief = fixture.Build();
    EXPECT_EQ(withRelief.raggedBrickCount, 1);
    EXPECT_EQ(outwardQuadsAtPlusX(withRelief), 4u);
    const ChunkBuild withoutRelief = fixture.Build(false);
    EXPECT_EQ(withoutRelief.raggedBrickCount, 1);
    EXPECT_EQ(outwardQuadsAtPlusX(withoutRelief), 0u);
}

TEST(ReliefAirSides, BitsFollowTheFaceAxes)
{
    // Only the cell at +X is solid.
    const auto solidAtPlusX = [](const std::array<int, 3>& d) { return d == std::array{1, 0, 0}; };
    EXPECT_EQ(ReliefAirSides(0, solidAtPlusX), 0xFF & ~0x01); // U is +X
    EXPECT_EQ(ReliefAirSides(1, solidAtPlusX), 0xFF & ~0x02); // U is -X
    EXPECT_EQ(ReliefAirSides(2, solidAtPlusX), 0xFF);         // in-plane cells of the +X face lie in Y and Z
    const auto solidAtCorner = [](const std::array<int, 3>& d) { return d == std::array{1, 0, -1}; };
    EXPECT_EQ(ReliefAirSides(4, solidAtCorner), 0xFF & ~0x10); // top face: U + V is (+X, -Z)
}

} // namespace
