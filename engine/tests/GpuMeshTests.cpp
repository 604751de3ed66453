#include "engine/GpuMemoryStatistics.h"
#include "engine/GpuMesh.h"
#include "engine/tests/EngineTestSupport.h"
#include "framework/graphics/DynamicIndexBuffer.h"
#include "framework/graphics/DynamicVertexBuffer.h"
#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Microsoft::Xna::Framework::BoundingBox;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::DynamicIndexBuffer;
using Microsoft::Xna::Framework::Graphics::DynamicVertexBuffer;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::IndexElementSize;
using VraEngine::Graphics::AttributeBit;
using VraEngine::Graphics::CurrentGpuMemory;
using VraEngine::Graphics::GpuMemoryStatistics;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::GpuMeshOptions;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::RenderStatistics;
using VraEngine::Graphics::VertexAttribute;
using VraEngine::Graphics::VertexLayout;
using VraEngine::Graphics::VertexRange;

// A strip of triangles over `vertexCount` positions along x; the last
// triangle names the last vertex, so the largest index is vertexCount - 1.
MeshData GpuStrip(std::uint32_t vertexCount)
{
    MeshData mesh;
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        mesh.positions.emplace_back(static_cast<float>(i), static_cast<float>(i % 2), 0.0f);
    }
    for (std::uint32_t i = 0; i + 2 < vertexCount; i += 3) {
        mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2});
    }
    mesh.indices.insert(mesh.indices.end(), {0, 1, vertexCount - 1});
    return mesh;
}

// Position-only strips fill the layout's colour with its default.
GpuMeshOptions Defaults()
{
    GpuMeshOptions options;
    options.missingAttributes = VraEngine::Graphics::MissingAttributePolicy::UseDefaults;
    return options;
}

void ExpectCountersAt(const GpuMemoryStatistics& expected)
{
    const GpuMemoryStatistics now = CurrentGpuMemory();
    EXPECT_EQ(now.meshes, expected.meshes);
    EXPECT_EQ(now.vertexBytes, expected.vertexBytes);
    EXPECT_EQ(now.indexBytes, expected.indexBytes);
}

class GpuMeshTest : public VraTest::DrawFixture {
protected:
    GpuMesh UploadStrip(std::uint32_t vertexCount, GpuMeshOptions options = Defaults())
    {
        return GpuMesh::Upload(*device, GpuStrip(vertexCount), VertexLayout::PositionColor(), options);
    }
};

struct IndexWidthCase {
    const char* name;
    std::uint32_t vertexCount;
    bool allowSixteen;
    GraphicsProfile profile;
    const char* refusal; // null: uploads
    IndexElementSize width;
};

class GpuMeshIndexWidthTest : public GpuMeshTest, public ::testing::WithParamInterface<IndexWidthCase> {};

TEST_P(GpuMeshIndexWidthTest, PicksTheNarrowestWidthTheProfileAllows)
{
    const IndexWidthCase& c = GetParam();
    UseDevice(c.profile);
    GpuMeshOptions options = Defaults();
    options.allowSixteenBitIndices = c.allowSixteen;
    if (c.refusal != nullptr) {
        const GpuMemoryStatistics before = CurrentGpuMemory();
        EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] { UploadStrip(c.vertexCount, options); }),
                  c.refusal);
        EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes);
        return;
    }
    const GpuMesh mesh = UploadStrip(c.vertexCount, options);
    const auto indexCount = static_cast<std::int64_t>(GpuStrip(c.vertexCount).indices.size());
    EXPECT_EQ(mesh.GetIndexElementSize(), c.width);
    EXPECT_EQ(mesh.IndexBytes(), indexCount * (c.width == IndexElementSize::SixteenBits ? 2 : 4));
    EXPECT_EQ(mesh.GetIndexBuffer()->getIndexElementSizeProperty(), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, GpuMeshIndexWidthTest,
    ::testing::Values(
        IndexWidthCase{"LargestSixteenBitIndexOnReach", 65536, true, GraphicsProfile::Reach, nullptr,
                       IndexElementSize::SixteenBits},
        IndexWidthCase{"WideIndexOnHiDef", 65537, true, GraphicsProfile::HiDef, nullptr,
                       IndexElementSize::ThirtyTwoBits},
        IndexWidthCase{"WideIndexOnReach", 65537, true, GraphicsProfile::Reach,
                       "GpuMesh::Upload: mesh needs 32-bit indices, which the Reach profile does not support; "
                       "split it into meshes of at most 65536 vertices or use the HiDef profile",
                       IndexElementSize::ThirtyTwoBits},
        IndexWidthCase{"SixteenBitsTurnedOffOnReach", 6, false, GraphicsProfile::Reach,
                       "GpuMesh::Upload: 32-bit indices were requested but the Reach profile does not support them",
                       IndexElementSize::ThirtyTwoBits},
        IndexWidthCase{"SixteenBitsTurnedOffOnHiDef", 6, false, GraphicsProfile::HiDef, nullptr,
                       IndexElementSize::ThirtyTwoBits}),
    [](const ::testing::TestParamInfo<IndexWidthCase>& info) { return std::string(info.param.name); });

