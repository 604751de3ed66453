#include "game/terrain/TerrainRenderer.h"

#include "engine/GpuMemoryStatistics.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "game/terrain/tests/MixedTerrain.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/ContentHash.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::IndexElementSize;

constexpr std::uint16_t kAnimStone = 1;
constexpr std::uint16_t kAnimWater = 96;
constexpr std::uint16_t kAnimLava = 68;
constexpr std::uint16_t kAnimBolt = 305;
constexpr std::uint16_t kAnimCycling = 203; // a plain cube with frames
constexpr std::uint16_t kAnimGrass = 118;
constexpr std::uint16_t kAnimFlatGrass = 110;
constexpr std::uint16_t kAnimSaw = 378;

class TerrainAnimationTest : public VraTest::DrawFixture {
protected:
    void Set(int x, int y, int z, std::uint16_t type)
    {
        world->setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                        type == 0 ? Worlds::Block() : Worlds::Block::ofType(type));
    }

    std::unique_ptr<TerrainRenderer> Build()
    {
        return std::make_unique<TerrainRenderer>(*device, *world, atlas, coverage, false,
                                                 std::vector<std::uint16_t>{}, nullptr, false, nullptr);
    }

    // Vertex positions of every part, read back by drawing them.
    std::vector<Vector3> DrawnPositions(const GpuMeshParts& parts)
    {
        std::vector<Vector3> positions;
        for (const auto& part : parts) {
            EXPECT_TRUE(part.Draw(*device));
            const auto& bytes = LastDraw().vertexBytes;
            const std::size_t stride = bytes.size() / static_cast<std::size_t>(part.VertexCount());
            for (std::size_t at = 0; at + stride <= bytes.size(); at += stride) {
                Vector3 p;
                std::memcpy(&p.X, bytes.data() + at, 4);
                std::memcpy(&p.Y, bytes.data() + at + 4, 4);
                std::memcpy(&p.Z, bytes.data() + at + 8, 4);
                positions.push_back(p);
            }
        }
        return positions;
    }

    // Which buffer the first part draws from and how often it was filled:
    // changes exactly when the list is meshed and uploaded again.
    std::pair<const void*, int> UploadStamp(const GpuMeshParts* parts)
    {
        if (parts == nullptr || parts->empty() || !parts->front().Draw(*device)) {
            return {nullptr, 0};
        }
        const auto* vertices = dynamic_cast<const VRA::Testing::RecordingVertexBufferRenderer*>(LastDraw().vertices);
        return {vertices, vertices == nullptr ? 0 : vertices->uploads()};
    }

    // Every byte each part draws, in the drawn ranges only.
    std::vector<std::uint8_t> DrawnBytes(const GpuMeshParts* parts)
    {
        std::vector<std::uint8_t> bytes;
        if (parts == nullptr) {
            return bytes;
        }
        for (const auto& part : *parts) {
            EXPECT_TRUE(part.Draw(*device));
            const auto& draw = LastDraw();
            const std::size_t first = part.BaseVertex() * draw.vertexStride;
            const std::size_t end = first + part.VertexCount() * draw.vertexStride;
            EXPECT_GE(draw.vertexBytes.size(), end);
            bytes.insert(bytes.end(), draw.vertexBytes.begin() + static_cast<std::ptrdiff_t>(first),
                         draw.vertexBytes.begin() + static_cast<std::ptrdiff_t>(std::min(end, draw.vertexBytes.size())));
            const std::size_t width = part.GetIndexElementSize() == IndexElementSize::SixteenBits ? 2 : 4;
            const std::size_t firstIndex = part.StartIndex() * width;
            const std::size_t endIndex = firstIndex + part.PrimitiveCount() * 3 * width;
            EXPECT_GE(draw.indexBytes.size(), endIndex);
            bytes.insert(bytes.end(), draw.indexBytes.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                         draw.indexBytes.begin() + static_cast<std::ptrdiff_t>(std::min(endIndex, draw.indexBytes.size())));
        }
        return bytes;
    }

    std::unique_ptr<Worlds::World> world = std::make_unique<Worlds::World>(1);
    TileAtlas atlas;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
};

