#include "game/terrain/TerrainLightBake.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using namespace OmbrixDravlin;
using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;

constexpr std::uint16_t kBakeStone = 1;

// A 10-block world; blocks are given in block coordinates, vertices in world
// coordinates (block x, z shifted by -50).
class BakeWorld {
public:
    BakeWorld() : world(1) {}

    void Set(int x, int y, int z)
    {
        world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                       Worlds::Block::ofType(kBakeStone));
    }

    Worlds::World world;
    TileCoverageTable coverage = TileCoverageTable(441, kCoverageOpaque);
};

// One vertex at a world position with a normal, in a one-triangle mesh.
MeshData OneCorner(const Vector3& position, const Vector3& normal)
{
    MeshData mesh;
    mesh.positions = {position, position, position};
    mesh.normals = {normal, normal, normal};
    mesh.indices = {0, 1, 2};
    return mesh;
}

std::uint8_t Grey(float level)
{
    return Color(level, level, level, 1.0f).getRProperty();
}

struct OcclusionCase {
    std::vector<std::array<int, 3>> blocks;
    float level;
};

TEST(TerrainLightBake, TopCornerDarkensWithOccludersInTheLayerAbove)
{
    // Top corner of block (5, 5, 5) at +x, +z: the four cells in front are
    // (5..6, 6, 5..6).
    const std::vector<OcclusionCase> cases{
        {{}, 1.0f},
        {{{6, 6, 6}}, 0.8f},
        {{{6, 6, 6}, {5, 6, 6}}, 0.66f},
        {{{6, 6, 6}, {5, 6, 6}, {6, 6, 5}}, 0.56f},
        {{{6, 6, 6}, {5, 6, 6}, {6, 6, 5}, {5, 6, 5}}, 0.5f},
        // The layer of the face itself does not count.
        {{{6, 5, 6}, {6, 5, 5}, {5, 5, 6}}, 1.0f},
    };
    for (const OcclusionCase& c : cases) {
        BakeWorld fixture;
        fixture.Set(5, 5, 5);
        for (const auto& b : c.blocks) {
            fixture.Set(b[0], b[1], b[2]);
        }
        MeshData mesh = OneCorner(Vector3(-44.5f, 5.5f, -44.5f), Vector3(0, 1, 0));
        BakeAmbientOcclusion(mesh, fixture.world, fixture.coverage);
        ASSERT_EQ(mesh.colors.size(), 3u);
        EXPECT_EQ(mesh.colors[0].getRProperty(), Grey(c.level)) << c.blocks.size() << " blocks";
        EXPECT_EQ(mesh.colors[0].getAProperty(), 255);
    }
}

TEST(TerrainLightBake, OnlyAxisFacesOnCellCornersAreShaded)
{
    BakeWorld fixture;
    for (int x = 4; x <= 6; ++x) {
        for (int z = 4; z <= 6; ++z) {
            fixture.Set(x, 6, z);
        }
    }
    MeshData mesh;
    mesh.positions = {{-44.5f, 5.5f, -44.5f}, {-44.8f, 5.5f, -44.5f}, {-44.5f, 5.5f, -44.5f}, {-45.0f, 5.5f, -45.0f}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0.7071f, 0.7071f, 0}, {0, 1, 0}};
    mesh.colors = {Color(1, 2, 3, 4), Color(1, 2, 3, 4)};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    BakeAmbientOcclusion(mesh, fixture.world, fixture.coverage);
    ASSERT_EQ(mesh.colors.size(), 4u);
    EXPECT_EQ(mesh.colors[0].getRProperty(), Grey(0.5f));
    EXPECT_EQ(mesh.colors[1], Color::White) << "inside a cell edge";
    EXPECT_EQ(mesh.colors[2], Color::White) << "slanted normal";
    EXPECT_EQ(mesh.colors[3], Color::White) << "cell centre";
}

