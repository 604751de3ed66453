#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;

constexpr std::uint16_t kRendererStone = 1;
constexpr std::uint16_t kRendererWater = 96;

class TerrainRendererTest : public VraTest::DrawFixture {
protected:
    void Set(int x, int y, int z, std::uint16_t type)
    {
        world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        Worlds::Block::ofType(type));
    }

    std::unique_ptr<TerrainRenderer> Build(bool bakeLight = false, const TerrainGiSettings* gi = nullptr)
    {
        return std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false,
                                                 std::vector<std::uint16_t>{}, nullptr, bakeLight, gi);
    }

    // The bytes the first part of a slot's opaque mesh holds, read by drawing it.
    std::vector<std::uint8_t> DrawnBytes(const GpuMeshParts& parts)
    {
        EXPECT_TRUE(parts.front().Draw(*device));
        return LastDraw().vertexBytes;
    }

    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(1);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
};

TEST_F(TerrainRendererTest, SmallWorldHasOneChunkWithItsDiagnosticBox)
{
    const auto renderer = Build();
    ASSERT_EQ(renderer->Chunks().size(), 1u);
    const ChunkSlot& slot = renderer->Chunks()[0];
    const auto boxes = renderer->DiagnosticChunksAt(slot.builtAt + std::chrono::nanoseconds(999'999'999));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].size, Vector3(10, 10, 10));
    EXPECT_EQ(boxes[0].center, Vector3(-45.5f, 4.5f, -45.5f));
    EXPECT_EQ(boxes[0].color, Color(255, 180, 40, 255));
    EXPECT_EQ(renderer->DiagnosticChunksAt(slot.builtAt + std::chrono::seconds(1))[0].color,
              Color(80, 180, 255, 120));
}

TEST_F(TerrainRendererTest, EmptyLargeWorldHasEveryChunkEmpty)
{
    world = std::make_unique<Worlds::World>(10);
    const auto renderer = Build(true);
    EXPECT_EQ(renderer->ChunksPerAxis(), 4);
    EXPECT_EQ(renderer->Chunks().size(), 64u);
    EXPECT_EQ(renderer->StaticChunkCount(), 0);
    EXPECT_EQ(renderer->VertexCount(), 0);
    EXPECT_EQ(renderer->TotalBlocks(), 0);
    EXPECT_EQ(renderer->BlockCentroid(), Vector3());
    const auto boxes = renderer->DiagnosticChunks();
    const DiagnosticChunk& last = boxes[static_cast<std::size_t>(renderer->ChunkIndex(3, 3, 3))];
    EXPECT_EQ(last.size, Vector3(4, 4, 4));
    EXPECT_EQ(last.center, Vector3(96 - 50 - 0.5f + 2, 96 - 0.5f + 2, 96 - 50 - 0.5f + 2));
}

TEST_F(TerrainRendererTest, BlocksLandInTheChunkOfTheirPosition)
{
    world = std::make_unique<Worlds::World>(10);
    Set(40, 70, 5, kRendererStone);
    Set(41, 70, 5, kRendererStone);
    const auto renderer = Build();
    EXPECT_EQ(renderer->StaticChunkCount(), 1);
    const ChunkSlot& slot = renderer->Chunks()[static_cast<std::size_t>(renderer->ChunkIndex(1, 2, 0))];
    ASSERT_TRUE(slot.opaque);
    EXPECT_EQ(renderer->TotalBlocks(), 2);
    EXPECT_EQ(renderer->BlockCentroid(), Vector3(-9.5f, 70.0f, -45.0f));
    EXPECT_EQ(renderer->VertexCount(), slot.opaque->front().VertexCount());
    EXPECT_EQ(renderer->PrimitiveCount(), 20) << "two cubes sharing a face";
}

