#include "game/terrain/TerrainMeshUpload.h"

#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;

// `triangles` separate triangles, each vertex with a normal, a colour and a
// texture coordinate that name its index.
MeshData SeparateTriangles(std::uint32_t triangles)
{
    MeshData mesh;
    for (std::uint32_t i = 0; i < triangles * 3; ++i) {
        const auto f = static_cast<float>(i);
        mesh.positions.emplace_back(f, 0.0f, 0.0f);
        mesh.normals.emplace_back(0.0f, 1.0f, 0.0f);
        mesh.colors.emplace_back(static_cast<int>(i % 256), 0, 0, 255);
        mesh.texCoords0.emplace_back(f, 0.0f);
        mesh.indices.push_back(i);
    }
    return mesh;
}

TEST(SplitMeshData, SmallLimitsAndFittingMeshesGiveOneCopy)
{
    const MeshData mesh = SeparateTriangles(4);
    for (std::size_t limit : {std::size_t{0}, std::size_t{2}, std::size_t{12}, std::size_t{100}}) {
        const auto parts = SplitMeshData(mesh, limit);
        ASSERT_EQ(parts.size(), 1u) << limit;
        EXPECT_EQ(parts[0].positions, mesh.positions);
        EXPECT_EQ(parts[0].indices, mesh.indices);
    }
}

TEST(SplitMeshData, PartsKeepTriangleOrderAndCopyEveryStream)
{
    const MeshData mesh = SeparateTriangles(5);
    const auto parts = SplitMeshData(mesh, 6);
    ASSERT_EQ(parts.size(), 3u);
    std::vector<Vector3> positions;
    for (const MeshData& part : parts) {
        EXPECT_LE(part.positions.size(), 6u);
        EXPECT_EQ(part.normals.size(), part.positions.size());
        EXPECT_EQ(part.colors.size(), part.positions.size());
        EXPECT_EQ(part.texCoords0.size(), part.positions.size());
        EXPECT_TRUE(part.tangents.empty());
        for (std::uint32_t index : part.indices) {
            positions.push_back(part.positions[index]);
            EXPECT_EQ(part.texCoords0[index].X, part.positions[index].X);
        }
    }
    EXPECT_EQ(positions, mesh.positions);
}

TEST(SplitMeshData, ATriangleThatWouldOverfillStartsANewPartAndCopiesSharedVertices)
{
    // A fan around vertex 0: the second triangle has two vertices in the
    // first part but needs a fourth vertex, one more than the limit.
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3, 7};  // the trailing index is ignored
    const auto parts = SplitMeshData(mesh, 3);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].positions.size(), 3u);
    ASSERT_EQ(parts[1].positions.size(), 3u);
    EXPECT_EQ(parts[1].positions[0], mesh.positions[0]);
    EXPECT_EQ(parts[1].positions[2], mesh.positions[3]);
    EXPECT_EQ(parts[1].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(parts[1].normals.empty());
}

TEST(TerrainDirectionalLight, FacingTheLightIsBrightestAndOcclusionDarkens)
{
    struct Case {
        Vector3 normal;
        bool withOcclusion;
        float light;
    };
    const float up = (0.0f + 1.0f + 0.0f) / 1.1368817f * 0.42f + 0.63f;
    const std::vector<Case> cases{
        {{0, 1, 0}, false, up},
        {{0, -1, 0}, false, 0.63f},
        {{0, 1, 0}, true, up * (128.0f / 255.0f)},
        {{1, 0, 0}, false, 0.63f},
    };
    EXPECT_NEAR(up, 0.9994f, 1e-4f);
    for (const Case& c : cases) {
        MeshData mesh;
        mesh.positions = {{0, 0, 0}};
        mesh.normals = {c.normal};
        if (c.withOcclusion) {
            mesh.colors = {Color(128, 128, 128, 255)};
        }
        BakeDirectionalLight(mesh);
        ASSERT_EQ(mesh.colors.size(), 1u);
        EXPECT_EQ(mesh.colors[0], Color(c.light, c.light, c.light, 1.0f));
    }
}

TEST(TerrainDirectionalLight, WithoutNormalsTheNewColoursStayTransparentBlack)
{
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}};
    mesh.colors = {Color(9, 9, 9, 9)};
    BakeDirectionalLight(mesh);
    ASSERT_EQ(mesh.colors.size(), 2u);
    EXPECT_EQ(mesh.colors[0], Color(9, 9, 9, 9));
    EXPECT_EQ(mesh.colors[1], Color(0u));
}