TEST_F(GpuMeshTest, UploadWritesTheInterleavedVerticesAndIndicesOnce)
{
    MeshData mesh;
    mesh.positions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    mesh.texCoords0 = {{0.25f, 0.5f}, {1, 0}, {0, 1}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    mesh.indices = {2, 1, 0};
    const GpuMesh uploaded = GpuMesh::Upload(*device, mesh, VertexLayout::PositionTexture(), Defaults());

    EXPECT_EQ(uploaded.VertexCount(), 3);
    EXPECT_EQ(uploaded.PrimitiveCount(), 1);
    EXPECT_EQ(uploaded.VertexBytes(), 3 * 20);
    EXPECT_EQ(uploaded.IndexBytes(), 6);
    EXPECT_EQ(uploaded.Attributes(), VertexLayout::PositionTexture().Attributes());
    EXPECT_EQ(uploaded.LayoutReport().stride, 20);
    EXPECT_EQ(uploaded.LayoutReport().dropped, AttributeBit(VertexAttribute::Normal));
    EXPECT_TRUE(uploaded.LayoutReport().bytes.empty());
    EXPECT_EQ(uploaded.Bounds().Max, Vector3(7, 8, 9));

    ASSERT_TRUE(uploaded.Draw(*device));
    const auto& draw = LastDraw();
    ASSERT_EQ(draw.vertexBytes.size(), 60u);
    float secondVertex[5] = {};
    std::memcpy(secondVertex, draw.vertexBytes.data() + 20, sizeof secondVertex);
    EXPECT_EQ(secondVertex[0], 4.0f);
    EXPECT_EQ(secondVertex[2], 6.0f);
    EXPECT_EQ(secondVertex[3], 1.0f);
    const std::vector<std::uint8_t> indices16{2, 0, 1, 0, 0, 0};
    EXPECT_EQ(draw.indexBytes, indices16);
}

TEST_F(GpuMeshTest, UploadRefusesMeshesItCannotDraw)
{
    MeshData noTriangles;
    noTriangles.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { GpuMesh::Upload(*device, noTriangles, VertexLayout::PositionColor(), Defaults()); }),
              "GpuMesh::Upload: mesh has no triangles");

    MeshData noColours = GpuStrip(3);
    const GpuMemoryStatistics before = CurrentGpuMemory();
    GpuMeshOptions strict;
    EXPECT_THROW(GpuMesh::Upload(*device, noColours, VertexLayout::PositionNormalColorTexture(), strict),
                 std::invalid_argument);
    EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes);
}

TEST_F(GpuMeshTest, LiveCountersFollowOwnedMeshesOnly)
{
    const GpuMemoryStatistics before = CurrentGpuMemory();
    {
        GpuMesh mesh = UploadStrip(9);
        const GpuMemoryStatistics during = CurrentGpuMemory();
        EXPECT_EQ(during.meshes, before.meshes + 1);
        EXPECT_EQ(during.vertexBytes, before.vertexBytes + mesh.VertexBytes());
        EXPECT_EQ(during.indexBytes, before.indexBytes + mesh.IndexBytes());
        EXPECT_EQ(mesh.VertexBytes(), 9 * 16);

        GpuMesh moved(std::move(mesh));
        GpuMesh assigned;
        assigned = std::move(moved);
        EXPECT_EQ(CurrentGpuMemory().meshes, during.meshes);
        EXPECT_FALSE(mesh.CountsInGpuMemory());
        EXPECT_EQ(mesh.GetVertexBuffer(), nullptr);
        EXPECT_EQ(moved.VertexCount(), 0);
        EXPECT_TRUE(assigned.IsDrawable());

        GpuMesh borrowed = GpuMesh::Borrow(*assigned.GetVertexBuffer(), 3, BoundingBox(), 0, 0);
        EXPECT_EQ(CurrentGpuMemory().meshes, during.meshes);
        borrowed.Reset();
        EXPECT_EQ(CurrentGpuMemory().meshes, during.meshes);

        assigned.Reset();
        EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes);
        assigned = UploadStrip(6);
    }
    ExpectCountersAt(before);
}