std::int64_t AnimVertexTotal(const GpuMeshParts* parts)
{
    std::int64_t total = 0;
    if (parts != nullptr) {
        for (const auto& part : *parts) {
            total += part.VertexCount();
        }
    }
    return total;
}

TEST_F(TerrainAnimationTest, ConstructionShowsTickZeroAndCountsAnimatedAndWaterMeshes)
{
    Set(2, 2, 2, kAnimCycling);
    Set(4, 2, 2, kAnimWater);
    const auto renderer = Build();
    EXPECT_EQ(renderer->AnimTick(), 0);
    ASSERT_NE(renderer->AnimatedMesh(), nullptr);
    ASSERT_NE(renderer->WaterMesh(), nullptr);
    EXPECT_EQ(AnimVertexTotal(renderer->AnimatedMesh()), 24);
    EXPECT_EQ(AnimVertexTotal(renderer->WaterMesh()), 24) << "lone water shows all six faces";
    EXPECT_EQ(renderer->VertexCount(), 48);
}

TEST_F(TerrainAnimationTest, TheSameTickTwiceRebuildsNothing)
{
    Set(2, 2, 2, kAnimCycling);
    Set(4, 2, 2, kAnimWater);
    const auto renderer = Build();
    renderer->Update(*device, 5, true);
    const auto animated = UploadStamp(renderer->AnimatedMesh());
    const auto water = UploadStamp(renderer->WaterMesh());
    ASSERT_NE(animated.first, nullptr);
    const std::int32_t vertices = renderer->VertexCount();
    renderer->Update(*device, 5, true);
    EXPECT_EQ(UploadStamp(renderer->AnimatedMesh()), animated);
    EXPECT_EQ(UploadStamp(renderer->WaterMesh()), water);
    EXPECT_EQ(renderer->VertexCount(), vertices);

    renderer->Update(*device, 6, true);
    EXPECT_NE(UploadStamp(renderer->AnimatedMesh()), animated) << "a new tick meshes the animated list again";
    EXPECT_NE(UploadStamp(renderer->WaterMesh()), water);
    EXPECT_EQ(renderer->VertexCount(), vertices);
}

TEST_F(TerrainAnimationTest, LiveFlagChangeAtTickMinusOneOnlyMarksTheMeshesStale)
{
    Set(2, 2, 2, kAnimCycling);
    const auto renderer = Build();
    renderer->Update(*device, 5, true);
    const auto animated = UploadStamp(renderer->AnimatedMesh());
    ASSERT_NE(animated.first, nullptr);
    renderer->Update(*device, -1, false);
    EXPECT_FALSE(renderer->AnimFlag());
    EXPECT_EQ(renderer->AnimTick(), -1);
    EXPECT_EQ(UploadStamp(renderer->AnimatedMesh()), animated);

    renderer->Update(*device, 5, true);
    EXPECT_TRUE(renderer->AnimFlag());
    EXPECT_EQ(renderer->AnimTick(), 5);
    EXPECT_NE(UploadStamp(renderer->AnimatedMesh()), animated) << "a flag change at the same tick re-meshes";
}

TEST_F(TerrainAnimationTest, LavaFramesAreBuiltOncePerFrameKey)
{
    Set(3, 3, 3, kAnimLava);
    const auto renderer = Build();
    const BlockDefinition& lava = BlockDefinitionRegistry::Instance().Get(kAnimLava);
    const int divisor = std::max<int>(lava.frameDivisor, 1);
    const int count = std::max<int>(lava.frameCount, 1);
    const GpuMeshParts* frameZero = renderer->LavaMesh();
    ASSERT_NE(frameZero, nullptr);
    struct Case {
        int tick;
        int frame;
    };
    for (const Case c : {Case{divisor - 1, 0}, Case{divisor, 1}, Case{divisor * count, 0}, Case{-7, 0}}) {
        renderer->Update(*device, c.tick, true);
        EXPECT_EQ(renderer->LavaFrame(), c.frame) << "tick " << c.tick;
    }
    EXPECT_EQ(renderer->LavaMesh(), frameZero) << "frame 0 is reused, not rebuilt";
    EXPECT_EQ(renderer->CachedLavaFrames(), 2u);
    EXPECT_EQ(renderer->LavaCells(), std::vector<Vector3>{Vector3(-47, 3, -47)});
}

