#include "game/terrain/BoltCell.h"
#include "game/terrain/ChunkBuild.h"
#include "game/terrain/LavaCell.h"
#include "game/worlds/LavaHeights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::UvRect;

const UvRect kCellUv{0.25f, 0.5f, 0.5f, 0.75f};

MeshData LavaMesh(std::uint8_t neighbours, int frame = 68, const Vector3& centre = Vector3(2.0f, 3.0f, -4.0f))
{
    MeshBuilder builder(kTerrainAttributes);
    AppendLavaCell(builder, centre, frame, kCellUv, neighbours);
    return builder.Take();
}

TEST(LavaCell, GridSkirtsAndBottomFollowTheNeighbours)
{
    struct LavaCase {
        std::uint8_t neighbours;
        std::size_t vertices;
        std::size_t triangles;
    };
    const std::uint8_t allSides = kLavaAtPositiveX | kLavaAtNegativeX | kLavaAtPositiveZ | kLavaAtNegativeZ;
    const LavaCase cases[] = {
        {static_cast<std::uint8_t>(allSides | kLavaOnBlock), 12, 12}, // 3 x 2 grid, nothing else
        {allSides, 12 + 4, 12 + 2},                                    // and a bottom
        {kLavaOnBlock, 66 + 4 * 4, 100 + 8},                           // 10 x 5 grid, four skirts
        {0, 66 + 4 * 4 + 4, 100 + 8 + 2},
        {static_cast<std::uint8_t>(kLavaAtPositiveX | kLavaOnBlock), 66 + 3 * 4, 100 + 6},
    };
    for (const LavaCase& c : cases) {
        const MeshData mesh = LavaMesh(c.neighbours);
        EXPECT_EQ(mesh.positions.size(), c.vertices) << int(c.neighbours);
        EXPECT_EQ(mesh.indices.size(), 3 * c.triangles) << int(c.neighbours);
    }
    const MeshData open = LavaMesh(0);
    EXPECT_LT(open.FaceNormal(open.indices.size() / 3 - 1).Y, 0.0f); // the bottom faces down
}

TEST(LavaCell, SurfaceMeetsTheSkirtsAtTheBorderHeight)
{
    const Vector3 centre(2.0f, 3.0f, -4.0f);
    const MeshData mesh = LavaMesh(kLavaOnBlock, 70, centre);
    const float rim = centre.Y - 0.5f + OmbrixDravlin::Worlds::kLavaBorderHeight;
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(mesh.positions[static_cast<std::size_t>(k)].Y, rim) << k;      // row along -Z
        EXPECT_EQ(mesh.positions[static_cast<std::size_t>(55 + k)].Y, rim) << k; // row along +Z
    }
    // The +Z skirt: bottom corners on the floor, top corners at the rim, facing out.
    EXPECT_EQ(mesh.positions[66], Vector3(1.5f, 2.5f, -3.5f));
    EXPECT_EQ(mesh.positions[68].Y, rim);
    EXPECT_GT(mesh.FaceNormal(100).Z, 0.0f);
    EXPECT_GT(mesh.FaceNormal(0).Y, 0.0f); // the surface faces up
    EXPECT_EQ(mesh.texCoords0[66], Vector2(0.25f + 0.02f * 0.25f, 0.75f));
}

TEST(LavaCell, FramesOutsideTheTableAreClamped)
{
    EXPECT_EQ(LavaMesh(0, 60).positions, LavaMesh(0, 68).positions);
    EXPECT_EQ(LavaMesh(0, 90).positions, LavaMesh(0, 72).positions);
    EXPECT_NE(LavaMesh(0, 69).positions, LavaMesh(0, 68).positions);
}

std::size_t SegmentsOfFrame(int f)
{
    std::size_t segments = 0;
    const BoltPolyline& range = kBoltFrames[static_cast<std::size_t>(f)];
    for (int i = range.first; i < range.first + range.count; ++i) {
        const BoltPolyline& line = kBoltPolylines[static_cast<std::size_t>(i)];
        for (int j = line.first; j + 1 < line.first + line.count; ++j) {
            const BoltPoint& p = kBoltPoints[static_cast<std::size_t>(j)];
            const BoltPoint& q = kBoltPoints[static_cast<std::size_t>(j + 1)];
            segments += std::hypot(q.x - p.x, q.y - p.y) >= 0.00001f ? 1 : 0;
        }
    }
    return segments;
}

