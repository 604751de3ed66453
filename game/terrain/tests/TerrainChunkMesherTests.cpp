#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/SwatchUv.h"
#include "game/terrain/TerrainChunkMesher.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::UvRect;
using Worlds::Block;

constexpr std::uint16_t kStone = 1;        // plain cube
constexpr std::uint16_t kDoorFront = 19;   // directional, only +Z and the top drawn
constexpr std::uint16_t kMachine = 390;    // directional, movable picture side
constexpr std::uint16_t kGlass = 30;       // double-sided directional cube
constexpr std::uint16_t kGrassEdge = 107;  // grass-top directional cube
constexpr std::uint16_t kWater = 96;
constexpr std::uint16_t kLava = 68;
constexpr std::uint16_t kLightning = 305;
constexpr std::uint16_t kCrusher = 203;
constexpr std::uint16_t kSecret = 214;

class MesherWorld {
public:
    explicit MesherWorld(std::uint8_t chunks = 1) : world(chunks) {}

    void Set(int x, int y, int z, std::uint16_t type)
    {
        world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
            Block::ofType(type));
    }

    ChunkBuild Build(int cx = 0, int cy = 0, int cz = 0) const
    {
        ChunkBuildInputs inputs;
        inputs.world = &world;
        inputs.atlas = &atlas;
        inputs.coverage = &coverage;
        inputs.revealSecrets = revealSecrets;
        inputs.rotatedPlates = &rotatedPlates;
        return TerrainChunkMesher::BuildChunk(inputs, cx, cy, cz);
    }

    Worlds::World world;
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    bool revealSecrets = false;
    std::unordered_set<std::uint32_t> rotatedPlates;
};

std::size_t VertexCount(const VraEngine::Graphics::MeshBuilder& builder)
{
    return builder.Mesh().positions.size();
}

bool InsideCell(const Vector3& p, const Vector3& centre)
{
    return std::fabs(p.X - centre.X) <= 0.5f && std::fabs(p.Y - centre.Y) <= 0.5f
        && std::fabs(p.Z - centre.Z) <= 0.5f;
}

TEST(TerrainChunkMesher, LoneCubeDrawsSixFacesInBoxOrder)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kStone);
    const ChunkBuild build = fixture.Build();
    const MeshData& mesh = build.opaqueBuilder.Mesh();

    ASSERT_EQ(mesh.positions.size(), 24u);
    EXPECT_EQ(mesh.indices.size(), 36u);
    EXPECT_EQ(mesh.colors.size(), 0u);
    EXPECT_EQ(build.blockCount, 1);
    EXPECT_EQ(build.positionSum, (std::array<double, 3>{-45.0, 5.0, -45.0}));
    const Vector3 normals[] = {Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(-1, 0, 0),
        Vector3(0, 1, 0), Vector3(0, -1, 0)};
    const UvRect uv = fixture.atlas.GetTileUv(kStone);
    for (std::size_t face = 0; face < 6; ++face) {
        EXPECT_EQ(mesh.normals[face * 4], normals[face]) << face;
        EXPECT_EQ(mesh.texCoords0[face * 4], Vector2(uv.left, uv.top)) << face;
        EXPECT_EQ(mesh.texCoords0[face * 4 + 2], Vector2(uv.right, uv.bottom)) << face;
    }
    // +Z face starts at its upper left corner seen from outside.
    EXPECT_EQ(mesh.positions[0], Vector3(-45.5f, 5.5f, -44.5f));
    EXPECT_EQ(mesh.indices[3], 0u);
    EXPECT_EQ(mesh.indices[4], 2u);
    EXPECT_EQ(mesh.indices[5], 3u);
    EXPECT_EQ(VertexCount(build.cutoutBuilder) + VertexCount(build.transparentBuilder)
            + VertexCount(build.grassBuilder),
        0u);
}

