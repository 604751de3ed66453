#include "game/terrain/TerrainRenderer.h"

#include "framework/graphics/tests/DrawTestSupport.h"
#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/TerrainChunkMesher.h"
#include "game/terrain/TerrainSawSwaps.h"
#include "game/worlds/BlockDefinitionRegistry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using Coordinates = RenderChunkGrid::ChunkCoordinates;

constexpr std::uint16_t kEditStone = 1;
constexpr std::uint16_t kEditMounted = 138;
constexpr std::uint16_t kEditBare = 202;
constexpr std::uint16_t kEditPlate = 77; // a model type with no second form
constexpr std::uint16_t kEditLava = 68;
constexpr std::uint16_t kEditSaw = 378;
constexpr std::uint16_t kEditOtherSaw = 379;

class TerrainEditTest : public VraTest::DrawFixture {
protected:
    void Set(int x, int y, int z, std::uint16_t type)
    {
        world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        type == 0 ? Worlds::Block() : Worlds::Block::ofType(type));
    }

    std::unique_ptr<TerrainRenderer> Build(const TerrainGiSettings* gi = nullptr)
    {
        stamp = world->changeStamp;
        return std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false, icons, nullptr,
                                                 gi != nullptr, gi);
    }

    // The changes made since the last call.
    Worlds::World::BlockChanges Changes()
    {
        Worlds::World::BlockChanges changes = world->blockChangesSince(stamp);
        stamp = world->changeStamp;
        return changes;
    }

    std::vector<Coordinates> Reached(const Worlds::World::BlockChanges& changes, const TerrainGiSettings* gi)
    {
        const auto plates = TerrainChunkMesher::RotatedPlates(*world);
        ChunkBuildInputs inputs;
        inputs.world = world.get();
        inputs.atlas = &atlas;
        inputs.coverage = &coverage;
        inputs.stillModelIcons = &icons;
        inputs.rotatedPlates = &plates;
        return TerrainRenderer::ChunksReachedBy(inputs, changes, gi);
    }

    static Worlds::World::BlockChanges ChangeAt(int x, int y, int z)
    {
        Worlds::World::BlockChanges changes;
        changes.complete = true;
        changes.changes.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                                   static_cast<std::uint16_t>(z), Worlds::Block(), Worlds::Block::ofType(kEditStone)});
        return changes;
    }

    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(10);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
    std::vector<std::uint16_t> icons{kEditMounted, kEditBare, kEditPlate};
    std::uint32_t stamp = 0;
};