TEST_F(GpuMeshTest, BorrowChecksCountsThenOffsets)
{
    VertexBuffer* vertices = Buffer(90);
    IndexBuffer* indices = Indices(30);
    const BoundingBox box;
    const std::string counts = "GpuMesh::Borrow: counts must be positive";
    const std::string offsets = "GpuMesh::Borrow: offsets must not be negative";
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { GpuMesh::Borrow(*vertices, *indices, 3, 0, box, 0, 0, 0); }), counts);
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { GpuMesh::Borrow(*vertices, *indices, 0, 1, box, 0, -1, 0); }), counts);
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { GpuMesh::Borrow(*vertices, *indices, 3, 1, box, 0, -1, 0); }), offsets);
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { GpuMesh::Borrow(*vertices, *indices, 3, 1, box, 0, 0, -3); }), offsets);
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] { GpuMesh::Borrow(*vertices, 0, box, 0, 0); }),
              counts);
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] { GpuMesh::Borrow(*vertices, 1, box, 0, -1); }),
              offsets);

    const GpuMesh borrowed = GpuMesh::Borrow(*vertices, *indices, 3, 1, box, 0, 0, 0);
    EXPECT_EQ(borrowed.Attributes(), AttributeBit(VertexAttribute::Position));
    EXPECT_EQ(borrowed.VertexBytes(), 0);
    EXPECT_EQ(borrowed.GetIndexElementSize(), IndexElementSize::SixteenBits);
}

TEST_F(GpuMeshTest, NonIndexedBorrowDrawsFromItsStartVertex)
{
    VertexBuffer* vertices = Buffer(90);
    const GpuMesh borrowed = GpuMesh::Borrow(*vertices, 10, BoundingBox(), 0, 30);
    RenderStatistics statistics;
    ASSERT_TRUE(borrowed.Draw(*device, &statistics));
    EXPECT_EQ(CallsStartingWith("DrawPrimitivesEx"), std::vector<std::string>{"DrawPrimitivesEx 0 10"});
    EXPECT_EQ(LastDraw().params.firstVertex, 30);
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_EQ(statistics.triangles, 10);
    EXPECT_EQ(statistics.vertices, 30);
}

TEST_F(GpuMeshTest, IndexedDrawPassesItsOffsets)
{
    VertexBuffer* vertices = Buffer(90);
    IndexBuffer* indices = Indices(30);
    const GpuMesh borrowed = GpuMesh::Borrow(*vertices, *indices, 20, 4, BoundingBox(), 0, 5, 6);
    ASSERT_TRUE(borrowed.Draw(*device));
    EXPECT_EQ(CallsStartingWith("DrawIndexedPrimitivesEx"), std::vector<std::string>{"DrawIndexedPrimitivesEx 0 4"});
    EXPECT_EQ(LastDraw().params.baseVertex, 5);
    EXPECT_EQ(LastDraw().params.startIndex, 6);
    EXPECT_EQ(LastDraw().params.numVertices, 20);
}

TEST_F(GpuMeshTest, DrawWithAnEffectDrawsOncePerPass)
{
    using Microsoft::Xna::Framework::Graphics::EffectPass;
    auto* technique = effect->getCurrentTechniqueProperty();
    technique->getPassesProperty().Add(EffectPass(effect.get(), "P1", technique->getIdInternal(), 1));
    VertexBuffer* vertices = Buffer(90);
    const GpuMesh borrowed = GpuMesh::Borrow(*vertices, 2, BoundingBox(), 0, 0);
    RenderStatistics statistics;
    EXPECT_TRUE(borrowed.Draw(*device, *effect, &statistics));
    EXPECT_EQ(DrawCount(), 2u);
    EXPECT_EQ(statistics.drawCalls, 2);
    EXPECT_EQ(statistics.triangles, 4);
}