MeshData BoltMesh(int frame, float angle = 0.0f)
{
    MeshBuilder builder(kTerrainAttributes);
    AppendBoltCell(builder, Vector3(1.0f, 2.0f, 3.0f), frame, kCellUv, angle);
    return builder.Take();
}

TEST(BoltCell, TablesChainTheirPolylinesAndFrames)
{
    int next = 0;
    for (const BoltPolyline& line : kBoltPolylines) {
        EXPECT_EQ(line.first, next);
        next += line.count;
    }
    EXPECT_EQ(next, static_cast<int>(kBoltPoints.size()));
    EXPECT_EQ(kBoltFrames[2].first + kBoltFrames[2].count, static_cast<int>(kBoltPolylines.size()));
}

TEST(BoltCell, EachSegmentIsAClosedTubeFacingOutward)
{
    for (int f = 0; f < 3; ++f) {
        const MeshData mesh = BoltMesh(305 + f, 0.7f);
        ASSERT_EQ(mesh.positions.size(), 12 * SegmentsOfFrame(f)) << f;
        ASSERT_EQ(mesh.indices.size(), 36 * SegmentsOfFrame(f)) << f;
        for (std::size_t segment = 0; segment < SegmentsOfFrame(f); ++segment) {
            Vector3 middle = Vector3::Zero;
            for (std::size_t v = 0; v < 12; ++v) {
                middle += mesh.positions[12 * segment + v] / 12.0f;
            }
            for (std::size_t t = 12 * segment; t < 12 * segment + 12; ++t) {
                const Vector3 centroid = (mesh.positions[mesh.indices[3 * t]] + mesh.positions[mesh.indices[3 * t + 1]]
                                             + mesh.positions[mesh.indices[3 * t + 2]])
                    / 3.0f;
                EXPECT_GT(Vector3::Dot(mesh.FaceNormal(t), centroid - middle), 0.0f) << f << " triangle " << t;
            }
        }
        // The whole bolt takes one texel of its frame.
        for (const Vector2& t : mesh.texCoords0) {
            EXPECT_EQ(t, mesh.texCoords0[0]);
        }
    }
    EXPECT_EQ(BoltMesh(305).texCoords0[0],
        Vector2(0.25f, 0.5f) + (Vector2(0.5f, 0.75f) - Vector2(0.25f, 0.5f)) * Vector2(0.5547f, 0.1484f));
}

TEST(BoltCell, FramesClampAndTheTurnIsAboutTheCellCentre)
{
    EXPECT_EQ(BoltMesh(300).positions, BoltMesh(305).positions);
    EXPECT_EQ(BoltMesh(400).positions, BoltMesh(307).positions);
    const MeshData still = BoltMesh(305, 0.0f);
    const MeshData turned = BoltMesh(305, 1.3f);
    for (std::size_t i = 0; i < still.positions.size(); ++i) {
        const auto radius = [](const Vector3& p) { return std::hypot(p.X - 1.0f, p.Z - 3.0f); };
        EXPECT_NEAR(radius(still.positions[i]), radius(turned.positions[i]), 1e-5f);
        EXPECT_EQ(still.positions[i].Y, turned.positions[i].Y);
    }
}

TEST(BoltCell, PolylinesOfOnePointOrZeroLengthAddNothing)
{
    const std::vector<BoltPoint> points = {{0.0f, 0.0f, 0.02f}, {0.1f, 0.1f, 0.02f}, {0.1f, 0.1f, 0.03f}};
    const std::vector<BoltPolyline> lines = {{0, 1}, {1, 2}};
    MeshBuilder builder(kTerrainAttributes);
    AppendPolylineTubes(builder, points, lines, BoltPolyline{0, 2}, Vector2(0.5f, 0.5f), Vector3::UnitY,
        [](const Vector3& q) { return q; });
    EXPECT_TRUE(builder.Mesh().positions.empty());
}

TEST(BoltCell, TurnIsSharedWithinABandOfEightLayers)
{
    for (int x : {0, 17, 99}) {
        for (int z : {3, 50}) {
            const float turn = BoltTurnRadians(x, 8, z);
            EXPECT_EQ(BoltTurnRadians(x, 15, z), turn);
            const float degrees = turn / 0.0174533f;
            EXPECT_NEAR(degrees, std::round(degrees), 1e-3f);
            EXPECT_LT(degrees, 359.5f);
        }
    }
    EXPECT_NE(BoltTurnRadians(17, 8, 3), BoltTurnRadians(17, 16, 3));
}

} // namespace
