#include "game/terrain/ChunkBuild.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/SpecialBlockGeometry.h"
#include "game/worlds/BlockDefinitionRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

const UvRect kShapeUv{0.25f, 0.5f, 0.5f, 0.75f};

struct ShapeCase {
    std::uint16_t type;
    int hiddenFaces;
    bool handled;
    std::size_t vertices;
};

TEST(SpecialBlockGeometry, EachShapeKindAddsItsOwnGeometry)
{
    const ShapeCase cases[] = {
        {1, 0, false, 0},        // plain cube: the caller draws it
        {380, 0, false, 0},      // drawn as a model
        {76, 0, true, 16},       // pillar without top and bottom
        {202, 0, true, 24},      // thin bar
        {158, 0, true, 8},       // inner flat plate, both sides
        {53, 0, true, 24},       // three crossed plates, both sides
        {2, 0, true, 24},        // symmetric directional cube
        {2, 0b110011, true, 8},  // the hidden faces leave only +X and -X
        {30, 0, true, 48},       // double-sided cube
        {330, 0, true, 24 + 16}, // hanging cap below the cube
        {330, 63, true, 16},     // the cap stays when every face is hidden
    };
    for (const ShapeCase& c : cases) {
        MeshBuilder builder(kTerrainAttributes);
        const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(c.type);
        const bool handled = AppendSpecialGeometry(definition, kShapeUv, UvRect{}, Vector3(1.0f, 2.0f, 3.0f), false,
            builder, c.hiddenFaces, -1);
        EXPECT_EQ(handled, c.handled) << c.type;
        // The animated lists decide ahead from the shape alone.
        EXPECT_EQ(HasSpecialGeometry(definition.shape), c.handled) << c.type;
        EXPECT_EQ(builder.Mesh().positions.size(), c.vertices) << c.type << " hidden " << c.hiddenFaces;
    }
}

TEST(SpecialBlockGeometry, HangingCapShowsTheLowerTileBelowTheCell)
{
    MeshBuilder builder(kTerrainAttributes);
    AppendSpecialGeometry(BlockDefinitionRegistry::Instance().Get(331), kShapeUv, UvRect{},
        Vector3(0.0f, 4.0f, 0.0f), false, builder, 63, -1);
    const auto& mesh = builder.Mesh();
    ASSERT_EQ(mesh.positions.size(), 16u);
    const float third = 0.5f + (0.75f - 0.5f) / 3.0f;
    EXPECT_EQ(mesh.positions[0], Vector3(-0.35f, 3.5f, 0.35f));
    EXPECT_EQ(mesh.texCoords0[0], Vector2(0.25f, third));
    EXPECT_EQ(mesh.positions[6], Vector3(0.0f, 3.5f - 0.6f, 0.0f));
    EXPECT_EQ(mesh.texCoords0[6], Vector2(0.375f, 0.75f));
    // The underside quad faces down.
    EXPECT_LT(mesh.FaceNormal(0).Y, 0.0f);
}

TEST(RenderChunkGrid, AddressesChunksOfThirtyTwoBlocks)
{
    const RenderChunkGrid grid(70);
    EXPECT_EQ(grid.ChunksPerAxis(), 3);
    EXPECT_EQ(grid.ChunkIndex(1, 2, 0), 1 + 3 * (0 + 3 * 2));
    const RenderChunkGrid::BlockBounds last = grid.Bounds(2, 0, 1);
    EXPECT_EQ(last.begin, (std::array<int, 3>{64, 0, 32}));
    EXPECT_EQ(last.end, (std::array<int, 3>{70, 32, 64}));
    EXPECT_TRUE(grid.Bounds(3, 0, 0).Empty());
    EXPECT_TRUE(grid.Bounds(0, -1, 0).Empty());
    EXPECT_EQ(RenderChunkGrid(10).ChunksPerAxis(), 1);
    EXPECT_EQ(RenderChunkGrid(64).ChunksPerAxis(), 2);

    EXPECT_EQ(RenderChunkGrid::ChunkOfPosition(Vector3(-50.0f, 0.0f, -18.4f)),
        (RenderChunkGrid::ChunkCoordinates{0, 0, 1}));
    EXPECT_EQ(RenderChunkGrid::ChunkOfPosition(Vector3(-18.6f, 31.6f, -50.0f)),
        (RenderChunkGrid::ChunkCoordinates{0, 1, 0}));
    EXPECT_EQ(RenderChunkGrid::CellKey(1023, 2, 3), (1023u << 20) | (2u << 10) | 3u);
}

} // namespace