TEST(TerrainChunkMesher, EnclosedCubeAddsNothing)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kStone);
    for (const auto& [dx, dy, dz] : {std::array{0, 0, 1}, std::array{0, 0, -1}, std::array{1, 0, 0},
             std::array{-1, 0, 0}, std::array{0, 1, 0}, std::array{0, -1, 0}}) {
        fixture.Set(5 + dx, 5 + dy, 5 + dz, kStone);
    }
    const ChunkBuild build = fixture.Build();
    const MeshData& mesh = build.opaqueBuilder.Mesh();
    // Each neighbour keeps its five outer faces; the centre shows none.
    EXPECT_EQ(mesh.positions.size(), 6u * 5u * 4u);
    EXPECT_EQ(build.blockCount, 7);
    for (std::size_t v = 0; v < mesh.positions.size(); v += 4) {
        const Vector3 faceCentre = (mesh.positions[v] + mesh.positions[v + 2]) * 0.5f;
        EXPECT_FALSE(InsideCell(faceCentre, Vector3(-45.0f, 5.0f, -45.0f))) << v;
    }
}

TEST(TerrainChunkMesher, FacesOnTheWorldBorderAreKept)
{
    MesherWorld fixture;
    fixture.Set(0, 0, 0, kStone);
    fixture.Set(1, 0, 0, kStone);
    fixture.Set(0, 1, 0, kStone);
    fixture.Set(0, 0, 1, kStone);
    const ChunkBuild build = fixture.Build();
    // The corner cube keeps the three faces that look out of the world.
    std::size_t cornerFaces = 0;
    const MeshData& mesh = build.opaqueBuilder.Mesh();
    for (std::size_t v = 0; v < mesh.positions.size(); v += 4) {
        const Vector3 centre = (mesh.positions[v] + mesh.positions[v + 2]) * 0.5f;
        if (InsideCell(centre, Vector3(-50.0f, 0.0f, -50.0f))) {
            ++cornerFaces;
            EXPECT_LT(mesh.normals[v].X + mesh.normals[v].Y + mesh.normals[v].Z, 0.0f);
        }
    }
    EXPECT_EQ(cornerFaces, 3u);
}

TEST(TerrainChunkMesher, ChunksOutsideTheWorldAndEmptyWorldsAreEmpty)
{
    MesherWorld fixture;
    EXPECT_EQ(fixture.Build().blockCount, 0);
    fixture.Set(3, 3, 3, kStone);
    for (const std::array<int, 3> chunk : {std::array{1, 0, 0}, std::array{0, 1, 0}, std::array{0, 0, -1}}) {
        const ChunkBuild build = fixture.Build(chunk[0], chunk[1], chunk[2]);
        EXPECT_EQ(build.blockCount, 0);
        EXPECT_TRUE(build.opaqueBuilder.Mesh().indices.empty());
    }
}

TEST(TerrainChunkMesher, ChunkBoundsFollowTheThirtyTwoBlockGrid)
{
    // 40 blocks per axis: chunk 0 covers 0..31, chunk 1 covers 32..39.
    MesherWorld fixture(4);
    fixture.Set(31, 0, 0, kStone);
    fixture.Set(32, 0, 0, kStone);
    fixture.Set(39, 39, 39, kStone);
    EXPECT_EQ(fixture.Build(0, 0, 0).blockCount, 1);
    EXPECT_EQ(fixture.Build(1, 0, 0).blockCount, 1);
    EXPECT_EQ(fixture.Build(1, 1, 1).blockCount, 1);
    // The neighbouring chunk's block still hides the face between them.
    EXPECT_EQ(VertexCount(fixture.Build(0, 0, 0).opaqueBuilder), 20u);
}

TEST(TerrainChunkMesher, SecretBlocksAndTypeZeroValues)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kSecret);
    fixture.Set(5, 5, 6, kStone);
    ChunkBuild hidden = fixture.Build();
    EXPECT_EQ(hidden.blockCount, 1);
    // A secret block never hides its neighbour's face.
    EXPECT_EQ(VertexCount(hidden.opaqueBuilder), 24u);

    fixture.revealSecrets = true;
    EXPECT_EQ(fixture.Build().blockCount, 2);

    MesherWorld zero;
    zero.world.setBlock(2, 2, 2, Block(5)); // type 0 with state bits: not empty
    const ChunkBuild build = zero.Build();
    EXPECT_EQ(build.blockCount, 1);
    EXPECT_EQ(VertexCount(build.opaqueBuilder), 24u);
}