TEST_F(GpuMeshTest, DisposedOrMissingBuffersAreNotDrawn)
{
    VertexBuffer* vertices = Buffer(90);
    IndexBuffer* indices = Indices(30);
    const GpuMesh plain = GpuMesh::Borrow(*vertices, 2, BoundingBox(), 0, 0);
    const GpuMesh indexed = GpuMesh::Borrow(*Buffer(9), *indices, 3, 1, BoundingBox(), 0, 0, 0);
    vertices->Dispose();
    indices->Dispose();
    RenderStatistics statistics;
    EXPECT_FALSE(plain.Draw(*device, &statistics));
    EXPECT_FALSE(indexed.Draw(*device, *effect, &statistics));
    EXPECT_FALSE(GpuMesh().Draw(*device, &statistics));
    EXPECT_EQ(DrawCount(), 0u);
    EXPECT_EQ(statistics.drawCalls, 0);
}

// What a draw of the mesh hands the renderer, cut to the bytes the draw reads.
struct PreparedWidthCase {
    const char* name;
    std::uint32_t vertexCount;
    IndexElementSize width;
};

class GpuMeshPreparedTest : public GpuMeshTest, public ::testing::WithParamInterface<PreparedWidthCase> {};

// Prepared on a worker, uploaded here: the device sees what a direct upload gives it.
TEST_P(GpuMeshPreparedTest, PreparedOnAnotherThreadUploadsAsADirectUpload)
{
    const PreparedWidthCase& c = GetParam();
    const MeshData mesh = GpuStrip(c.vertexCount);
    GpuMesh::PreparedUpload prepared;
    std::thread worker([&] {
        prepared = GpuMesh::Prepare(mesh, VertexLayout::PositionColor(), Defaults(), GraphicsProfile::HiDef);
    });
    worker.join();

    const GpuMesh direct = GpuMesh::Upload(*device, mesh, VertexLayout::PositionColor(), Defaults());
    ASSERT_TRUE(direct.Draw(*device));
    const auto directDraw = LastDraw();
    const GpuMemoryStatistics before = CurrentGpuMemory();
    const GpuMesh fromPrepared = GpuMesh::Upload(*device, prepared);
    ASSERT_TRUE(fromPrepared.Draw(*device));
    const auto preparedDraw = LastDraw();

    EXPECT_EQ(preparedDraw.vertexBytes, directDraw.vertexBytes);
    EXPECT_EQ(preparedDraw.indexBytes, directDraw.indexBytes);
    EXPECT_EQ(fromPrepared.GetIndexElementSize(), c.width);
    EXPECT_EQ(fromPrepared.VertexCount(), direct.VertexCount());
    EXPECT_EQ(fromPrepared.PrimitiveCount(), direct.PrimitiveCount());
    EXPECT_EQ(fromPrepared.Attributes(), direct.Attributes());
    EXPECT_EQ(fromPrepared.Bounds(), direct.Bounds());
    EXPECT_EQ(fromPrepared.Sphere(), direct.Sphere());
    EXPECT_EQ(fromPrepared.LayoutReport().stride, direct.LayoutReport().stride);
    EXPECT_EQ(fromPrepared.LayoutReport().missing, direct.LayoutReport().missing);
    EXPECT_TRUE(fromPrepared.LayoutReport().bytes.empty());
    ExpectCountersAt({before.meshes + 1, before.vertexBytes + direct.VertexBytes(),
                      before.indexBytes + direct.IndexBytes()});
}

INSTANTIATE_TEST_SUITE_P(
    Widths, GpuMeshPreparedTest,
    ::testing::Values(PreparedWidthCase{"SixteenBits", 9, IndexElementSize::SixteenBits},
                      PreparedWidthCase{"ThirtyTwoBits", 65537, IndexElementSize::ThirtyTwoBits}),
    [](const ::testing::TestParamInfo<PreparedWidthCase>& info) { return std::string(info.param.name); });

TEST_F(GpuMeshTest, PrepareRefusesWhatUploadRefuses)
{
    MeshData noTriangles;
    noTriangles.positions = {{0, 0, 0}};
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] {
                  GpuMesh::Prepare(noTriangles, VertexLayout::PositionColor(), Defaults(), GraphicsProfile::HiDef);
              }),
              "GpuMesh::Upload: mesh has no triangles");
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] {
                  GpuMesh::Prepare(GpuStrip(65537), VertexLayout::PositionColor(), Defaults(), GraphicsProfile::Reach);
              }),
              "GpuMesh::Upload: mesh needs 32-bit indices, which the Reach profile does not support; "
              "split it into meshes of at most 65536 vertices or use the HiDef profile");
}