class TerrainUploadTest : public VraTest::DrawFixture {
protected:
    // The vertex and index bytes a part draws, whatever its buffers' size.
    std::vector<std::uint8_t> DrawnBytes(const VraEngine::Graphics::GpuMesh& part)
    {
        EXPECT_TRUE(part.Draw(*device));
        const auto& draw = LastDraw();
        const auto vertexEnd = static_cast<std::size_t>(part.VertexCount()) * draw.vertexStride;
        const std::size_t indexWidth =
            part.GetIndexElementSize() == Microsoft::Xna::Framework::Graphics::IndexElementSize::SixteenBits ? 2 : 4;
        const auto indexEnd = static_cast<std::size_t>(part.PrimitiveCount()) * 3 * indexWidth;
        EXPECT_GE(draw.vertexBytes.size(), vertexEnd);
        EXPECT_GE(draw.indexBytes.size(), indexEnd);
        std::vector<std::uint8_t> bytes(draw.vertexBytes.begin(),
                                        draw.vertexBytes.begin() + static_cast<std::ptrdiff_t>(vertexEnd));
        bytes.insert(bytes.end(), draw.indexBytes.begin(),
                     draw.indexBytes.begin() + static_cast<std::ptrdiff_t>(indexEnd));
        return bytes;
    }

    void ExpectDrawsAsUploaded(const GpuMeshParts& refilled, const MeshData& mesh, const char* label)
    {
        const auto uploaded = UploadLitTexturedMeshParts(*device, mesh);
        ASSERT_EQ(refilled.size(), uploaded->size()) << label;
        for (std::size_t i = 0; i < refilled.size(); ++i) {
            EXPECT_EQ(refilled[i].VertexCount(), (*uploaded)[i].VertexCount()) << label;
            EXPECT_EQ(refilled[i].PrimitiveCount(), (*uploaded)[i].PrimitiveCount()) << label;
            EXPECT_EQ(refilled[i].GetIndexElementSize(), (*uploaded)[i].GetIndexElementSize()) << label;
            EXPECT_TRUE(DrawnBytes(refilled[i]) == DrawnBytes((*uploaded)[i])) << label << " part " << i;
        }
    }
};

// Exactly `vertices` vertices in separate triangles (the last one repeats
// its final vertex when the count is not a multiple of three).
MeshData LitTriangles(std::uint32_t vertices)
{
    MeshData mesh;
    mesh.positions.reserve(vertices);
    for (std::uint32_t i = 0; i < vertices; ++i) {
        mesh.positions.emplace_back(static_cast<float>(i), 1.0f, 2.0f);
    }
    mesh.normals.assign(vertices, Vector3(0, 1, 0));
    mesh.texCoords0.assign(vertices, Vector2(0.5f, 0.25f));
    for (std::uint32_t i = 0; i < vertices; i += 3) {
        mesh.indices.insert(mesh.indices.end(), {i, std::min(i + 1, vertices - 1), std::min(i + 2, vertices - 1)});
    }
    return mesh;
}

TEST_F(TerrainUploadTest, EachFunctionWritesItsLayout)
{
    const MeshData mesh = SeparateTriangles(2);
    struct Case {
        std::unique_ptr<GpuMeshParts> parts;
        int stride;
    };
    std::vector<Case> cases;
    cases.push_back({UploadLitTexturedMeshParts(*device, mesh), 32});
    cases.push_back({UploadLitColoredTexturedMeshParts(*device, mesh), 36});
    cases.push_back({UploadBakedLitTexturedMeshParts(*device, mesh), 24});
    for (const Case& c : cases) {
        ASSERT_EQ(c.parts->size(), 1u);
        const auto& part = c.parts->front();
        EXPECT_EQ(part.VertexBytes(), 6 * c.stride);
        EXPECT_EQ(part.IndexBytes(), 12);
        EXPECT_EQ(part.PrimitiveCount(), 2);
    }

    // The baked layout carries the light of an upward normal in its colour.
    ASSERT_TRUE(cases[2].parts->front().Draw(*device));
    const auto& bytes = LastDraw().vertexBytes;
    ASSERT_EQ(bytes.size(), 6u * 24u);
    std::uint8_t colour[4] = {};
    std::memcpy(colour, bytes.data() + 24 + 12, 4);
    const float light = 1.0f / 1.1368817f * 0.42f + 0.63f;
    const float occlusion = 1.0f / 255.0f;  // the second vertex's red channel
    const Color expected(light * occlusion, light * occlusion, light * occlusion, 1.0f);
    EXPECT_EQ(colour[0], expected.getRProperty());
    EXPECT_EQ(colour[3], 255);
}