TEST_F(TerrainRendererTest, OpaqueLayoutFollowsLightBaking)
{
    Set(5, 5, 5, kRendererStone);
    struct Case {
        bool bake;
        std::int64_t stride;
    };
    for (const Case c : {Case{false, 32}, Case{true, 36}}) {
        const auto renderer = Build(c.bake);
        const ChunkSlot& slot = renderer->Chunks()[0];
        ASSERT_TRUE(slot.opaque);
        EXPECT_EQ(slot.opaque->front().VertexBytes(), 24 * c.stride);
        EXPECT_EQ(renderer->BakesLight(), c.bake);
    }
    // A lone cube in open space is unoccluded: white in the colour after the normal.
    const auto baked = Build(true);
    const auto bytes = DrawnBytes(*baked->Chunks()[0].opaque);
    std::uint8_t colour[4] = {};
    std::memcpy(colour, bytes.data() + 24, 4);
    EXPECT_EQ(colour[0], 255);
    EXPECT_EQ(colour[3], 255);
}

TEST_F(TerrainRendererTest, GiSettingsTakeEffectOnlyWithLightBaking)
{
    Set(5, 5, 5, kRendererStone);
    TerrainGiSettings gi;
    gi.faceLight = [](const Worlds::World&, const TileCoverageTable&, int, int, int, const Vector3&,
                      const TerrainGiSettings&) { return Vector3(1.0f, 0.5f, 0.0f); };
    EXPECT_FALSE(Build(false, &gi)->BakesGi());

    const auto renderer = Build(true, &gi);
    EXPECT_TRUE(renderer->BakesGi());
    const auto bytes = DrawnBytes(*renderer->Chunks()[0].opaque);
    std::uint8_t colour[4] = {};
    std::memcpy(colour, bytes.data() + 24, 4);
    const Color expected(0.5f, 0.25f, 0.0f, 1.0f);
    EXPECT_EQ(colour[0], expected.getRProperty());
    EXPECT_EQ(colour[1], expected.getGProperty());
    EXPECT_EQ(colour[2], 0);
    EXPECT_EQ(colour[3], 255);
}

TEST_F(TerrainRendererTest, CutoutFacesGetTheFixedLightWithoutNormals)
{
    Set(5, 5, 5, kRendererStone);
    coverage[kRendererStone] = kCoverageCutout;
    const auto renderer = Build(true);
    const ChunkSlot& slot = renderer->Chunks()[0];
    EXPECT_FALSE(slot.opaque);
    ASSERT_TRUE(slot.cutout);
    EXPECT_EQ(slot.cutout->front().VertexBytes(), 24 * 24);
}

TEST_F(TerrainRendererTest, RebuildingAnEmptiedChunkDropsItsMeshesAndAnimatedBlocks)
{
    world = std::make_unique<Worlds::World>(10);
    Set(5, 5, 5, kRendererStone);
    Set(60, 5, 5, kRendererWater);
    Set(61, 5, 5, kRendererWater);
    Set(7, 5, 5, kRendererWater);
    auto renderer = Build();
    ASSERT_EQ(renderer->AnimBlocks(TerrainRenderer::Water).size(), 3u);
    EXPECT_EQ(renderer->AnimBlocks(TerrainRenderer::Water)[0].position, Vector3(-43, 5, -45)) << "sorted by x";

    Set(60, 5, 5, 0);
    Set(61, 5, 5, 0);
    renderer->RebuildChunks(*device, *world, coverage, {renderer->ChunkIndex(1, 0, 0), 999, -1});
    const auto& water = renderer->AnimBlocks(TerrainRenderer::Water);
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].position, Vector3(-43, 5, -45));

    Set(5, 5, 5, 0);
    Set(7, 5, 5, 0);
    renderer->RebuildChunks(*device, *world, coverage, {renderer->ChunkIndex(0, 0, 0)});
    const ChunkSlot& slot = renderer->Chunks()[0];
    EXPECT_FALSE(slot.HasGeometry());
    EXPECT_TRUE(renderer->AnimBlocks(TerrainRenderer::Water).empty());
    EXPECT_EQ(renderer->TotalBlocks(), 0);
    EXPECT_EQ(renderer->StaticChunkCount(), 0);
}

}  // namespace