TEST_F(TerrainAnimationTest, LightningShowsNothingWhileItsFrameIsBlank)
{
    Set(3, 3, 3, kAnimBolt);
    const auto renderer = Build();
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    const int count = registry.Get(kAnimBolt).frameCount;
    int blank = -1;
    int shown = -1;
    for (int tick = 1; tick < count && (blank < 0 || shown < 0); ++tick) {
        (registry.ResolveAnimationIcon(kAnimBolt, tick) < 0 ? blank : shown) = tick;
    }
    ASSERT_GE(blank, 0);
    ASSERT_GE(shown, 0);

    const std::size_t cached = renderer->CachedBlitzFrames();
    renderer->Update(*device, blank, true);
    EXPECT_EQ(renderer->BlitzFrame(), -1);
    EXPECT_EQ(renderer->BlitzMesh(), nullptr);
    EXPECT_EQ(renderer->CachedBlitzFrames(), cached);

    renderer->Update(*device, shown, true);
    EXPECT_EQ(renderer->BlitzFrame(), (shown % count) >> 1);
    EXPECT_EQ(renderer->BlitzCells(), std::vector<Vector3>{Vector3(-47, 3, -47)});
}

TEST_F(TerrainAnimationTest, WindFrameFollowsTheLowTwoBitsOfTheTick)
{
    Set(3, 3, 3, kAnimGrass);
    const auto renderer = Build();
    struct Case {
        int tick;
        int frame;
    };
    for (const Case c : {Case{6, 2}, Case{-3, 0}, Case{7, 3}, Case{8, 0}}) {
        renderer->Update(*device, c.tick, true);
        EXPECT_EQ(renderer->WindFrame(), c.frame) << "tick " << c.tick;
        EXPECT_NE(renderer->WindMesh(), nullptr);
    }
    EXPECT_EQ(renderer->VertexCount(), 0) << "wind meshes are not counted";
}

TEST_F(TerrainAnimationTest, TurningFlatGrassTurnsItsStandingPlate)
{
    // Off the centre height only the standing plate has vertices.
    const auto standingXs = [this](const GpuMeshParts& parts) {
        std::vector<float> xs;
        for (const Vector3& p : DrawnPositions(parts)) {
            if (p.Y != 3.0f) {
                xs.push_back(p.X);
            }
        }
        return xs;
    };
    Set(3, 3, 3, kAnimFlatGrass);
    const auto plain = Build();
    const auto plainXs = standingXs(*plain->BuildWindFrame(*device, 0));
    ASSERT_FALSE(plainXs.empty());
    EXPECT_NE(*std::min_element(plainXs.begin(), plainXs.end()), *std::max_element(plainXs.begin(), plainXs.end()));

    SetPlateRotated(*world, 3, 3, 3, true);
    const auto turned = Build();
    const auto turnedXs = standingXs(*turned->BuildWindFrame(*device, 0));
    ASSERT_FALSE(turnedXs.empty());
    EXPECT_TRUE(std::all_of(turnedXs.begin(), turnedXs.end(), [](float x) { return x == -47.0f; }));
}

TEST_F(TerrainAnimationTest, SawPlateStandsOnTheFloorUnlessDrawnAsAModel)
{
    Set(3, 3, 3, kAnimSaw);
    const auto renderer = Build();
    ASSERT_NE(renderer->AnimatedMesh(), nullptr);
    const auto positions = DrawnPositions(*renderer->AnimatedMesh());
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end(),
                                                 [](const Vector3& a, const Vector3& b) { return a.Y < b.Y; });
    EXPECT_EQ(low->Y, 3.0f - 0.5f + 0.233f - 0.233f);
    EXPECT_EQ(high->Y, 3.0f - 0.5f + 0.233f + 0.233f);

    renderer->SetSawModelTypes({kAnimSaw});
    EXPECT_EQ(renderer->AnimTick(), -1);
    renderer->Update(*device, 0, true);
    EXPECT_EQ(renderer->AnimatedMesh(), nullptr);
}