TEST(TerrainChunkMesher, CoverageAndDoubleSidedChooseTheMesh)
{
    struct RouteCase {
        std::uint16_t type;
        TileCoverage coverage;
        const char* mesh;
    };
    const RouteCase cases[] = {
        {kStone, kCoverageOpaque, "opaque"},
        {kStone, kCoverageCutout, "cutout"},
        {kStone, kCoverageTransparent, "transparent"},
        {kStone, 9, "opaque"},
        {kGlass, kCoverageOpaque, "cutout"},
        {kGlass, kCoverageTransparent, "cutout"},
    };
    for (const RouteCase& c : cases) {
        MesherWorld fixture;
        fixture.coverage[c.type] = c.coverage;
        fixture.Set(4, 4, 4, c.type);
        const ChunkBuild build = fixture.Build();
        const std::string got = VertexCount(build.opaqueBuilder) > 0 ? "opaque"
            : VertexCount(build.cutoutBuilder) > 0                   ? "cutout"
            : VertexCount(build.transparentBuilder) > 0              ? "transparent"
                                                                     : "none";
        EXPECT_EQ(got, c.mesh) << "type " << c.type << " coverage " << int{c.coverage};
    }
}

TEST(TerrainChunkMesher, SeeThroughNeighboursDoNotHideFaces)
{
    // A cut-out neighbour, and a coverage table too short to name the stone.
    MesherWorld fixture;
    fixture.coverage = TileCoverageTable(10, kCoverageOpaque);
    fixture.coverage[kStone] = kCoverageCutout;
    fixture.coverage.resize(2);
    fixture.Set(4, 4, 4, kStone);
    fixture.Set(4, 4, 5, 100);
    const ChunkBuild build = fixture.Build();
    EXPECT_EQ(VertexCount(build.cutoutBuilder), 20u);  // the stone hides nothing but is hidden by 100
    EXPECT_EQ(VertexCount(build.opaqueBuilder), 24u);  // 100 keeps its face towards the stone
}

TEST(TerrainChunkMesher, DirectionalNeighboursHideOnlyWithTheirClosedFaces)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kDoorFront); // draws +Z and the top only
    fixture.Set(5, 5, 6, kStone);     // looks at the door's closed +Z face
    fixture.Set(5, 5, 4, kStone);     // looks at its open -Z face
    const ChunkBuild build = fixture.Build();
    const MeshData& mesh = build.opaqueBuilder.Mesh();
    std::size_t stoneFacesTowardsDoor = 0;
    for (std::size_t v = 0; v < mesh.positions.size(); v += 4) {
        const Vector3 centre = (mesh.positions[v] + mesh.positions[v + 2]) * 0.5f;
        if (centre.X == -45.0f && centre.Y == 5.0f && (centre.Z == -44.5f || centre.Z == -45.5f)) {
            ++stoneFacesTowardsDoor;
            EXPECT_EQ(centre.Z, -45.5f) << "only the face at the open side stays";
        }
    }
    EXPECT_EQ(stoneFacesTowardsDoor, 1u);
    // The door's own +Z face is hidden by the stone; its top stays.
    EXPECT_EQ(mesh.positions.size(), (5u + 6u + 1u) * 4u);
}

TEST(TerrainChunkMesher, TexturedSideTurnsWithTheObject)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kMachine);
    SetObjectQuarterTurns(fixture.world, 5, 5, 5, 2);
    const ChunkBuild build = fixture.Build();
    const MeshData& mesh = build.opaqueBuilder.Mesh();
    ASSERT_EQ(mesh.positions.size(), 24u);
    const UvRect uv = fixture.atlas.GetTileUv(kMachine);
    // Two quarter turns move the picture from +Z to -Z.
    EXPECT_EQ(mesh.texCoords0[4], Vector2(uv.left, uv.top));
    EXPECT_NE(mesh.texCoords0[0], Vector2(uv.left, uv.top));
}