TEST_F(TerrainEditTest, AChangeReachesTheChunksWithinTwoBlocks)
{
    struct Case {
        int x;
        std::vector<Coordinates> chunks;
    };
    const std::vector<Case> cases = {
        {0, {{0, 0, 0}}},
        {29, {{0, 0, 0}}},
        {30, {{0, 0, 0}, {1, 0, 0}}},
        {34, {{1, 0, 0}}},
        {99, {{3, 0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reached(ChangeAt(c.x, 0, 0), nullptr), c.chunks) << "x = " << c.x;
    }
}

TEST_F(TerrainEditTest, IndirectLightReachesAsFarAsItsRays)
{
    struct Case {
        int rayLength;
        int x;
        std::vector<Coordinates> chunks;
    };
    const std::vector<Case> cases = {
        {12, 18, {{0, 0, 0}}},
        {12, 19, {{0, 0, 0}, {1, 0, 0}}},
        {4, 19, {{0, 0, 0}}},
        {4, 27, {{0, 0, 0}, {1, 0, 0}}},
        {20, 11, {{0, 0, 0}, {1, 0, 0}}},
        {20, 10, {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        TerrainGiSettings gi;
        gi.rayLength = c.rayLength;
        EXPECT_EQ(Reached(ChangeAt(c.x, 0, 0), &gi), c.chunks) << "ray " << c.rayLength << ", x = " << c.x;
    }
    // Sorted by x, then y, then z, each chunk once.
    TerrainGiSettings defaults;
    const std::vector<Coordinates> corner = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
                                             {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    EXPECT_EQ(Reached(ChangeAt(31, 31, 31), &defaults), corner);
}

TEST_F(TerrainEditTest, ModelsAndFacingBlocksInSightOfAChangeAreReached)
{
    EXPECT_EQ(Reached(ChangeAt(28, 0, 5), nullptr), (std::vector<Coordinates>{{0, 0, 0}}));
    Set(36, 0, 5, kEditPlate); // eight steps along +X
    EXPECT_EQ(Reached(ChangeAt(28, 0, 5), nullptr), (std::vector<Coordinates>{{0, 0, 0}, {1, 0, 0}}));
    TerrainGiSettings shortRays;
    shortRays.rayLength = 2;
    EXPECT_EQ(Reached(ChangeAt(28, 0, 5), &shortRays), (std::vector<Coordinates>{{0, 0, 0}, {1, 0, 0}}))
        << "short rays keep the models' reach";

    Set(2, 33, 2, kEditPlate);
    EXPECT_EQ(Reached(ChangeAt(2, 28, 2), nullptr), (std::vector<Coordinates>{{0, 0, 0}})) << "five levels up";
    Set(2, 32, 2, kEditPlate);
    EXPECT_EQ(Reached(ChangeAt(2, 28, 2), nullptr), (std::vector<Coordinates>{{0, 0, 0}, {0, 1, 0}}));

    int facingType = 0;
    for (int type = 1; type <= BlockDefinitionRegistry::kLastType && facingType == 0; ++type) {
        if (BlockDefinitionRegistry::Instance().Get(static_cast<std::uint16_t>(type)).shape
                == BlockShape::DirectionalCube
            && SingleTexturedSide(type, 0, {0, 0, 0, 0}) >= 0) {
            facingType = type;
        }
    }
    ASSERT_NE(facingType, 0);
    Set(5, 0, 37, static_cast<std::uint16_t>(facingType));
    EXPECT_EQ(Reached(ChangeAt(5, 0, 29), nullptr), (std::vector<Coordinates>{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(Reached(ChangeAt(5, 1, 29), nullptr), (std::vector<Coordinates>{{0, 0, 0}})) << "same level only";
}

TEST_F(TerrainEditTest, RebuildChangedChunksTouchesOnlyTheReachedChunks)
{
    Set(10, 10, 10, kEditStone);
    const auto renderer = Build();
    std::vector<std::chrono::steady_clock::time_point> before;
    for (const ChunkSlot& slot : renderer->Chunks()) {
        before.push_back(slot.builtAt);
    }
    Set(30, 0, 0, kEditStone);
    ASSERT_TRUE(renderer->RebuildChangedChunks(*device, *world, Changes(), icons, false, coverage));
    for (int index = 0; index < static_cast<int>(renderer->Chunks().size()); ++index) {
        const auto at = static_cast<std::size_t>(index);
        const bool rebuilt = renderer->Chunks()[at].builtAt != before[at];
        const bool reached = index == renderer->ChunkIndex(0, 0, 0) || index == renderer->ChunkIndex(1, 0, 0);
        EXPECT_EQ(rebuilt, reached) << "chunk " << index;
    }
    EXPECT_EQ(renderer->TotalBlocks(), 2);
    EXPECT_EQ(renderer->StaticChunkCount(), 1);
}

TEST_F(TerrainEditTest, RebuildChangedChunksRefusesWhatItCannotMatch)
{
    const auto renderer = Build();
    Set(5, 5, 5, kEditStone);
    Worlds::World::BlockChanges changes = Changes();
    Worlds::World::BlockChanges incomplete = changes;
    incomplete.complete = false;
    EXPECT_FALSE(renderer->RebuildChangedChunks(*device, *world, incomplete, icons, false, coverage));
    EXPECT_FALSE(renderer->RebuildChangedChunks(*device, *world, changes, icons, true, coverage));
    EXPECT_FALSE(renderer->RebuildChangedChunks(*device, *world, changes, {kEditMounted}, false, coverage));
    const Worlds::World smaller(1);
    EXPECT_FALSE(renderer->RebuildChangedChunks(*device, smaller, changes, icons, false, coverage));
    EXPECT_EQ(renderer->TotalBlocks(), 0) << "a refusal changes nothing";

    EXPECT_TRUE(renderer->RebuildChangedChunks(*device, *world, {true, {}}, icons, false, coverage));
    EXPECT_TRUE(renderer->RebuildChangedChunks(*device, *world, changes, icons, false, coverage));
    EXPECT_EQ(renderer->TotalBlocks(), 1);
}

TEST_F(TerrainEditTest, ModelCellFacesItsLongestSupportedRun)
{
    struct Case {
        int x;
        int z;
        std::uint8_t facing;
    };
    // At y = 0 every step rests on the world's bottom.
    for (const Case c : {Case{50, 50, 0}, Case{96, 50, 1}, Case{3, 3, 0}, Case{3, 97, 0}}) {
        world = std::make_unique<Worlds::World>(10);
        Set(c.x, 0, c.z, kEditPlate);
        const auto cell = ComputeTerrainModelCell(*world, c.x, 0, c.z, icons, false);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->facing, c.facing) << c.x << ", " << c.z;
        EXPECT_EQ(cell->position, Vector3(static_cast<float>(c.x - 50), 0, static_cast<float>(c.z - 50)));
    }

    // High up with nothing below: no supported step; a row along x turns across it.
    world = std::make_unique<Worlds::World>(10);
    Set(50, 50, 50, kEditPlate);
    Set(51, 50, 50, kEditPlate);
    const auto row = ComputeTerrainModelCell(*world, 50, 50, 50, icons, false);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->neighbours, 1);
    EXPECT_EQ(row->facing, 2);
    // A floor two levels below one side wins; a wall ends the run.
    Set(50, 48, 45, kEditStone);
    Set(50, 48, 46, kEditStone);
    Set(50, 50, 47, kEditStone);
    Set(50, 48, 51, kEditStone);
    EXPECT_EQ(ComputeTerrainModelCell(*world, 50, 50, 50, icons, false)->facing, 2);

    EXPECT_FALSE(ComputeTerrainModelCell(*world, 50, 50, 51, icons, false).has_value()) << "empty";
    EXPECT_FALSE(ComputeTerrainModelCell(*world, 100, 0, 0, icons, false).has_value()) << "outside";
    EXPECT_FALSE(ComputeTerrainModelCell(*world, 50, 48, 45, icons, false).has_value()) << "not a model";
}

TEST_F(TerrainEditTest, MountedModelTakesTheFormItsTopAllows)
{
    struct Case {
        std::uint16_t type;
        std::uint16_t above;
        std::vector<std::uint16_t> listed;
        std::uint16_t icon;
    };
    const std::vector<Case> cases = {
        {kEditBare, kEditStone, {kEditMounted, kEditBare}, kEditMounted},
        {kEditMounted, 0, {kEditMounted, kEditBare}, kEditBare},
        {kEditMounted, 110, {kEditMounted, kEditBare}, kEditBare},
        {kEditMounted, 0, {kEditMounted}, kEditMounted},
        {kEditBare, kEditStone, {kEditBare}, kEditBare},
    };
    for (const Case& c : cases) {
        world = std::make_unique<Worlds::World>(1);
        Set(5, 5, 5, c.type);
        Set(5, 6, 5, c.above);
        Set(6, 5, 5, kEditBare == c.type ? kEditMounted : kEditBare);
        const auto cell = ComputeTerrainModelCell(*world, 5, 5, 5, c.listed, false);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell->icon, c.icon) << c.type << " under " << c.above;
        EXPECT_EQ(cell->neighbours, 1) << "the two forms count as one model";
    }
}

TEST_F(TerrainEditTest, ModelBlocksBecomeModelCellsWithoutGeometry)
{
    Set(40, 5, 5, kEditPlate);
    Set(10, 5, 5, kEditPlate);
    Set(10, 5, 7, kEditStone);
    const auto renderer = Build();
    const auto cells = renderer->ModelCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].position, Vector3(-40, 5, -45)) << "sorted by x within a row";
    EXPECT_EQ(renderer->TotalBlocks(), 3);
    EXPECT_EQ(renderer->BlockCentroid(), Vector3(static_cast<float>(-40.0 / 3.0), static_cast<float>(5.0 / 3.0),
                                                 static_cast<float>(-43.0 / 3.0)))
        << "models are counted but add no position";
    EXPECT_EQ(renderer->VertexCount(), 24);
}

TEST_F(TerrainEditTest, PatchingPlacesAndRemovesModelsInPlace)
{
    Set(10, 0, 10, kEditStone);
    const auto renderer = Build();
    const std::int32_t vertices = renderer->VertexCount();
    Set(12, 0, 10, kEditPlate);
    Set(20, 0, 10, kEditPlate);
    ASSERT_TRUE(renderer->PatchModelCells(*world, Changes(), icons, false, coverage));
    auto cells = renderer->ModelCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].position, Vector3(-38, 0, -40));
    EXPECT_EQ(cells[0].facing, 2) << "the other model, eight steps along +X, is a wall";
    EXPECT_EQ(renderer->TotalBlocks(), 3);
    EXPECT_EQ(renderer->Chunks()[0].blockCount, 3);
    EXPECT_EQ(renderer->VertexCount(), vertices) << "no mesh is rebuilt";

    // Taking the far model away frees the +X line: the near cell is recomputed.
    Set(20, 0, 10, 0);
    ASSERT_TRUE(renderer->PatchModelCells(*world, Changes(), icons, false, coverage));
    cells = renderer->ModelCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].facing, 0);
    EXPECT_EQ(renderer->TotalBlocks(), 2);

    EXPECT_TRUE(renderer->PatchModelCells(*world, {true, {}}, icons, false, coverage));
    EXPECT_EQ(renderer->ModelCells(), cells);
}

