#include "game/terrain/BrickEdges.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/RaggedBrick.h"
#include "game/terrain/TerrainChunkMesher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using BrickEdges::Rect;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::UvRect;

constexpr std::uint16_t kBrickStone = 1;

class BrickWorld {
public:
    BrickWorld() : world(1) {}

    void Set(int x, int y, int z, std::uint16_t type)
    {
        world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
            Worlds::Block::ofType(type));
    }

    ChunkBuild Build() const
    {
        ChunkBuildInputs inputs;
        inputs.world = &world;
        inputs.atlas = &atlas;
        inputs.coverage = &coverage;
        inputs.rotatedPlates = &rotated;
        return TerrainChunkMesher::BuildChunk(inputs, 0, 0, 0);
    }

    Worlds::World world;
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::unordered_set<std::uint32_t> rotated;
};

TEST(BrickEdges, SubtractLeavesTheUncoveredStrips)
{
    struct SubtractCase {
        Rect a;
        Rect b;
        std::vector<Rect> pieces;
    };
    const Rect unit{0, 0, 1, 1};
    const SubtractCase cases[] = {
        {unit, unit, {}},
        {Rect{0.2f, 0.2f, 0.8f, 0.8f}, unit, {}},
        {unit, Rect{2, 2, 3, 3}, {unit}},
        {unit, Rect{0.25f, 0.25f, 0.75f, 0.5f},
            {Rect{0, 0, 0.25f, 1}, Rect{0.75f, 0, 1, 1}, Rect{0.25f, 0, 0.75f, 0.25f}, Rect{0.25f, 0.5f, 0.75f, 1}}},
        {unit, Rect{0.00005f, 0, 1, 1}, {}}, // a sliver thinner than the tolerance is dropped
        {Rect{0, 0, 0.00005f, 1}, Rect{5, 5, 6, 6}, {}},
    };
    for (const SubtractCase& c : cases) {
        EXPECT_EQ(BrickEdges::Subtract(c.a, c.b), c.pieces);
    }
}

TEST(BrickShapeAt, SidesNeedOpenAirAcrossTheCornerAndAFilledBack)
{
    struct ShapeCase {
        const char* what;
        std::uint16_t type;
        std::vector<std::array<int, 3>> filled; // offsets from the brick
        std::uint8_t sides;
    };
    const ShapeCase cases[] = {
        {"283 alone", 283, {}, 0b1111},
        {"283 walled in", 283, {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}, 0},
        {"283 with no corner open", 283, {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}}, 0},
        {"262 alone has no back", 262, {}, 0},
        {"262 backed on +Z", 262, {{0, 0, 1}}, 0b0010},
        {"262 backed on +Z and +X", 262, {{0, 0, 1}, {1, 0, 0}}, 0b1010},
        {"263 backed on -X", 263, {{-1, 0, 0}}, 0b0100},
        {"stone is never ragged", kBrickStone, {}, 0},
    };
    for (const ShapeCase& c : cases) {
        BrickWorld fixture;
        fixture.Set(5, 5, 5, c.type);
        for (const auto& d : c.filled) {
            fixture.Set(5 + d[0], 5 + d[1], 5 + d[2], kBrickStone);
        }
        const BrickEdges::Shape shape = BrickShapeAt(fixture.world, 5, 5, 5);
        EXPECT_EQ(shape.sides, c.sides) << c.what;
        EXPECT_EQ(shape.active, c.sides != 0) << c.what;
    }
    BrickWorld border;
    border.Set(0, 0, 0, 283);
    EXPECT_EQ(BrickShapeAt(border.world, 0, 0, 0).sides, 0b0101); // outside cells are never open air
    EXPECT_FALSE(BrickShapeAt(border.world, -1, 0, 0).active);
    EXPECT_FALSE(BrickShapeAt(border.world, 32, 0, 0).active);
}

TEST(BrickShapeAt, InsetsComeFromTheTileInSixtyFourths)
{
    BrickWorld fixture;
    fixture.Set(5, 5, 5, 283);
    const BrickEdges::Shape shape = BrickShapeAt(fixture.world, 5, 5, 5);
    EXPECT_EQ(shape.inset[0][1], 7.0f / 64.0f); // course 0, -Z
    EXPECT_EQ(shape.inset[0][0], 5.0f / 64.0f); // course 0, +Z
    EXPECT_EQ(shape.inset[2][2], 3.0f / 64.0f); // course 2, +X
    EXPECT_EQ(shape.Footprint(0), (Rect{7.0f / 64.0f, 7.0f / 64.0f, 1.0f - 5.0f / 64.0f, 1.0f - 5.0f / 64.0f}));
}

bool AllInsideCell(const MeshData& mesh, const Vector3& centre)
{
    for (const Vector3& p : mesh.positions) {
        if (std::fabs(p.X - centre.X) > 0.5f || std::fabs(p.Y - centre.Y) > 0.5f || std::fabs(p.Z - centre.Z) > 0.5f) {
            return false;
        }
    }
    return true;
}

