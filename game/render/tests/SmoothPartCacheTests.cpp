#include "game/render/SmoothPartCache.h"

#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/tests/DrawTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using OmbrixDravlin::Game::SmoothPartCache;

struct PartVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

VertexDeclaration PartDeclaration()
{
    return VertexDeclaration({VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
                              VertexElement(12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0),
                              VertexElement(24, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate,
                                            0)});
}

// Flat unit squares at y = 0, the n-th starting at x = 10n, each with normals up.
std::vector<PartVertex> Squares(int count)
{
    std::vector<PartVertex> vertices;
    for (int n = 0; n < count; ++n) {
        const float x = 10.0f * static_cast<float>(n);
        for (const auto& [dx, dz] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}) {
            vertices.push_back({{x + dx, 0.0f, dz}, {0.0f, 1.0f, 0.0f}, {dx, dz}});
        }
    }
    return vertices;
}

const std::vector<std::uint16_t> SquareIndices{0, 2, 1, 0, 3, 2};

class SmoothPartCacheTest : public VraTest::DrawFixture {
protected:
    VertexBuffer* Vertices(const std::vector<PartVertex>& vertices, BufferUsage usage = BufferUsage::None)
    {
        buffers.push_back(std::make_unique<VertexBuffer>(*device, PartDeclaration(),
                                                         static_cast<int>(vertices.size()), usage));
        buffers.back()->SetDataRaw(vertices.data(), static_cast<int>(vertices.size()), sizeof(PartVertex));
        return buffers.back().get();
    }

    IndexBuffer* Indices16(const std::vector<std::uint16_t>& indices)
    {
        IndexBuffer* buffer = Indices(static_cast<int>(indices.size()));
        buffer->SetData(indices.data(), static_cast<int>(indices.size()));
        return buffer;
    }

    // Draws through the cache with standard output captured.
    bool DrawCaptured(const ModelMeshPart& part, std::string& output)
    {
        testing::internal::CaptureStdout();
        const bool drawn = cache.Draw(*device, part);
        output = testing::internal::GetCapturedStdout();
        return drawn;
    }

    // The positions of the last draw's vertices.
    std::vector<std::array<float, 3>> DrawnPositions() const
    {
        const std::vector<std::uint8_t>& bytes = LastDraw().vertexBytes;
        std::vector<std::array<float, 3>> positions(bytes.size() / sizeof(PartVertex));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::memcpy(positions[i].data(), bytes.data() + i * sizeof(PartVertex), sizeof positions[i]);
        }
        return positions;
    }

    // Every drawn position lies on square n.
    void ExpectDrawnOnSquare(int n) const
    {
        const float left = 10.0f * static_cast<float>(n);
        for (const auto& position : DrawnPositions()) {
            EXPECT_GE(position[0], left - 1e-5f);
            EXPECT_LE(position[0], left + 1.0f + 1e-5f);
            EXPECT_EQ(position[1], 0.0f);
        }
    }

    SmoothPartCache cache;
};

TEST_F(SmoothPartCacheTest, DrawsTheSubdividedCopyMadeOnce)
{
    ModelMeshPart part(Vertices(Squares(1)), Indices16(SquareIndices), 4, 2, 0, 0);
    int buffersMade = 0;
    renderer().duringCreateVertexBuffer = [&] { ++buffersMade; };

    std::string output;
    ASSERT_TRUE(DrawCaptured(part, output));
    ASSERT_EQ(DrawCount(), 1u);
    EXPECT_EQ(LastDraw().primitiveCount, 2 * 9);
    EXPECT_EQ(LastDraw().indexBytes.size(), 2u * 9u * 3u * 4u) << "32-bit indices";
    EXPECT_EQ(DrawnPositions().size(), 2u * 10u);
    ExpectDrawnOnSquare(0);
    EXPECT_EQ(output, "");

    ASSERT_TRUE(cache.Draw(*device, part));
    EXPECT_EQ(DrawCount(), 2u);
    EXPECT_EQ(renderer_->draws[1].vertices, renderer_->draws[0].vertices);
    EXPECT_EQ(buffersMade, 1);
}

// Two parts share one buffer pair; the second starts at index 6 and vertex 4.
TEST_F(SmoothPartCacheTest, SmoothsOnlyThePartsOwnRangeOfSharedBuffers)
{
    std::vector<std::uint16_t> indices = SquareIndices;
    indices.insert(indices.end(), SquareIndices.begin(), SquareIndices.end());
    VertexBuffer* vertices = Vertices(Squares(2));
    IndexBuffer* shared = Indices16(indices);
    ModelMeshPart first(vertices, shared, 4, 2, 0, 0);
    ModelMeshPart second(vertices, shared, 4, 2, 6, 4);

    ASSERT_TRUE(cache.Draw(*device, second));
    EXPECT_EQ(LastDraw().primitiveCount, 2 * 9);
    ExpectDrawnOnSquare(1);
    ASSERT_TRUE(cache.Draw(*device, first));
    ExpectDrawnOnSquare(0);
}

struct PartSizeCase {
    int triangles;
    int trianglesPerTriangle;
};

class SmoothPartCacheLevels : public SmoothPartCacheTest, public ::testing::WithParamInterface<PartSizeCase> {};