TEST_F(TerrainEditTest, PatchingRefusesChangesThatNeedMeshes)
{
    world = std::make_unique<Worlds::World>(1);
    Set(5, 1, 5, kEditLava);
    const auto renderer = Build();
    const auto cells = renderer->ModelCells();
    struct Case {
        int x;
        int y;
        int z;
        std::uint16_t type;
        const char* why;
    };
    for (const Case c : {Case{5, 0, 5, kEditPlate, "under lava"}, Case{3, 3, 3, kEditStone, "a plain block"},
                         Case{3, 3, 3, kEditLava, "an animated block"}}) {
        Set(c.x, c.y, c.z, c.type);
        EXPECT_FALSE(renderer->PatchModelCells(*world, Changes(), icons, false, coverage)) << c.why;
        Set(c.x, c.y, c.z, 0);
        Changes();
    }
    Set(3, 3, 3, kEditPlate);
    Worlds::World::BlockChanges incomplete = Changes();
    incomplete.complete = false;
    EXPECT_FALSE(renderer->PatchModelCells(*world, incomplete, icons, false, coverage));
    EXPECT_FALSE(renderer->PatchModelCells(*world, ChangeAt(1, 1, 1), {kEditPlate}, false, coverage));
    // A change beyond this renderer's grid must not reach its chunk counters.
    Worlds::World larger(10);
    larger.setBlock(90, 90, 90, Worlds::Block::ofType(kEditPlate));
    EXPECT_FALSE(renderer->PatchModelCells(larger, larger.blockChangesSince(0), icons, false, coverage));
    EXPECT_EQ(renderer->ModelCells(), cells);
    EXPECT_EQ(renderer->TotalBlocks(), 1);
}