// The profile a mesh was prepared for is no promise about the device it meets.
TEST_F(GpuMeshTest, WideIndicesPreparedForHiDefAreRefusedByAReachDevice)
{
    GpuMeshOptions wide = Defaults();
    wide.allowSixteenBitIndices = false;
    const GpuMesh::PreparedUpload prepared =
        GpuMesh::Prepare(GpuStrip(6), VertexLayout::PositionColor(), wide, GraphicsProfile::HiDef);
    UseDevice(GraphicsProfile::Reach);
    const GpuMemoryStatistics before = CurrentGpuMemory();
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>([&] { GpuMesh::Upload(*device, prepared); }),
              "GpuMesh::Upload: 32-bit indices were requested but the Reach profile does not support them");
    ExpectCountersAt(before);
}

struct DrawnBytes {
    int primitiveCount = 0;
    std::vector<std::uint8_t> vertices;
    std::vector<std::uint8_t> indices;
    bool operator==(const DrawnBytes&) const = default;
};

class GpuMeshReuploadTest : public GpuMeshTest {
protected:
    DrawnBytes Drawn(const GpuMesh& mesh)
    {
        EXPECT_TRUE(mesh.Draw(*device));
        const auto& draw = LastDraw();
        const auto vertexBytes = static_cast<std::size_t>(mesh.VertexCount() * mesh.LayoutReport().stride);
        const auto indexBytes = static_cast<std::size_t>(mesh.PrimitiveCount()) * 3
            * (mesh.GetIndexElementSize() == IndexElementSize::SixteenBits ? 2 : 4);
        EXPECT_LE(vertexBytes, draw.vertexBytes.size());
        EXPECT_LE(indexBytes, draw.indexBytes.size());
        return {draw.primitiveCount,
                {draw.vertexBytes.begin(), draw.vertexBytes.begin() + static_cast<std::ptrdiff_t>(vertexBytes)},
                {draw.indexBytes.begin(), draw.indexBytes.begin() + static_cast<std::ptrdiff_t>(indexBytes)}};
    }

    int BuffersCreated() const { return renderer_->vertexBuffersCreated + renderer_->indexBuffersCreated; }

    void Reupload(GpuMesh& mesh, std::uint32_t vertexCount)
    {
        mesh.Reupload(*device, GpuStrip(vertexCount), VertexLayout::PositionColor(), Defaults());
    }
};

TEST_F(GpuMeshReuploadTest, SmallerMeshesReuseTheBuffersAndDrawAsAFreshUpload)
{
    GpuMesh mesh;
    Reupload(mesh, 30);
    const auto* vertices = mesh.GetVertexBuffer();
    const auto* indices = mesh.GetIndexBuffer();
    for (std::uint32_t vertexCount : {9u, 30u, 3u}) {
        SCOPED_TRACE(vertexCount);
        const int created = BuffersCreated();
        Reupload(mesh, vertexCount);
        EXPECT_EQ(BuffersCreated(), created);
        EXPECT_EQ(mesh.GetVertexBuffer(), vertices);
        EXPECT_EQ(mesh.GetIndexBuffer(), indices);

        const GpuMesh fresh = UploadStrip(vertexCount);
        EXPECT_EQ(mesh.VertexCount(), fresh.VertexCount());
        EXPECT_EQ(mesh.PrimitiveCount(), fresh.PrimitiveCount());
        EXPECT_EQ(mesh.Bounds().Max, fresh.Bounds().Max);
        EXPECT_EQ(mesh.Sphere().Radius, fresh.Sphere().Radius);
        EXPECT_EQ(mesh.LayoutReport().missing, fresh.LayoutReport().missing);
        EXPECT_TRUE(mesh.LayoutReport().bytes.empty());
        RenderStatistics reused, uploaded;
        EXPECT_TRUE(mesh.Draw(*device, &reused));
        EXPECT_TRUE(fresh.Draw(*device, &uploaded));
        EXPECT_EQ(reused.vertices, uploaded.vertices);
        EXPECT_EQ(reused.triangles, uploaded.triangles);
        EXPECT_EQ(Drawn(mesh), Drawn(fresh));
    }
}

struct GrowthCase {
    const char* name;
    std::vector<std::uint32_t> vertexCounts; // uploaded in turn
    int vertexCapacity;                       // after the last
    IndexElementSize width;
};