TEST_P(SmoothPartCacheLevels, LargePartsGetFewerSegments)
{
    std::vector<std::uint16_t> indices;
    for (int t = 0; t < GetParam().triangles; ++t) {
        indices.insert(indices.end(), {0, 2, 1});
    }
    ModelMeshPart part(Vertices(Squares(1)), Indices16(indices), 4, GetParam().triangles, 0, 0);

    ASSERT_TRUE(cache.Draw(*device, part));
    EXPECT_EQ(LastDraw().primitiveCount, GetParam().triangles * GetParam().trianglesPerTriangle);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmoothPartCacheLevels,
                         ::testing::Values(PartSizeCase{1, 9}, PartSizeCase{4000, 9}, PartSizeCase{4001, 4},
                                           PartSizeCase{60000, 4}));

struct RefusedCase {
    const char* name;
    bool vertexBuffer;
    bool indexBuffer;
    int primitiveCount;
    bool position;
    PrimitiveType type;
};

class SmoothPartCacheRefusal : public SmoothPartCacheTest, public ::testing::WithParamInterface<RefusedCase> {};

// Such parts are drawn as modelled, without a word, every time.
TEST_P(SmoothPartCacheRefusal, LeavesThePartToTheCallerSilently)
{
    const RefusedCase refused = GetParam();
    std::vector<std::uint16_t> indices;
    for (int t = 0; t < std::max(refused.primitiveCount, 1); ++t) {
        indices.insert(indices.end(), {0, 2, 1});
    }
    VertexBuffer* vertices = nullptr;
    if (refused.vertexBuffer) {
        vertices = refused.position ? Vertices(Squares(1))
                                    : Buffer(4, VertexDeclaration({VertexElement(
                                                    0, VertexElementFormat::Vector2, VertexElementUsage::Position, 0)}));
    }
    ModelMeshPart part(vertices, refused.indexBuffer ? Indices16(indices) : nullptr, 4, refused.primitiveCount, 0, 0);
    part.setPrimitiveTypeEXTProperty(refused.type);

    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string output;
        EXPECT_FALSE(DrawCaptured(part, output));
        EXPECT_EQ(output, "");
    }
    EXPECT_EQ(DrawCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SmoothPartCacheRefusal,
    ::testing::Values(RefusedCase{"noVertexBuffer", false, true, 2, true, PrimitiveType::TriangleList},
                      RefusedCase{"noIndexBuffer", true, false, 2, true, PrimitiveType::TriangleList},
                      RefusedCase{"noTriangles", true, true, 0, true, PrimitiveType::TriangleList},
                      RefusedCase{"tooManyTriangles", true, true, 60001, true, PrimitiveType::TriangleList},
                      RefusedCase{"noVector3Position", true, true, 2, false, PrimitiveType::TriangleList},
                      RefusedCase{"triangleStrip", true, true, 2, true, PrimitiveType::TriangleStrip}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    BufferUsage vertexUsage;
    int startIndex;
    const char* reason; // empty: any
};

class SmoothPartCacheFailure : public SmoothPartCacheTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SmoothPartCacheFailure, ReportsOnceAndLeavesThePartToTheCaller)
{
    const FailureCase failure = GetParam();
    ModelMeshPart part(Vertices(Squares(1), failure.vertexUsage), Indices16(SquareIndices), 4, 2,
                       failure.startIndex, 0);

    std::string first;
    EXPECT_FALSE(DrawCaptured(part, first));
    const std::string prefix = "OmbrixDravlinVRA: Ultra: a model part not made smoother (";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 3), ").\n");
    if (*failure.reason != '\0') {
        EXPECT_EQ(first, prefix + failure.reason + ").\n");
    }
    std::string second;
    EXPECT_FALSE(DrawCaptured(part, second));
    EXPECT_EQ(second, "");
    EXPECT_EQ(DrawCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SmoothPartCacheFailure,
    ::testing::Values(FailureCase{"writeOnlyVertices", BufferUsage::WriteOnly, 0, ""},
                      FailureCase{"indicesPastTheBuffer", BufferUsage::None, 3,
                                  "the part's indices lie outside its index buffer"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A part freed and another made at its address must not find the old entry,
// whether that entry held a smooth copy or a refusal.
TEST_F(SmoothPartCacheTest, APartAtAFreedPartsAddressIsSmoothedFromItsOwnData)
{
    VertexBuffer* vertices = Vertices(Squares(2));
    IndexBuffer* indices = Indices16({0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6});
    std::optional<ModelMeshPart> slot;

    slot.emplace(vertices, indices, 8, 2, 0, 0);
    const ModelMeshPart* address = &*slot;
    ASSERT_TRUE(cache.Draw(*device, *slot));
    ExpectDrawnOnSquare(0);

    slot.reset();
    slot.emplace(vertices, indices, 8, 2, 6, 0);
    ASSERT_EQ(&*slot, address);
    ASSERT_TRUE(cache.Draw(*device, *slot));
    ExpectDrawnOnSquare(1);

    slot.reset();
    slot.emplace(vertices, nullptr, 8, 2, 0, 0);
    EXPECT_FALSE(cache.Draw(*device, *slot));

    slot.reset();
    slot.emplace(vertices, indices, 8, 2, 0, 0);
    const std::size_t drawsBefore = DrawCount();
    ASSERT_TRUE(cache.Draw(*device, *slot));
    EXPECT_EQ(DrawCount(), drawsBefore + 1);
    ExpectDrawnOnSquare(0);
}

} // namespace
