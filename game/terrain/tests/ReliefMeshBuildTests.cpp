#include "game/terrain/ReliefChunkGi.h"
#include "game/terrain/ReliefMeshBuild.h"
#include "game/terrain/ReliefSignature.h"
#include "game/worlds/ContentHash.h"
#include "game/worlds/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;

constexpr std::uint16_t kBuildRelief = 5;

ReliefCell SignatureCell()
{
    ReliefCell cell;
    cell.position = Vector3(1.5f, 2.0f, -3.5f);
    cell.icon = 0x0102;
    cell.reliefFaces = 0x11;
    cell.airSides = {1, 2, 3, 4, 5, 6};
    cell.boxFaces = 0x20;
    cell.boxUv[5] = {0.1f, 0.2f, 0.3f, 0.4f};
    return cell;
}

TEST(ReliefSignature, ChangesExactlyWhenAFieldChanges)
{
    const std::vector<ReliefCell> base{SignatureCell(), SignatureCell()};
    EXPECT_EQ(ReliefSignature({}), OmbrixDravlin::Worlds::kContentHashStart);
    EXPECT_EQ(ReliefSignature(base), ReliefSignature(std::vector<ReliefCell>{SignatureCell(), SignatureCell()}));

    const std::function<void(ReliefCell&)> changes[] = {
        [](ReliefCell& c) { c.position.X = 1.25f; },
        [](ReliefCell& c) { c.position.Z = 3.5f; },
        [](ReliefCell& c) { c.icon = 0x0201; }, // both bytes count, in order
        [](ReliefCell& c) { c.reliefFaces = 0x12; },
        [](ReliefCell& c) { c.airSides[5] = 7; },
        [](ReliefCell& c) { c.flatBottom = true; },
        [](ReliefCell& c) { c.midPlane = true; },
        [](ReliefCell& c) { c.baked = true; },
        [](ReliefCell& c) { c.boxFaces = 0x21; },
        [](ReliefCell& c) { c.boxUv[0].left = 0.5f; },
        [](ReliefCell& c) { c.boxUv[5].bottom = 0.45f; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        std::vector<ReliefCell> changed = base;
        changes[i](changed[1]);
        EXPECT_NE(ReliefSignature(changed), ReliefSignature(base)) << i;
    }
}

TEST(ReliefSignature, IsFnv1aOverTheFieldBytes)
{
    ReliefCell cell;
    cell.icon = 0x0A0B;
    cell.flatBottom = true;
    cell.baked = true;
    OmbrixDravlin::Worlds::ContentHash expected;
    for (int i = 0; i < 3; ++i) {
        expected.AddRaw(0.0f);
    }
    for (std::uint8_t byte : {0x0B, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0x05, 0}) {
        expected.AddByte(byte);
    }
    for (int i = 0; i < 24; ++i) {
        expected.AddRaw(0.0f);
    }
    EXPECT_EQ(ReliefSignature({cell}), expected.Value());
    // -0 and +0 are different bytes.
    cell.position.Y = -0.0f;
    EXPECT_NE(ReliefSignature({cell}), expected.Value());
}

// A relief folder with one single-triangle relief, flat on the face plane.
class ReliefBuildTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream out(scratch.path("r.otr"), std::ios::binary);
        const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        out.write("OTR1", 4);
        u32(3);
        u32(1);
        const float vertices[3][8] = {{-0.25f, -0.25f, -0.1f, 0, 0, 1, 0, 0},
                                      {0.25f, -0.25f, 0, 0, 0, 1, 1, 0},
                                      {0, 0.25f, 0, 0, 0, 1, 0, 1}};
        for (const auto& vertex : vertices) {
            for (float f : vertex) {
                u32(std::bit_cast<std::uint32_t>(f));
            }
        }
        u32(0);
        u32(1);
        u32(2);
        out.put(0);
        out.close();
        std::ofstream(scratch.path("index.txt")) << "icon " << kBuildRelief << " r.otr\n";
        ASSERT_EQ(table.Load(scratch.path("").string()), 1);
    }

    ReliefMeshData Build(const ReliefCell& cell, bool overhang = false) const
    {
        return BuildReliefMesh(table, atlas, overhang, {cell});
    }

    WorldsTest::ScratchFolder scratch;
    TerrainReliefTable table;
    TileAtlas atlas;
};

std::size_t Triangles(const MeshData& mesh)
{
    return mesh.indices.size() / 3;
}

TEST_F(ReliefBuildTable, CellsGoToTheirMeshOrAreSkipped)
{
    ReliefCell cell;
    cell.icon = kBuildRelief;
    cell.reliefFaces = 0x01;
    cell.airSides[0] = 0xFF; // the triangle stays inside the face
    ReliefMeshData lit = Build(cell);
    EXPECT_EQ(Triangles(lit.opaque), 1u + 2u); // the relief and the underlay of the face itself
    EXPECT_TRUE(lit.cutout.indices.empty());

    cell.baked = true;
    ReliefMeshData baked = Build(cell);
    EXPECT_EQ(Triangles(baked.cutout), 1u); // no underlay
    EXPECT_TRUE(baked.opaque.indices.empty());

    cell.icon = kBuildRelief + 1;
    const ReliefMeshData none = Build(cell);
    EXPECT_TRUE(none.opaque.indices.empty());
    EXPECT_TRUE(none.cutout.indices.empty());
}