class GpuMeshGrowthTest : public GpuMeshReuploadTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GpuMeshGrowthTest, BuffersGrowByDoublingOrToTheMesh)
{
    const GrowthCase& c = GetParam();
    GpuMesh mesh;
    for (std::uint32_t vertexCount : c.vertexCounts)
        Reupload(mesh, vertexCount);
    EXPECT_EQ(mesh.GetVertexBuffer()->getVertexCountProperty(), c.vertexCapacity);
    EXPECT_EQ(mesh.GetIndexElementSize(), c.width);
    EXPECT_EQ(mesh.GetIndexBuffer()->getIndexElementSizeProperty(), c.width);
    EXPECT_EQ(mesh.VertexBytes(), static_cast<std::int64_t>(c.vertexCapacity) * 16);
    EXPECT_EQ(Drawn(mesh), Drawn(UploadStrip(c.vertexCounts.back())));
}

INSTANTIATE_TEST_SUITE_P(
    Growth, GpuMeshGrowthTest,
    ::testing::Values(GrowthCase{"FirstUploadIsExact", {9}, 9, IndexElementSize::SixteenBits},
                      GrowthCase{"OneStepDoubles", {9, 12}, 18, IndexElementSize::SixteenBits},
                      GrowthCase{"DoublesUntilItFits", {9, 40}, 72, IndexElementSize::SixteenBits},
                      GrowthCase{"NeverShrinks", {9, 40, 6}, 72, IndexElementSize::SixteenBits},
                      GrowthCase{"WiderIndicesMakeANewIndexBuffer", {9, 65537}, 73728,
                                 IndexElementSize::ThirtyTwoBits},
                      GrowthCase{"NarrowerIndicesToo", {65537, 9}, 65537, IndexElementSize::SixteenBits}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST_F(GpuMeshReuploadTest, LiveCountersHoldTheLiveBuffers)
{
    const GpuMemoryStatistics before = CurrentGpuMemory();
    {
        GpuMesh mesh;
        Reupload(mesh, 9);
        Reupload(mesh, 12);
        Reupload(mesh, 6);
        const GpuMemoryStatistics during = CurrentGpuMemory();
        EXPECT_EQ(during.meshes, before.meshes + 1);
        EXPECT_EQ(during.vertexBytes, before.vertexBytes + 18 * 16) << "the grown buffer, not the mesh";
        EXPECT_EQ(during.indexBytes, before.indexBytes + mesh.IndexBytes());
        EXPECT_EQ(mesh.IndexBytes(), static_cast<std::int64_t>(mesh.GetIndexBuffer()->getIndexCountProperty()) * 2);
    }
    ExpectCountersAt(before);
}

TEST_F(GpuMeshReuploadTest, ABorrowedOrStaticMeshGetsBuffersOfItsOwn)
{
    VertexBuffer* lent = Buffer(90);
    const auto& lentRenderer = dynamic_cast<const VRA::Testing::RecordingVertexBufferRenderer&>(
        *lent->GetRendererInternal());
    const int lentUploads = lentRenderer.uploads();
    const GpuMemoryStatistics before = CurrentGpuMemory();
    GpuMesh mesh = GpuMesh::Borrow(*lent, 3, BoundingBox(), 0, 0);
    Reupload(mesh, 9);
    EXPECT_NE(mesh.GetVertexBuffer(), lent);
    EXPECT_TRUE(mesh.CountsInGpuMemory());
    EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes + 1);
    EXPECT_EQ(lentRenderer.uploads(), lentUploads);

    GpuMesh uploaded = UploadStrip(9);
    const auto* staticBuffer = uploaded.GetVertexBuffer();
    Reupload(uploaded, 6);
    EXPECT_NE(uploaded.GetVertexBuffer(), staticBuffer) << "a write-once buffer is not refilled";
    EXPECT_EQ(Drawn(uploaded), Drawn(UploadStrip(6)));
}

TEST_F(GpuMeshReuploadTest, ARefusedMeshLeavesTheOldOneDrawable)
{
    GpuMesh mesh;
    Reupload(mesh, 9);
    const DrawnBytes old = Drawn(mesh);
    const GpuMemoryStatistics before = CurrentGpuMemory();
    MeshData noTriangles;
    noTriangles.positions = {{0, 0, 0}};
    EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                  [&] { mesh.Reupload(*device, noTriangles, VertexLayout::PositionColor(), Defaults()); }),
              "GpuMesh::Upload: mesh has no triangles");
    EXPECT_THROW(mesh.Reupload(*device, GpuStrip(6), VertexLayout::PositionNormalColorTexture(), GpuMeshOptions{}),
                 std::invalid_argument);
    EXPECT_EQ(Drawn(mesh), old);
    EXPECT_EQ(CurrentGpuMemory().vertexBytes, before.vertexBytes);
    EXPECT_EQ(CurrentGpuMemory().meshes, before.meshes);
}