TEST_F(TerrainEditTest, SawChangesSwapTheAnimatedBlock)
{
    Set(5, 5, 5, kEditSaw);
    const auto renderer = Build();
    ASSERT_EQ(renderer->AnimBlocks(TerrainRenderer::Animated).size(), 1u);
    Set(5, 5, 5, kEditOtherSaw);
    ASSERT_TRUE(renderer->PatchModelCells(*world, Changes(), icons, false, coverage));
    EXPECT_EQ(renderer->AnimBlocks(TerrainRenderer::Animated)[0].type,
              BlockDefinitionRegistry::Instance().Get(kEditOtherSaw).animationBase);
    EXPECT_EQ(renderer->AnimTick(), -1);

    Worlds::World::BlockChanges elsewhere;
    elsewhere.complete = true;
    elsewhere.changes.push_back({6, 5, 5, Worlds::Block::ofType(kEditSaw), Worlds::Block::ofType(kEditOtherSaw)});
    std::vector<TerrainSawSwap> swaps;
    EXPECT_FALSE(FindSawAnimSwaps(elsewhere, renderer->AnimBlocks(TerrainRenderer::Animated), swaps));
    EXPECT_FALSE(renderer->PatchModelCells(*world, elsewhere, icons, false, coverage));

    renderer->SetSawModelTypes({BlockDefinitionRegistry::Instance().Get(kEditOtherSaw).animationBase});
    const auto cells = renderer->ModelCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].position, Vector3(-45, 5, -45));
    EXPECT_EQ(cells[0].facing, 2) << "an unturned saw";
}

} // namespace