TEST_F(TerrainAnimationTest, AnimatedModelTypesLeaveTheAnimatedMesh)
{
    Set(2, 2, 2, kAnimCycling);
    Set(4, 2, 2, kAnimCycling);
    const auto renderer = Build();
    EXPECT_EQ(AnimVertexTotal(renderer->AnimatedMesh()), 48);
    renderer->SetAnimatedModelTypes({kAnimCycling});
    renderer->Update(*device, 0, true);
    EXPECT_EQ(renderer->AnimatedMesh(), nullptr);
}

TEST_F(TerrainAnimationTest, ABlankTickKeepsTheBuffersForTheNextAndAnEmptiedListFreesThem)
{
    Set(2, 2, 2, kAnimCycling);
    const std::int64_t before = VraEngine::Graphics::CurrentGpuMemory().meshes;
    const auto renderer = Build();
    const std::int64_t built = VraEngine::Graphics::CurrentGpuMemory().meshes;
    ASSERT_EQ(built, before + 1);

    renderer->SetAnimatedModelTypes({kAnimCycling});
    renderer->Update(*device, 1, true);
    EXPECT_EQ(renderer->AnimatedMesh(), nullptr);
    EXPECT_EQ(renderer->VertexCount(), 0);

    renderer->SetAnimatedModelTypes({});
    renderer->Update(*device, 2, true);
    ASSERT_NE(renderer->AnimatedMesh(), nullptr);
    EXPECT_EQ(AnimVertexTotal(renderer->AnimatedMesh()), 24);
    EXPECT_EQ(DrawnPositions(*renderer->AnimatedMesh()).size(), 24u);
    EXPECT_EQ(VraEngine::Graphics::CurrentGpuMemory().meshes, built) << "the kept mesh is refilled";

    renderer->SetAnimatedModelTypes({kAnimCycling});
    renderer->Update(*device, 3, true);
    Set(2, 2, 2, 0);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    EXPECT_EQ(VraEngine::Graphics::CurrentGpuMemory().meshes, before) << "kept buffers of an empty list are freed";
}

TEST_F(TerrainAnimationTest, AListEmptiedByARebuildDropsItsMeshes)
{
    Set(2, 2, 2, kAnimCycling);
    Set(4, 2, 2, kAnimWater);
    Set(6, 2, 2, kAnimLava);
    Set(8, 2, 2, kAnimStone);
    const auto renderer = Build();
    renderer->Update(*device, 9, true);
    ASSERT_NE(renderer->LavaMesh(), nullptr);
    Set(2, 2, 2, 0);
    Set(4, 2, 2, 0);
    Set(6, 2, 2, 0);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    EXPECT_EQ(renderer->AnimatedMesh(), nullptr);
    EXPECT_EQ(renderer->WaterMesh(), nullptr);
    EXPECT_EQ(renderer->LavaMesh(), nullptr);
    EXPECT_EQ(renderer->CachedLavaFrames(), 0u);
    EXPECT_EQ(renderer->AnimTick(), 9);
    EXPECT_EQ(renderer->VertexCount(), 24);
}

TEST_F(TerrainAnimationTest, ARebuildReMeshesChangedListsAtTheShownTick)
{
    Set(2, 2, 2, kAnimCycling);
    const auto renderer = Build();
    renderer->Update(*device, 9, true);
    Set(4, 2, 2, kAnimCycling);
    renderer->RebuildChunks(*device, *world, coverage, {0});
    EXPECT_EQ(renderer->AnimTick(), 9);
    EXPECT_EQ(AnimVertexTotal(renderer->AnimatedMesh()), 48);
}