TEST(TerrainChunkMesher, TexturedSideAvoidsHiddenFacesForTheMostOpenSide)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kMachine);
    fixture.Set(5, 5, 6, kStone);  // covers the own front (+Z)
    fixture.Set(3, 5, 5, kStone);  // -X open for one cell only
    const ChunkBuild build = fixture.Build();
    const MeshData& mesh = build.opaqueBuilder.Mesh();
    const UvRect uv = fixture.atlas.GetTileUv(kMachine);
    // -Z, +X and -X are free; -Z (8 cells) is first among the most open.
    std::vector<Vector3> machineFaces;
    std::vector<Vector3> pictureFaces;
    for (std::size_t v = 0; v < mesh.positions.size(); v += 4) {
        const Vector3 faceCentre = (mesh.positions[v] + mesh.positions[v + 2]) * 0.5f;
        if (InsideCell(faceCentre, Vector3(-45.0f, 5.0f, -45.0f))) {
            machineFaces.push_back(mesh.normals[v]);
            if (mesh.texCoords0[v] == Vector2(uv.left, uv.top)) {
                pictureFaces.push_back(mesh.normals[v]);
            }
        }
    }
    EXPECT_EQ(machineFaces.size(), 5u);
    EXPECT_EQ(pictureFaces, std::vector<Vector3>{Vector3(0, 0, -1)});
}

TEST(TerrainChunkMesher, GrassTopBlocksGetAPlateAndTheirOwnFaces)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kGrassEdge);
    const ChunkBuild build = fixture.Build();
    EXPECT_EQ(VertexCount(build.grassBuilder), 8u);
    EXPECT_EQ(build.grassBuilder.Mesh().positions[0].Y, 5.5f);
    EXPECT_EQ(VertexCount(build.opaqueBuilder), 20u); // top face not drawn by its style
}

TEST(TerrainChunkMesher, AnimatedBlocksGoToTheirLists)
{
    MesherWorld fixture;
    fixture.Set(0, 0, 0, kLava);
    fixture.Set(1, 0, 0, 70);          // lava family member
    fixture.Set(1, 0, 1, kLava);
    fixture.Set(1, 1, 1, kStone);
    fixture.Set(1, 2, 1, kLava);       // rests on the stone
    fixture.Set(4, 4, 4, kLightning);
    fixture.Set(6, 4, 4, kCrusher);
    fixture.Set(7, 4, 4, 113);
    fixture.Set(8, 4, 4, 122);
    fixture.rotatedPlates.insert((8u << 20) | (4u << 10) | 4u);
    const ChunkBuild build = fixture.Build();

    ASSERT_EQ(build.lavaBlocks.size(), 4u);
    // (0,0,0) bottom layer, lava at +X only; (1,0,0) lava at -X and +Z.
    EXPECT_EQ(build.lavaBlocks[0].variant, kLavaAtPositiveX);
    EXPECT_EQ(build.lavaBlocks[0].type, kLava);
    EXPECT_EQ(build.lavaBlocks[1].variant, kLavaAtNegativeX | kLavaAtPositiveZ);
    EXPECT_EQ(build.lavaBlocks[1].type, kLava);
    EXPECT_EQ(build.lavaBlocks[2].position, Vector3(-49.0f, 0.0f, -49.0f));
    EXPECT_EQ(build.lavaBlocks[3].variant, kLavaOnBlock);
    ASSERT_EQ(build.blitzBlocks.size(), 1u);
    EXPECT_EQ(build.blitzBlocks[0].faces, 63);
    ASSERT_EQ(build.animatedBlocks.size(), 1u);
    EXPECT_EQ(build.animatedBlocks[0].type, kCrusher);
    ASSERT_EQ(build.grassBlocks.size(), 2u);
    EXPECT_EQ(build.grassBlocks[0].type, 110);
    EXPECT_EQ(build.grassBlocks[0].rotated, 0);
    EXPECT_EQ(build.grassBlocks[1].type, 122);
    EXPECT_EQ(build.grassBlocks[1].rotated, 1);
    // Animated blocks never hide the stone.
    EXPECT_EQ(VertexCount(build.opaqueBuilder), 24u);
    EXPECT_EQ(build.blockCount, 9);
}