// Corners count within 0.02 of a cell corner, on either side of it, and take
// the cells of the exact corner; past the tolerance, and far out, they stay white.
TEST(TerrainLightBake, CornerToleranceDecidesWhichCellsAreSampled)
{
    BakeWorld fixture;
    fixture.Set(5, 5, 5);
    for (const auto& [x, z] : {std::array<int, 2>{5, 5}, {5, 6}, {6, 5}, {6, 6}}) {
        fixture.Set(x, 6, z);
    }
    fixture.Set(6, 4, 6);
    struct Case {
        const char* label;
        Vector3 position;
        Vector3 normal;
        float level; // below 0: white
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {"top corner +x +z", {-44.5f, 5.5f, -44.5f}, {0, 1, 0}, 0.5f},
        {"within tolerance", {-44.481f, 5.481f, -44.519f}, {0, 1, 0}, 0.5f},
        {"top corner -x -z", {-45.5f, 5.5f, -45.5f}, {0, 1, 0}, 0.8f},
        {"within tolerance below the corner", {-45.519f, 5.519f, -45.481f}, {0, 1, 0}, 0.8f},
        {"bottom corner", {-44.5f, 4.5f, -44.5f}, {0, -1, 0}, 0.8f},
        {"side corner", {-44.5f, 5.5f, -44.5f}, {1, 0, 0}, 0.66f},
        {"past the tolerance in x", {-44.479f, 5.5f, -44.5f}, {0, 1, 0}, -1.0f},
        {"past the tolerance in y", {-44.5f, 5.521f, -44.5f}, {0, 1, 0}, -1.0f},
        {"far outside the world", {2000000.5f, 5.5f, -44.5f}, {0, 1, 0}, -1.0f},
        {"not a number", {nan, 5.5f, -44.5f}, {0, 1, 0}, -1.0f},
    };
    for (const Case& c : cases) {
        MeshData mesh = OneCorner(c.position, c.normal);
        BakeAmbientOcclusion(mesh, fixture.world, fixture.coverage);
        ASSERT_EQ(mesh.colors.size(), 3u) << c.label;
        if (c.level < 0.0f) {
            EXPECT_EQ(mesh.colors[0], Color::White) << c.label;
        } else {
            EXPECT_EQ(mesh.colors[0].getRProperty(), Grey(c.level)) << c.label;
            EXPECT_EQ(mesh.colors[0].getAProperty(), 255) << c.label;
        }
    }
}

TEST(TerrainLightBake, CellsOutsideTheWorldNeverOcclude)
{
    BakeWorld fixture;
    fixture.Set(0, 0, 0);
    // Bottom corner of block (0, 0, 0) at -x, -z: every sample cell lies outside.
    MeshData mesh = OneCorner(Vector3(-50.5f, -0.5f, -50.5f), Vector3(0, -1, 0));
    BakeAmbientOcclusion(mesh, fixture.world, fixture.coverage);
    EXPECT_EQ(mesh.colors[0], Color::White);
}

Vector3 CellLight(int x, int y, int z)
{
    return Vector3(static_cast<float>(x) * 0.1f, static_cast<float>(y) * 0.1f, static_cast<float>(z) * 0.1f);
}

// The mean light of the given (x, z) cells of layer y, summed in the given order.
Vector3 MeanLight(int y, const std::vector<std::array<int, 2>>& cells)
{
    Vector3 sum;
    for (const auto& c : cells) {
        sum += CellLight(c[0], y, c[1]);
    }
    return sum / static_cast<float>(cells.size());
}

// Light that names its cell and face, and counts how often it was asked.
struct RecordingFaceLight {
    std::map<std::tuple<int, int, int, float, float, float>, int> asked;

    FaceIndirectLightFunction Function()
    {
        return [this](const Worlds::World&, const TileCoverageTable&, int x, int y, int z, const Vector3& n,
                      const TerrainGiSettings&) {
            ++asked[{x, y, z, n.X, n.Y, n.Z}];
            return CellLight(x, y, z);
        };
    }
};