// A strip whose every stream differs from vertex to vertex, so that a byte
// written into the wrong element or vertex shows.
MeshData TexturedStrip(std::uint32_t vertexCount)
{
    MeshData mesh = GpuStrip(vertexCount);
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        const auto f = static_cast<float>(i);
        mesh.normals.emplace_back(0.0f, 1.0f, f);
        mesh.colors.emplace_back(static_cast<std::uint32_t>(0xFF000000u | i));
        mesh.texCoords0.emplace_back(f / 64.0f, 1.0f - f / 64.0f);
    }
    return mesh;
}

// Gives the vertices of the ranges new texture coordinates, as a caller that repaints them would.
void Repaint(MeshData& mesh, const std::vector<VertexRange>& ranges, float shift)
{
    for (const VertexRange& range : ranges) {
        for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
            mesh.texCoords0[static_cast<std::size_t>(i)].X += shift;
        }
    }
}

const VertexLayout& TexturedLayout()
{
    return VertexLayout::PositionNormalColorTexture();
}

class GpuMeshRewriteTest : public GpuMeshReuploadTest {
protected:
    int IndexUploads(const GpuMesh& mesh)
    {
        EXPECT_TRUE(mesh.Draw(*device));
        return dynamic_cast<const VRA::Testing::RecordingIndexBufferRenderer&>(*LastDraw().indices).uploads();
    }
};

struct RewriteCase {
    const char* name;
    std::vector<VertexRange> ranges;
};

class GpuMeshRewriteRangesTest : public GpuMeshRewriteTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(GpuMeshRewriteRangesTest, DrawsAsAFullUploadOfTheRepaintedMeshAndKeepsTheRest)
{
    MeshData mesh = TexturedStrip(40);
    GpuMesh kept;
    kept.Reupload(*device, mesh, TexturedLayout(), GpuMeshOptions{});
    Repaint(mesh, GetParam().ranges, 0.5f);
    const int indexUploads = IndexUploads(kept);
    const auto* buffer = kept.GetVertexBuffer();
    const GpuMemoryStatistics before = CurrentGpuMemory();

    ASSERT_TRUE(kept.RewriteTexCoords(mesh, TexturedLayout(), GetParam().ranges));
    ExpectCountersAt(before);

    const GpuMesh fresh = GpuMesh::Upload(*device, mesh, TexturedLayout(), GpuMeshOptions{});
    EXPECT_EQ(Drawn(kept), Drawn(fresh));
    EXPECT_EQ(IndexUploads(kept), indexUploads) << "the indices are not sent again";
    EXPECT_EQ(kept.GetVertexBuffer(), buffer);
    EXPECT_EQ(kept.VertexCount(), fresh.VertexCount());
    EXPECT_EQ(kept.PrimitiveCount(), fresh.PrimitiveCount());
    EXPECT_EQ(kept.Bounds().Min, fresh.Bounds().Min);
    EXPECT_EQ(kept.Bounds().Max, fresh.Bounds().Max);
    EXPECT_EQ(kept.Sphere().Center, fresh.Sphere().Center);
    EXPECT_EQ(kept.Sphere().Radius, fresh.Sphere().Radius);