TEST(RaggedBrickMesher, ActiveBricksAreRaggedAndEnclosedOnesStayCubes)
{
    BrickWorld lone;
    lone.Set(5, 5, 5, 283);
    const ChunkBuild ragged = lone.Build();
    EXPECT_EQ(ragged.raggedBrickCount, 1);
    EXPECT_GT(ragged.opaqueBuilder.Mesh().positions.size(), 24u);
    EXPECT_TRUE(AllInsideCell(ragged.opaqueBuilder.Mesh(), Vector3(-45.0f, 5.0f, -45.0f)));

    BrickWorld walled;
    walled.Set(5, 5, 5, 283);
    for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        walled.Set(5 + dx, 5, 5 + dz, kBrickStone);
    }
    const ChunkBuild cube = walled.Build();
    EXPECT_EQ(cube.raggedBrickCount, 0);
    // The brick keeps its top and bottom; each stone shows five faces.
    EXPECT_EQ(cube.opaqueBuilder.Mesh().positions.size(), 4u * (2 + 4 * 5));
}

MeshData RaggedMesh(const BrickEdges::Shape& shape, const std::array<BrickNeighbour, 6>& neighbours,
    const BrickEdges::Shape& above = {}, const BrickEdges::Shape& below = {})
{
    MeshBuilder builder(kTerrainAttributes);
    const UvRect own{0.0f, 0.0f, 1.0f, 1.0f};
    const UvRect backing{2.0f, 0.0f, 3.0f, 1.0f};
    AppendRaggedBrick(builder, Vector3(0.5f, 0.5f, 0.5f), shape, RaggedBrickTiles{own, backing, own, own}, neighbours,
        above, below);
    return builder.Take();
}

BrickEdges::Shape LoneBrickShape()
{
    BrickWorld fixture;
    fixture.Set(5, 5, 5, 283);
    return BrickShapeAt(fixture.world, 5, 5, 5);
}

TEST(RaggedBrick, TextureStaysFixedToTheCell)
{
    // With the cell at 0..1 and the tile at 0..1, every top face shows (x, z)
    // and every +Z face shows (x, 1 - y).
    const MeshData mesh = RaggedMesh(LoneBrickShape(), {});
    std::size_t checked = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const auto& t = mesh.texCoords0[i];
        if (mesh.normals[i] == Vector3::UnitY) {
            EXPECT_NEAR(t.X, p.X, 1e-6f);
            EXPECT_NEAR(t.Y, p.Z, 1e-6f);
            ++checked;
        } else if (mesh.normals[i] == Vector3::UnitZ) {
            EXPECT_NEAR(t.X, p.X, 1e-6f);
            EXPECT_NEAR(t.Y, 1.0f - p.Y, 1e-6f);
            ++checked;
        }
    }
    EXPECT_GT(checked, 8u);
}

std::size_t FacesWithNormalAtHeight(const MeshData& mesh, const Vector3& normal, float height)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); i += 4) {
        count += mesh.normals[i] == normal && mesh.positions[i].Y == height ? 1 : 0;
    }
    return count;
}

TEST(RaggedBrick, SolidNeighboursTakeBackingInsteadOfFaces)
{
    const BrickEdges::Shape shape = LoneBrickShape();
    const MeshData open = RaggedMesh(shape, {});
    EXPECT_EQ(FacesWithNormalAtHeight(open, Vector3::UnitY, 1.0f), 1u);

    std::array<BrickNeighbour, 6> covered{};
    covered[4] = BrickNeighbour::Solid;
    const MeshData under = RaggedMesh(shape, covered);
    EXPECT_EQ(FacesWithNormalAtHeight(under, Vector3::UnitY, 1.0f), 0u);
    // Course 0 is cut back on all four sides: the strips around it look down.
    EXPECT_EQ(FacesWithNormalAtHeight(under, -Vector3::UnitY, 1.0f),
        BrickEdges::Subtract(Rect{0, 0, 1, 1}, shape.Footprint(0)).size());

    // A flush course against a solid side draws nothing there.
    BrickEdges::Shape flat;
    flat.active = true;
    flat.sides = 0b0001;
    std::array<BrickNeighbour, 6> walled{};
    walled[1] = BrickNeighbour::Solid;
    const MeshData flush = RaggedMesh(flat, walled);
    for (const Vector3& n : flush.normals) {
        EXPECT_NE(n, -Vector3::UnitZ);
    }
}

TEST(RaggedBrick, StackedBricksShowOnlyWhatTheOtherDoesNotCover)
{
    const BrickEdges::Shape shape = LoneBrickShape();
    std::array<BrickNeighbour, 6> stacked{};
    stacked[4] = BrickNeighbour::Ragged;
    const MeshData same = RaggedMesh(shape, stacked, shape);
    EXPECT_EQ(FacesWithNormalAtHeight(same, Vector3::UnitY, 1.0f),
        BrickEdges::Subtract(shape.Footprint(0), shape.Footprint(3)).size());
}

} // namespace