// A list meshed at one tick and refilled at a later one, after a change,
// draws what a renderer made after the change draws: the kept mesh may only
// be repainted where its geometry provably stayed.
TEST_F(TerrainAnimationTest, AKeptAnimatedMeshDrawsWhatAFreshOneDraws)
{
    struct Case {
        const char* name;
        std::function<void(TileAtlas&, TerrainRenderer*)> change;
        bool live;
    };
    const std::vector<Case> cases = {
        {"only the tick moves", [](TileAtlas&, TerrainRenderer*) {}, true},
        {"the animation stops", [](TileAtlas&, TerrainRenderer*) {}, false},
        {"the atlas is padded",
         [](TileAtlas& atlas, TerrainRenderer*) {
             atlas.sheetLayout = TileAtlas::Padded;
             atlas.scale = 2;
         },
         true},
        {"cycling cubes become models",
         [](TileAtlas&, TerrainRenderer* renderer) {
             if (renderer != nullptr) {
                 renderer->SetAnimatedModelTypes({kAnimCycling});
             }
         },
         true},
        {"saws are drawn as models",
         [](TileAtlas&, TerrainRenderer* renderer) {
             if (renderer != nullptr) {
                 renderer->SetSawModelTypes({kAnimSaw});
             }
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<Worlds::World>(1);
        atlas = TileAtlas();
        for (int i = 0; i < 5; ++i) {
            Set(1 + 2 * i, 2, 2, kAnimCycling);
            Set(1 + 2 * i, 2, 6, kAnimSaw);
            Set(1 + i, 4, 9, kAnimWater);
            Set(1 + i, 5, 9, kAnimWater);
        }
        const auto kept = Build();
        // Ticks far enough apart that every cycling cube changes its picture at least once.
        for (const int tick : {1, 2, 3, 4, 5, 6, 7}) {
            kept->Update(*device, tick, true);
        }
        c.change(atlas, kept.get());
        kept->Update(*device, 30, c.live);
        const auto fresh = Build();
        c.change(atlas, fresh.get());
        fresh->Update(*device, 30, c.live);
        EXPECT_EQ(DrawnBytes(kept->AnimatedMesh()), DrawnBytes(fresh->AnimatedMesh()));
        EXPECT_EQ(DrawnBytes(kept->WaterMesh()), DrawnBytes(fresh->WaterMesh()));
        EXPECT_FALSE(DrawnBytes(kept->WaterMesh()).empty());
    }
}

// A tick that only repaints cubes leaves the indices alone and writes what a
// fresh renderer at that tick draws; an edit of the geometry sends everything again.
TEST_F(TerrainAnimationTest, RepaintedTicksSendOnlyVerticesUntilTheGeometryChanges)
{
    // Which index buffer the list draws from and how often it was filled.
    const auto indexUploads = [&](const GpuMeshParts* parts) {
        EXPECT_TRUE(parts != nullptr && parts->size() == 1u && parts->front().Draw(*device));
        const auto& indices = dynamic_cast<const VRA::Testing::RecordingIndexBufferRenderer&>(*LastDraw().indices);
        return std::make_pair(&indices, indices.uploads());
    };
    for (int i = 0; i < 5; ++i) {
        Set(1 + 2 * i, 2, 2, kAnimCycling);
        Set(1 + i, 4, 9, kAnimWater);
        Set(1 + i, 5, 9, kAnimWater);
    }
    const auto kept = Build();
    kept->Update(*device, 1, true);
    const auto animatedIndices = indexUploads(kept->AnimatedMesh());
    const auto waterIndices = indexUploads(kept->WaterMesh());
    std::vector<std::uint8_t> first = DrawnBytes(kept->AnimatedMesh());
    bool changed = false;
    for (const int tick : {2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(tick);
        kept->Update(*device, tick, true);
        const auto fresh = Build();
        fresh->Update(*device, tick, true);
        EXPECT_EQ(DrawnBytes(kept->AnimatedMesh()), DrawnBytes(fresh->AnimatedMesh()));
        EXPECT_EQ(DrawnBytes(kept->WaterMesh()), DrawnBytes(fresh->WaterMesh()));
        EXPECT_EQ(indexUploads(kept->AnimatedMesh()), animatedIndices);
        EXPECT_EQ(indexUploads(kept->WaterMesh()), waterIndices);
        changed = changed || DrawnBytes(kept->AnimatedMesh()) != first;
    }
    EXPECT_TRUE(changed) << "the cubes' pictures moved";

    Set(3, 6, 2, kAnimCycling);
    kept->RebuildChunks(*device, *world, coverage, {0});
    kept->Update(*device, 9, true);
    EXPECT_EQ(AnimVertexTotal(kept->AnimatedMesh()), 6 * 24);
    EXPECT_NE(indexUploads(kept->AnimatedMesh()), animatedIndices);
    const auto fresh = Build();
    fresh->Update(*device, 9, true);
    EXPECT_EQ(DrawnBytes(kept->AnimatedMesh()), DrawnBytes(fresh->AnimatedMesh()));
}

// Fingerprints of every byte each animated mesh of a mixed world uploads at
// a run of ticks, taken from the straightforward per-block meshing; a faster
// tick must upload exactly the same.
TEST_F(TerrainAnimationTest, MixedWorldTicksUploadTheSameBytes)
{
    world = std::make_unique<Worlds::World>(4);
    Testing::MixedTerrain::Fill(*world);
    coverage = Testing::MixedTerrain::Coverage();
    for (int i = 0; i < 6; ++i) {
        Set(2 + 6 * i, 38, 3, kAnimBolt);
        Set(3 + 6 * i, 38, 5, kAnimGrass);
        Set(4 + 6 * i, 38, 7, kAnimFlatGrass);
        Set(5 + 6 * i, 38, 9, kAnimSaw);
        Set(6 + 6 * i, 38, 11, kAnimCycling);
    }
    // A pool whose touching cells hide their shared faces.
    for (int y = 36; y <= 37; ++y) {
        for (int z = 30; z <= 32; ++z) {
            for (int x = 30; x <= 33; ++x) {
                Set(x, y, z, kAnimWater);
            }
        }
    }
    const auto renderer = Build();
    const auto fingerprint = [&](const GpuMeshParts* parts, Worlds::ContentHash& hash) {
        hash.AddRaw(parts == nullptr ? -1 : static_cast<int>(parts->size()));
        if (parts == nullptr) {
            return;
        }
        // Only the drawn ranges: kept buffers may be larger than what they hold.
        for (const auto& part : *parts) {
            ASSERT_TRUE(part.Draw(*device));
            hash.AddRaw(part.VertexCount());
            hash.AddRaw(part.PrimitiveCount());
            const auto& vertexBytes = LastDraw().vertexBytes;
            const std::size_t stride = LastDraw().vertexStride;
            const std::size_t indexWidth = part.GetIndexElementSize() == IndexElementSize::SixteenBits ? 2 : 4;
            ASSERT_GE(vertexBytes.size(), (part.BaseVertex() + part.VertexCount()) * stride);
            ASSERT_GE(LastDraw().indexBytes.size(), (part.StartIndex() + part.PrimitiveCount() * 3) * indexWidth);
            for (std::size_t at = part.BaseVertex() * stride; at < (part.BaseVertex() + part.VertexCount()) * stride;
                 ++at) {
                hash.AddByte(vertexBytes[at]);
            }
            for (std::size_t at = part.StartIndex() * indexWidth;
                 at < (part.StartIndex() + part.PrimitiveCount() * 3) * indexWidth; ++at) {
                hash.AddByte(LastDraw().indexBytes[at]);
            }
        }
    };
    ASSERT_FALSE(renderer->AnimBlocks(TerrainRenderer::Animated).empty());
    ASSERT_FALSE(renderer->AnimBlocks(TerrainRenderer::Water).empty());
    ASSERT_FALSE(renderer->AnimBlocks(TerrainRenderer::Lava).empty());
    std::vector<std::uint64_t> prints;
    for (const int tick : {0, 1, 2, 3, 7, 12, 25}) {
        renderer->Update(*device, tick, true);
        Worlds::ContentHash hash;
        fingerprint(renderer->AnimatedMesh(), hash);
        fingerprint(renderer->WaterMesh(), hash);
        fingerprint(renderer->LavaMesh(), hash);
        fingerprint(renderer->BlitzMesh(), hash);
        fingerprint(renderer->WindMesh(), hash);
        prints.push_back(hash.Value());
    }
    EXPECT_EQ(prints, (std::vector<std::uint64_t>{1682987590485966032ull, 5282524218688865698ull,
                                                  3867080881297095968ull, 16495688885803537194ull,
                                                  5545785801968953580ull, 4357517352511732801ull,
                                                  1051602682258085690ull}));
}

} // namespace
