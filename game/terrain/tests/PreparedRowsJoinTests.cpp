#include "game/terrain/PreparedRowsJoin.h"

#include "engine/VertexLayout.h"
#include "game/terrain/TerrainMeshUpload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using VraEngine::Graphics::GpuMesh;
using VraEngine::Graphics::GpuMeshOptions;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::VertexLayout;

// Quads of a run of rows, placed at `y` and spread along x from `x`, each
// vertex coloured after its index; the first run reaches farthest in x and the
// last in z, so that the joined bounds and sphere take from several runs.
MeshData RowQuads(std::uint32_t quads, float x, float y, float z)
{
    MeshData mesh;
    for (std::uint32_t q = 0; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        const float left = x + 0.25f * static_cast<float>(q);
        for (const Vector3& corner : {Vector3(left, y, z), Vector3(left + 0.5f, y, z),
                                      Vector3(left + 0.5f, y + 0.5f, z), Vector3(left, y + 0.5f, z)}) {
            mesh.positions.push_back(corner);
            mesh.normals.emplace_back(0.0f, 0.0f, 1.0f);
            mesh.colors.push_back(Color(static_cast<std::uint32_t>(0x9E3779B9u * (base + 1))));
            mesh.texCoords0.emplace_back(corner.X, corner.Y);
        }
        for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) {
            mesh.indices.push_back(base + k);
        }
    }
    return mesh;
}

GpuMesh::PreparedUpload PrepareOne(const MeshData& mesh, GraphicsProfile profile)
{
    return GpuMesh::Prepare(mesh, VertexLayout::PositionNormalColorTexture(), GpuMeshOptions{}, profile);
}

struct JoinCase {
    const char* label;
    std::vector<MeshData> runs;
    GraphicsProfile profile = GraphicsProfile::HiDef;
    bool joined = true;
};

std::vector<JoinCase> JoinCases()
{
    return {
        {"three runs, 16-bit indices", {RowQuads(40, 3.5f, 1.5f, -7.5f), RowQuads(3, -20.5f, 2.5f, -6.5f),
                                        RowQuads(25, 1.5f, 3.5f, 9.5f)}},
        {"an empty run between", {RowQuads(5, 1.5f, 1.5f, 1.5f), MeshData{}, RowQuads(7, 2.5f, 2.5f, -3.5f)}},
        {"indices past 16 bits together", {RowQuads(9000, 1.5f, 1.5f, 1.5f), RowQuads(9000, 2.5f, 2.5f, 2.5f)}},
        {"32-bit indices on Reach", {RowQuads(9000, 1.5f, 1.5f, 1.5f), RowQuads(9000, 2.5f, 2.5f, 2.5f)},
         GraphicsProfile::Reach, false},
        {"a bound on zero", {RowQuads(1, -0.5f, 1.5f, 1.5f), RowQuads(4, 2.5f, 1.5f, 1.5f)},
         GraphicsProfile::HiDef, false},
    };
}

// Joined, the runs give exactly what readying the joined mesh gives; where
// that is not certain the join declines, for the caller to join the meshes.
TEST(PreparedRowsJoin, GivesTheUploadOfTheJoinedMeshOrDeclines)
{
    for (const JoinCase& c : JoinCases()) {
        std::vector<std::optional<GpuMesh::PreparedUpload>> uploads;
        std::vector<PreparedRow> rows;
        MeshData whole;
        for (const MeshData& run : c.runs) {
            uploads.push_back(run.indices.empty() ? std::nullopt
                                                  : std::optional(PrepareOne(run, GraphicsProfile::HiDef)));
            whole.Append(run);
        }
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            rows.push_back({&c.runs[i], uploads[i] ? &*uploads[i] : nullptr});
        }
        const std::optional<GpuMesh::PreparedUpload> joined = JoinPreparedRows(rows, c.profile);
        ASSERT_EQ(joined.has_value(), c.joined) << c.label;
        if (!joined) {
            continue;
        }
        const GpuMesh::PreparedUpload expected = PrepareOne(whole, c.profile);
        EXPECT_TRUE(joined->vertices.bytes == expected.vertices.bytes) << c.label;
        EXPECT_EQ(joined->vertices.vertexCount, expected.vertices.vertexCount) << c.label;
        EXPECT_EQ(joined->vertices.stride, expected.vertices.stride) << c.label;
        EXPECT_EQ(joined->sixteenBits, expected.sixteenBits) << c.label;
        EXPECT_EQ(joined->indicesFitSixteenBits, expected.indicesFitSixteenBits) << c.label;
        EXPECT_EQ(joined->sixteenBitIndices, expected.sixteenBitIndices) << c.label;
        EXPECT_EQ(joined->thirtyTwoBitIndices, expected.thirtyTwoBitIndices) << c.label;
        EXPECT_EQ(joined->primitiveCount, expected.primitiveCount) << c.label;
        EXPECT_EQ(joined->bounds, expected.bounds) << c.label;
        EXPECT_EQ(joined->sphere.Center, expected.sphere.Center) << c.label;
        EXPECT_EQ(joined->sphere.Radius, expected.sphere.Radius) << c.label;
        EXPECT_EQ(joined->declaration, expected.declaration) << c.label;
        EXPECT_EQ(joined->attributes, expected.attributes) << c.label;
    }
}

TEST(PreparedRowsJoin, DeclinesARunThatWasNotReadied)
{
    const MeshData a = RowQuads(4, 1.5f, 1.5f, 1.5f);
    const MeshData b = RowQuads(4, 2.5f, 2.5f, 2.5f);
    const GpuMesh::PreparedUpload readied = PrepareOne(a, GraphicsProfile::HiDef);
    const std::vector<PreparedRow> rows{{&a, &readied}, {&b, nullptr}};
    EXPECT_FALSE(JoinPreparedRows(rows, GraphicsProfile::HiDef).has_value());
}

} // namespace