TEST_F(ReliefBuildTable, FlatBottomGivesReliefOnFiveFacesAndOneFlatBottom)
{
    ReliefCell cell;
    cell.icon = kBuildRelief;
    cell.reliefFaces = 0x3F;
    cell.flatBottom = true;
    const MeshData mesh = Build(cell).opaque;
    ASSERT_EQ(Triangles(mesh), 5u + 2u);
    // The bottom is one colour: all four corners sample the same point.
    const auto uv = atlas.GetTileUv(kBuildRelief);
    for (std::size_t i = mesh.positions.size() - 4; i < mesh.positions.size(); ++i) {
        EXPECT_EQ(mesh.normals[i], Vector3(0, -1, 0));
        EXPECT_FLOAT_EQ(mesh.texCoords0[i].X, uv.left + 0.5f * (uv.right - uv.left));
        EXPECT_FLOAT_EQ(mesh.texCoords0[i].Y, uv.top + 0.92f * (uv.bottom - uv.top));
    }
}

TEST_F(ReliefBuildTable, OverhangIgnoresTheAirMaskAndMidPlaneSitsAtTheCentre)
{
    ReliefCell cell;
    cell.icon = kBuildRelief;
    cell.reliefFaces = 0x10;
    cell.airSides[4] = 0xFF;
    EXPECT_EQ(Triangles(Build(cell, false).opaque), 1u + 2u);
    EXPECT_EQ(Triangles(Build(cell, true).opaque), 1u + 18u); // the underlay covers nine cells

    cell.midPlane = true;
    const MeshData plate = Build(cell).opaque;
    ASSERT_EQ(Triangles(plate), 1u);
    for (const Vector3& p : plate.positions) {
        EXPECT_LE(std::abs(p.Y), 0.1f);
    }
}

TEST_F(ReliefBuildTable, BoxFacesAreAddedWithTheirRectangles)
{
    ReliefCell cell;
    cell.icon = kBuildRelief;
    cell.boxFaces = 0x04; // +X only
    cell.boxUv[2] = {0.25f, 0.5f, 0.75f, 1.0f};
    const MeshData mesh = Build(cell).opaque;
    ASSERT_EQ(Triangles(mesh), 2u);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        EXPECT_EQ(mesh.positions[i].X, 0.5f);
        EXPECT_TRUE(mesh.texCoords0[i].X == 0.25f || mesh.texCoords0[i].X == 0.75f);
    }
}

MeshData ColouredVertices(const std::vector<std::pair<Vector3, Vector3>>& positionsAndNormals, Color colour)
{
    MeshData mesh;
    for (const auto& [position, normal] : positionsAndNormals) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(colour);
    }
    return mesh;
}

TEST(ReliefChunkGi, NoVerticesInRangeGiveMidGrey)
{
    // The vertex lies outside the chunk once pulled back along its normal.
    const MeshData outside = ColouredVertices({{{8.5f, 1, 1}, {1, 0, 0}}}, Color(200, 0, 0, 255));
    for (const MeshData& mesh : {MeshData{}, outside}) {
        const auto table = ReliefChunkGi(mesh, Vector3(0, 0, 0));
        EXPECT_EQ(table[0], Color(128, 128, 128, 255));
        EXPECT_EQ(table[kReliefGiEntries - 1], Color(128, 128, 128, 255));
    }
}

TEST(ReliefChunkGi, AFaceColourFillsItsEntryAndTheFallbacks)
{
    const Vector3 boxMin(-50.5f, -0.5f, -50.5f);
    // The top face of block (2, 3, 4) of the chunk.
    const MeshData mesh =
        ColouredVertices({{boxMin + Vector3(2.5f, 4.0f, 4.5f), {0, 1, 0}}}, Color(10, 20, 30, 255));
    const auto table = ReliefChunkGi(mesh, boxMin);
    const int cell = 3 * 64 + 4 * 8 + 2;
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(table[static_cast<std::size_t>(d * 512 + cell)], Color(10, 20, 30, 255)) << d;
    }
    EXPECT_EQ(table[0], Color(10, 20, 30, 255)); // every other block takes the chunk's average
}

TEST(ReliefChunkGi, MeansAndFallbacksAverageTheDirections)
{
    // Block (0, 0, 0): +Y gets 10 and 20 (mean 15), -X gets 100; a zero normal is skipped.
    MeshData mesh = ColouredVertices({{{0.5f, 1.0f, 0.5f}, {0, 1, 0}}}, Color(10, 10, 10, 255));
    const MeshData more = ColouredVertices(
        {{{0.5f, 1.0f, 0.5f}, {0, 1, 0}}, {{0.0f, 0.5f, 0.5f}, {-1, 0, 0}}, {{0.5f, 0.5f, 0.5f}, {0, 0, 0}}},
        Color(20, 20, 20, 255));
    mesh.positions.insert(mesh.positions.end(), more.positions.begin(), more.positions.end());
    mesh.normals.insert(mesh.normals.end(), more.normals.begin(), more.normals.end());
    mesh.colors = {Color(10, 10, 10, 255), Color(20, 20, 20, 255), Color(100, 100, 100, 255), Color(255, 0, 0)};
    const auto table = ReliefChunkGi(mesh, Vector3(0, 0, 0));
    EXPECT_EQ(table[3 * 512], Color(15, 15, 15, 255));
    EXPECT_EQ(table[0 * 512], Color(100, 100, 100, 255));
    EXPECT_EQ(table[5 * 512], Color(58, 58, 58, 255)); // (15 + 100) / 2 = 57.5 rounds up
    EXPECT_EQ(table[1], Color(58, 58, 58, 255));       // other blocks: the same average over means
}

} // namespace