    // A second rewrite starts from what the first left.
    const std::vector<VertexRange> again = {{5, 3}};
    Repaint(mesh, again, 0.25f);
    ASSERT_TRUE(kept.RewriteTexCoords(mesh, TexturedLayout(), again));
    EXPECT_EQ(Drawn(kept), Drawn(GpuMesh::Upload(*device, mesh, TexturedLayout(), GpuMeshOptions{})));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GpuMeshRewriteRangesTest,
    ::testing::Values(RewriteCase{"OneRange", {{8, 4}}},
                      RewriteCase{"ApartAndOutOfOrder", {{30, 6}, {2, 3}}},
                      RewriteCase{"FirstAndLastVertex", {{0, 1}, {39, 1}}},
                      RewriteCase{"EveryVertex", {{0, 40}}},
                      RewriteCase{"EmptyRangesAmongOthers", {{12, 0}, {20, 2}, {40, 0}}},
                      RewriteCase{"Nothing", {}}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

// Anything but a mesh last refilled with this layout and these counts takes the full path.
TEST_F(GpuMeshRewriteTest, RefusesWhatItCannotRewriteAndChangesNothing)
{
    // Each case leaves `kept` in some state and may alter the repainted mesh or the layout.
    using SetUp = std::function<void(GpuMesh& kept, MeshData& repainted, const VertexLayout*& layout)>;
    const auto refill = [this](GpuMesh& kept, const MeshData& mesh) {
        kept.Reupload(*device, mesh, TexturedLayout(), GpuMeshOptions{});
    };
    const std::vector<std::pair<const char*, SetUp>> cases = {
        {"uploaded once", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             kept = GpuMesh::Upload(*device, m, TexturedLayout(), GpuMeshOptions{});
         }},
        {"never filled", [](GpuMesh&, MeshData&, const VertexLayout*&) {}},
        {"another vertex count", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             m = TexturedStrip(21);
         }},
        {"another triangle count", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             m.indices.resize(m.indices.size() - 3);
         }},
        {"another layout", [&](GpuMesh& kept, MeshData& m, const VertexLayout*& layout) {
             refill(kept, m);
             layout = &VertexLayout::PositionColorTexture();
         }},
        {"a layout without texture coordinates", [&](GpuMesh& kept, MeshData& m, const VertexLayout*& layout) {
             kept.Reupload(*device, m, VertexLayout::PositionColor(), GpuMeshOptions{});
             layout = &VertexLayout::PositionColor();
         }},
        {"a mesh without texture coordinates", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             m.texCoords0.clear();
         }},
        {"a refill refused since", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             MeshData noTriangles = m;
             noTriangles.indices.clear();
             EXPECT_THROW(refill(kept, noTriangles), std::invalid_argument);
         }},
        {"vertex contents lost", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             const_cast<DynamicVertexBuffer&>(dynamic_cast<const DynamicVertexBuffer&>(*kept.GetVertexBuffer()))
                 .NotifyContentLostEXT();
         }},
        {"index contents lost", [&](GpuMesh& kept, MeshData& m, const VertexLayout*&) {
             refill(kept, m);
             const_cast<DynamicIndexBuffer&>(dynamic_cast<const DynamicIndexBuffer&>(*kept.GetIndexBuffer()))
                 .NotifyContentLostEXT();
         }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        GpuMesh kept;
        MeshData mesh = TexturedStrip(20);
        const VertexLayout* layout = &TexturedLayout();
        setUp(kept, mesh, layout);
        const bool drawable = kept.IsDrawable();
        const DrawnBytes old = drawable ? Drawn(kept) : DrawnBytes{};
        const std::vector<VertexRange> ranges = {{0, 4}};
        if (!mesh.texCoords0.empty()) {
            Repaint(mesh, ranges, 0.5f);
        }
        EXPECT_FALSE(kept.RewriteTexCoords(mesh, *layout, ranges));
        if (drawable) {
            EXPECT_EQ(Drawn(kept), old);
        }
    }
}

TEST_F(GpuMeshRewriteTest, ARangeOutsideTheMeshIsRefusedBeforeAnyWrite)
{
    MeshData mesh = TexturedStrip(12);
    GpuMesh kept;
    kept.Reupload(*device, mesh, TexturedLayout(), GpuMeshOptions{});
    const DrawnBytes old = Drawn(kept);
    Repaint(mesh, {{0, 12}}, 0.5f);
    for (const VertexRange range : {VertexRange{10, 3}, VertexRange{-1, 2}, VertexRange{2, -1}, VertexRange{12, 1}}) {
        SCOPED_TRACE(range.first);
        const std::vector<VertexRange> ranges = {{0, 2}, range};
        EXPECT_EQ(EngineTests::MessageOf<std::invalid_argument>(
                      [&] { kept.RewriteTexCoords(mesh, TexturedLayout(), ranges); }),
                  "GpuMesh::RewriteTexCoords: vertex range outside the mesh");
        EXPECT_EQ(Drawn(kept), old);
    }
}

}  // namespace