TEST_F(TerrainUploadTest, MeshesAboveThePartLimitAreSplit)
{
    const auto limit = static_cast<std::uint32_t>(kTerrainPartVertices);
    MeshData exact;
    exact.positions.assign(limit, Vector3());
    exact.normals.assign(limit, Vector3(0, 1, 0));
    exact.texCoords0.assign(limit, Vector2());
    exact.indices = {0, 1, limit - 1};
    EXPECT_EQ(UploadLitTexturedMeshParts(*device, exact)->size(), 1u);

    MeshData over = exact;
    over.positions.emplace_back();
    over.normals.emplace_back(0, 1, 0);
    over.texCoords0.emplace_back();
    over.indices.clear();
    for (std::uint32_t i = 0; i + 2 < limit + 1; i += 3) {
        over.indices.insert(over.indices.end(), {i, i + 1, i + 2});
    }
    over.indices.insert(over.indices.end(), {limit - 2, limit - 1, limit});
    const auto parts = UploadLitTexturedMeshParts(*device, over);
    ASSERT_EQ(parts->size(), 2u);
    for (const auto& part : *parts) {
        EXPECT_LE(part.VertexCount(), static_cast<int>(limit));
    }
    EXPECT_EQ(parts->back().VertexCount(), 3);
}

// A refilled list must draw what a fresh upload draws while its meshes
// shrink, grow past the part limit and come back to one part.
TEST_F(TerrainUploadTest, RefilledPartsDrawAsAFreshUploadAcrossPartCounts)
{
    const auto limit = static_cast<std::uint32_t>(kTerrainPartVertices);
    GpuMeshParts parts;
    struct Step {
        std::uint32_t vertices;
        std::size_t parts;
        const char* label;
    };
    const Step steps[] = {
        {300, 1, "first fill"},
        {90, 1, "smaller, kept buffers"},
        {70000, 1, "32-bit indices"},
        {limit + 4, 2, "split in two"},
        {60, 1, "back to one part"},
    };
    for (const Step& step : steps) {
        const MeshData mesh = LitTriangles(step.vertices);
        const auto* keptBuffer = parts.empty() ? nullptr : parts.front().GetVertexBuffer();
        RefillLitTexturedMeshParts(*device, mesh, parts);
        ASSERT_EQ(parts.size(), step.parts) << step.label;
        ExpectDrawsAsUploaded(parts, mesh, step.label);
        if (step.vertices == 90 || step.vertices == 60) {
            EXPECT_EQ(parts.front().GetVertexBuffer(), keptBuffer) << step.label << ": a mesh that fits reuses it";
        }
    }
}

TEST_F(TerrainUploadTest, AFailedRefillLeavesNoPartsBehind)
{
    GpuMeshParts parts;
    RefillLitTexturedMeshParts(*device, LitTriangles(30), parts);
    MeshData noNormals = LitTriangles(30);
    noNormals.normals.clear();
    EXPECT_ANY_THROW(RefillLitTexturedMeshParts(*device, noNormals, parts));
    EXPECT_TRUE(parts.empty());
}

// Only a list held in one part is rewritten in place; a cut mesh numbers its
// vertices per part, so it is refused and left as it was for a refill.
TEST_F(TerrainUploadTest, TexCoordRewritesDrawAsAFreshUploadOrAreRefused)
{
    struct Case {
        const char* label;
        std::uint32_t vertices;
        bool rewritten;
    };
    const auto limit = static_cast<std::uint32_t>(kTerrainPartVertices);
    const std::vector<VraEngine::Graphics::VertexRange> ranges = {{3, 6}, {45, 3}};
    for (const Case& c : {Case{"one part", 300, true}, Case{"cut in two", limit + 4, false}}) {
        GpuMeshParts parts;
        MeshData mesh = LitTriangles(c.vertices);
        RefillLitTexturedMeshParts(*device, mesh, parts);
        const MeshData before = mesh;
        for (const auto& range : ranges) {
            for (std::int32_t i = range.first; i < range.first + range.count; ++i) {
                mesh.texCoords0[static_cast<std::size_t>(i)] = Vector2(0.125f * static_cast<float>(i % 8), 0.75f);
            }
        }
        EXPECT_EQ(RewriteLitTexturedTexCoords(mesh, ranges, parts), c.rewritten) << c.label;
        ExpectDrawsAsUploaded(parts, c.rewritten ? mesh : before, c.label);
    }
    GpuMeshParts none;
    EXPECT_FALSE(RewriteLitTexturedTexCoords(LitTriangles(30), ranges, none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