// The top face of block (5, 5, 5) as two triangles.
MeshData TopFace()
{
    MeshData mesh;
    mesh.positions = {{-45.5f, 5.5f, -45.5f}, {-44.5f, 5.5f, -45.5f}, {-44.5f, 5.5f, -44.5f}, {-45.5f, 5.5f, -44.5f}};
    mesh.normals.assign(4, Vector3(0, 1, 0));
    mesh.texCoords0.assign(4, {});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(TerrainLightBake, GlobalIlluminationAveragesOpenCellsAtCorners)
{
    BakeWorld fixture;
    fixture.Set(5, 5, 5);
    fixture.Set(6, 6, 6); // hides one of the four cells at the +x +z corner
    RecordingFaceLight light;
    TerrainGiSettings settings;
    settings.faceLight = light.Function();
    MeshData mesh = TopFace();
    BakeGlobalIllumination(mesh, fixture.world, fixture.coverage, settings);

    // Corner (-44.5, -44.5) samples cells x 5..6, z 5..6 at y 6, z slowest,
    // without the occluder (6, 6, 6).
    const Vector3 average = MeanLight(6, {{5, 5}, {6, 5}, {5, 6}});
    const Color expected(0.5f * average.X, 0.5f * average.Y, 0.5f * average.Z, static_cast<float>(Grey(0.8f)) / 255.0f);
    EXPECT_EQ(mesh.colors[2], expected);
    // Corner (-45.5, -45.5): cells x 4..5, z 4..5, all open.
    const Vector3 open = MeanLight(6, {{4, 4}, {5, 4}, {4, 5}, {5, 5}});
    EXPECT_EQ(mesh.colors[0], Color(0.5f * open.X, 0.5f * open.Y, 0.5f * open.Z, 1.0f));
    for (const auto& [key, count] : light.asked) {
        EXPECT_EQ(count, 1) << "each cell and face is asked once";
        EXPECT_EQ(std::get<4>(key), 1.0f);
    }
    EXPECT_EQ(light.asked.count({6, 6, 6, 0.0f, 1.0f, 0.0f}), 0u) << "an occluder is never sampled";
}

TEST(TerrainLightBake, GlobalIlluminationCornerWithoutOpenCellsTakesTheFaceLight)
{
    BakeWorld fixture;
    fixture.Set(5, 5, 5);
    fixture.Set(6, 6, 6);
    fixture.Set(5, 6, 6);
    fixture.Set(6, 6, 5);
    RecordingFaceLight light;
    TerrainGiSettings settings;
    settings.faceLight = light.Function();
    fixture.Set(5, 6, 5);
    MeshData mesh = TopFace();
    BakeGlobalIllumination(mesh, fixture.world, fixture.coverage, settings);
    // The +x +z corner's four cells are all occluders: the face cell's light.
    const Vector3 faceLight = CellLight(5, 6, 5);
    EXPECT_EQ(mesh.colors[2], Color(0.5f * faceLight.X, 0.5f * faceLight.Y, 0.5f * faceLight.Z,
                                    static_cast<float>(Grey(0.5f)) / 255.0f));
}

TEST(TerrainLightBake, GlobalIlluminationNeedsALightRoutine)
{
    BakeWorld fixture;
    MeshData mesh = TopFace();
    EXPECT_THROW(BakeGlobalIllumination(mesh, fixture.world, fixture.coverage, TerrainGiSettings{}),
                 std::invalid_argument);
}

TEST(TerrainLightBake, SlantedTrianglesKeepMidGreyWithFullAlpha)
{
    BakeWorld fixture;
    RecordingFaceLight light;
    TerrainGiSettings settings;
    settings.faceLight = light.Function();
    MeshData mesh = TopFace();
    mesh.normals.assign(4, Vector3(0, 0, 0));
    BakeGlobalIllumination(mesh, fixture.world, fixture.coverage, settings);
    EXPECT_EQ(mesh.colors[1], Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(light.asked.empty());
}

} // namespace