TEST(TerrainChunkMesher, WaterIsCulledAgainstWaterOnly)
{
    MesherWorld fixture;
    fixture.Set(5, 5, 5, kWater);
    fixture.Set(6, 5, 5, 91);    // water of the same family
    fixture.Set(5, 5, 6, kStone);
    const ChunkBuild build = fixture.Build();
    ASSERT_EQ(build.waterBlocks.size(), 2u);
    // Bit 2 is +X, bit 3 -X: the faces between the two water blocks go.
    EXPECT_EQ(build.waterBlocks[0].faces, 63 & ~(1 << 2));
    EXPECT_EQ(build.waterBlocks[0].type, kWater);
    EXPECT_EQ(build.waterBlocks[1].faces, 63 & ~(1 << 3));
    EXPECT_EQ(build.waterBlocks[1].type, kWater);
    EXPECT_EQ(VertexCount(build.opaqueBuilder), 24u); // the stone keeps its face towards the water
}

TEST(TerrainChunkMesher, RotatedPlatesAreKeyedByCell)
{
    Worlds::World world(1);
    SetPlateRotated(world, 3, 4, 5, true);
    const auto keys = TerrainChunkMesher::RotatedPlates(world);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys.contains((3u << 20) | (4u << 10) | 5u));
}

TEST(TerrainOcclusion, FaceAnswersMatchTheDirectionalFaceRules)
{
    const TileCoverageTable coverage(441, kCoverageOpaque);
    const auto& registry = BlockDefinitionRegistry::Instance();
    int directional = 0;
    for (std::uint16_t type = 1; type <= BlockDefinitionRegistry::kLastType; ++type) {
        const BlockDefinition& definition = registry.Get(type);
        const BlockDefinition& frame = registry.Get(definition.animationBase);
        if (definition.shape != BlockShape::DirectionalCube || frame.water || frame.frameCount != 0
            || (type >= 330 && type <= 333)) {
            continue;
        }
        ++directional;
        const auto block = static_cast<std::uint16_t>(type << 4);
        EXPECT_EQ(IsTerrainOccluder(block, coverage), IsClosedDirectionalCube(type)) << type;
        for (int face = 0; face < 6; ++face) {
            EXPECT_EQ(IsTerrainOccluderFace(block, coverage, face),
                IsClosedDirectionalCube(type) || DirectionalCubeFaceClosed(type, face))
                << type << " face " << face;
        }
    }
    EXPECT_GT(directional, 50);
    EXPECT_FALSE(IsTerrainOccluderFace(static_cast<std::uint16_t>(kDoorFront << 4), coverage, 6));
    EXPECT_FALSE(IsTerrainOccluder(0, coverage));
    EXPECT_FALSE(IsTerrainOccluder(static_cast<std::uint16_t>(kSecret << 4), coverage));
    EXPECT_FALSE(IsTerrainOccluder(static_cast<std::uint16_t>(202 << 4), coverage)); // thin bar
}

TEST(TerrainChunkMesher, ChunksMeshedInParallelMatchSerialMeshing)
{
    // The per-type answers are shared by every mesher thread: each thread
    // must see complete, identical tables however the first calls race.
    MesherWorld fixture(4);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 40; ++y) {
        for (int z = 0; z < 40; ++z) {
            for (int x = 0; x < 40; ++x) {
                seed = seed * 1103515245u + 12345u;
                const std::uint16_t types[] = {0, 0, kStone, kDoorFront, kMachine, 2, 25, 126, 200, kWater};
                const std::uint16_t type = types[(seed >> 16) % 10];
                if (type != 0) {
                    fixture.Set(x, y, z, type);
                }
            }
        }
    }
    std::vector<std::size_t> parallel(8);
    std::vector<std::thread> threads;
    for (int chunk = 0; chunk < 8; ++chunk) {
        threads.emplace_back([&fixture, &parallel, chunk] {
            parallel[static_cast<std::size_t>(chunk)] =
                fixture.Build(chunk & 1, (chunk >> 1) & 1, chunk >> 2).opaqueBuilder.Mesh().indices.size();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<std::size_t> serial;
    for (int chunk = 0; chunk < 8; ++chunk) {
        serial.push_back(fixture.Build(chunk & 1, (chunk >> 1) & 1, chunk >> 2).opaqueBuilder.Mesh().indices.size());
    }
    EXPECT_EQ(parallel, serial);
    EXPECT_GT(serial[0], 0u);
}

} // namespace
