#include "game/render/SubdivideMesh.h"

#include "framework/math/Vector3.h"

#include "game/render/tests/Vector3Near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Vector3;
using OmbrixDravlin::Game::SubdividedMesh;
using OmbrixDravlin::Game::SubdivideMesh;
using OmbrixDravlin::Game::SubdivisionLayout;

struct TestVertex {
    Vector3 position;
    Vector3 normal;
    float uv[2] = {0.0f, 0.0f};
    float weights[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    std::uint8_t bones[4] = {0, 0, 0, 0};
    std::uint32_t colour = 0;
};

SubdivisionLayout FullLayout()
{
    SubdivisionLayout layout;
    layout.stride = sizeof(TestVertex);
    layout.positionOffset = offsetof(TestVertex, position);
    layout.normalOffset = offsetof(TestVertex, normal);
    layout.uvOffset = offsetof(TestVertex, uv);
    layout.blendWeightOffset = offsetof(TestVertex, weights);
    layout.blendIndicesOffset = offsetof(TestVertex, bones);
    return layout;
}

SubdivisionLayout LayoutWithoutNormals()
{
    SubdivisionLayout layout = FullLayout();
    layout.normalOffset = -1;
    return layout;
}

TestVertex At(Vector3 position, Vector3 normal)
{
    TestVertex vertex;
    vertex.position = position;
    vertex.normal = normal;
    return vertex;
}

SubdividedMesh Subdivide(const std::vector<TestVertex>& vertices, const std::vector<std::uint32_t>& indices,
                         int levels, const SubdivisionLayout& layout = FullLayout())
{
    std::vector<std::uint8_t> bytes(vertices.size() * sizeof(TestVertex));
    std::memcpy(bytes.data(), vertices.data(), bytes.size());
    return SubdivideMesh(bytes, static_cast<std::int32_t>(vertices.size()), indices, layout, levels);
}

std::vector<TestVertex> VerticesOf(const SubdividedMesh& mesh)
{
    EXPECT_EQ(mesh.vertices.size(), static_cast<std::size_t>(mesh.vertexCount) * sizeof(TestVertex));
    std::vector<TestVertex> vertices(static_cast<std::size_t>(mesh.vertexCount));
    std::memcpy(vertices.data(), mesh.vertices.data(), vertices.size() * sizeof(TestVertex));
    return vertices;
}

// Index of the sample in row r (towards corner 2), column c (towards corner 1).
std::size_t Sample(int levels, int r, int c)
{
    return static_cast<std::size_t>(r * (levels + 1) - r * (r - 1) / 2 + c);
}

const Vector3 Up(0.0f, 1.0f, 0.0f);

// The unit square at y = 0 as two triangles, every normal up.
std::vector<TestVertex> FlatQuad()
{
    return {At(Vector3(0, 0, 0), Up), At(Vector3(1, 0, 0), Up), At(Vector3(1, 0, 1), Up),
            At(Vector3(0, 0, 1), Up)};
}
const std::vector<std::uint32_t> QuadIndices{0, 2, 1, 0, 3, 2};

// An octahedron of unit radius whose normals point away from its centre, so
// that every patch bends towards the unit sphere.
std::vector<TestVertex> Octahedron()
{
    const std::array<Vector3, 6> tips{Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1),
                                      Vector3(-1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, -1)};
    std::vector<TestVertex> vertices;
    for (const Vector3& tip : tips) {
        vertices.push_back(At(tip, tip));
    }
    return vertices;
}
const std::vector<std::uint32_t> OctahedronIndices{0, 2, 1, 1, 2, 3, 3, 2, 4, 4, 2, 0,
                                                   0, 1, 5, 1, 3, 5, 3, 4, 5, 4, 0, 5};

Vector3 FaceNormal(Vector3 p0, Vector3 p1, Vector3 p2)
{
    return Vector3::Cross(p2 - p0, p1 - p0);
}

struct LevelCase {
    int levels;
    int verticesPerTriangle;
    int trianglesPerTriangle;
};

class SubdivideFlatQuad : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SubdivideFlatQuad, StaysFlatWithTheSourceWindingAndGrowsOnlyInCount)
{
    const LevelCase level = GetParam();
    const SubdividedMesh mesh = Subdivide(FlatQuad(), QuadIndices, level.levels);

    EXPECT_EQ(mesh.vertexCount, 2 * level.verticesPerTriangle);
    ASSERT_EQ(mesh.indices.size(), static_cast<std::size_t>(2 * 3 * level.trianglesPerTriangle));
    const std::vector<TestVertex> vertices = VerticesOf(mesh);
    for (const TestVertex& vertex : vertices) {
        EXPECT_EQ(vertex.position.Y, 0.0f);
        EXPECT_GE(vertex.position.X, -1e-6f);
        EXPECT_LE(vertex.position.X, 1.0f + 1e-6f);
        EXPECT_EQ(vertex.normal, Up);
    }
    const Vector3 sourceFacing =
        FaceNormal(FlatQuad()[0].position, FlatQuad()[2].position, FlatQuad()[1].position);
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        ASSERT_LT(mesh.indices[at + 2], static_cast<std::uint32_t>(mesh.vertexCount));
        const Vector3 facing = FaceNormal(vertices[mesh.indices[at]].position,
                                          vertices[mesh.indices[at + 1]].position,
                                          vertices[mesh.indices[at + 2]].position);
        EXPECT_GT(Vector3::Dot(facing, sourceFacing), 0.0f) << "triangle " << at / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SubdivideFlatQuad,
                         ::testing::Values(LevelCase{1, 3, 1}, LevelCase{2, 6, 4}, LevelCase{3, 10, 9},
                                           LevelCase{5, 21, 25}));

class SubdivideBelowOneLevel : public ::testing::TestWithParam<int> {};

// One segment per edge samples only the corners: the source triangles come
// back unchanged, each with vertices of its own.
TEST_P(SubdivideBelowOneLevel, GivesTheSourceTrianglesWithUnsharedVertices)
{
    std::vector<TestVertex> quad = FlatQuad();
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].uv[0] = 0.25f * static_cast<float>(i);
        quad[i].uv[1] = 1.0f - quad[i].uv[0];
        quad[i].weights[0] = 0.75f;
        quad[i].weights[1] = 0.25f;
        quad[i].bones[0] = static_cast<std::uint8_t>(4 + i);
        quad[i].bones[1] = 9;
        quad[i].colour = 0xA0B0C000u + static_cast<std::uint32_t>(i);
    }
    const SubdividedMesh mesh = Subdivide(quad, QuadIndices, GetParam());

    ASSERT_EQ(mesh.vertexCount, 6);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    for (std::size_t i = 0; i < QuadIndices.size(); ++i) {
        EXPECT_EQ(std::memcmp(mesh.vertices.data() + i * sizeof(TestVertex), &quad[QuadIndices[i]],
                              sizeof(TestVertex)),
                  0)
            << "vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SubdivideBelowOneLevel, ::testing::Values(1, 0, -7));

// A unit cube around the origin, four vertices per face. Split: each has its
// face's normal. Otherwise each has the normal pointing out of its corner.
std::vector<TestVertex> Cube(bool split, std::vector<std::uint32_t>& indices)
{
    const std::array<Vector3, 6> normals{Vector3(0, 0, 1),  Vector3(0, 0, -1), Vector3(1, 0, 0),
                                         Vector3(-1, 0, 0), Vector3(0, 1, 0),  Vector3(0, -1, 0)};
    std::vector<TestVertex> vertices;
    indices.clear();
    for (const Vector3& normal : normals) {
        const Vector3 across = std::abs(normal.Y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 along = Vector3::Cross(normal, across);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const auto& [a, b] : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            const Vector3 corner = 0.5f * normal + 0.5f * a * across + 0.5f * b * along;
            vertices.push_back(At(corner, split ? normal : Vector3::Normalize(corner)));
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return vertices;
}

// The largest distance of a sample from the face plane of its patch.
float LargestBulge(const std::vector<TestVertex>& source, const std::vector<std::uint32_t>& indices,
                   const SubdividedMesh& mesh, int levels)
{
    const std::vector<TestVertex> vertices = VerticesOf(mesh);
    const std::size_t perPatch = static_cast<std::size_t>((levels + 1) * (levels + 2) / 2);
    float largest = 0.0f;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TestVertex& corner = source[indices[3 * (i / perPatch)]];
        const Vector3 faceNormal = Vector3::Normalize(
            FaceNormal(corner.position, source[indices[3 * (i / perPatch) + 1]].position,
                       source[indices[3 * (i / perPatch) + 2]].position));
        largest = std::max(largest, std::abs(Vector3::Dot(vertices[i].position - corner.position, faceNormal)));
    }
    return largest;
}

TEST(SubdivideMesh, CubeWithSplitNormalsKeepsFlatFacesAndItsNormals)
{
    std::vector<std::uint32_t> indices;
    const std::vector<TestVertex> cube = Cube(true, indices);
    const SubdividedMesh mesh = Subdivide(cube, indices, 3);

    ASSERT_EQ(mesh.vertexCount, 12 * 10);
    EXPECT_LT(LargestBulge(cube, indices, mesh, 3), 1e-6f);
    const std::vector<TestVertex> vertices = VerticesOf(mesh);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_EQ(vertices[i].normal, cube[indices[3 * (i / 10)]].normal) << "vertex " << i;
    }
}

TEST(SubdivideMesh, CubeWithSharedNormalsBulges)
{
    std::vector<std::uint32_t> indices;
    const std::vector<TestVertex> cube = Cube(false, indices);
    EXPECT_GT(LargestBulge(cube, indices, Subdivide(cube, indices, 3), 3), 0.05f);
}

// Sampled by hand from the cubic patch of the face (+X, +Y, +Z), whose
// control points are P_a + P_b / 3 on the edges and (0.5, 0.5, 0.5) inside.
TEST(SubdivideMesh, BendsAPatchTowardsItsCornerNormals)
{
    const SubdividedMesh twoSegments = Subdivide(Octahedron(), {0, 1, 2}, 2);
    GameRenderTest::ExpectVector3Near(Vector3(0.625f, 0.625f, 0.0f), VerticesOf(twoSegments)[Sample(2, 0, 1)].position);
    GameRenderTest::ExpectVector3Near(Vector3(0.625f, 0.0f, 0.625f), VerticesOf(twoSegments)[Sample(2, 1, 0)].position);

    const SubdividedMesh threeSegments = Subdivide(Octahedron(), {0, 1, 2}, 3);
    const TestVertex centre = VerticesOf(threeSegments)[Sample(3, 1, 1)];
    GameRenderTest::ExpectVector3Near(Vector3(4.0f / 9.0f, 4.0f / 9.0f, 4.0f / 9.0f), centre.position);
    GameRenderTest::ExpectVector3Near(Vector3::Normalize(Vector3(1, 1, 1)), centre.normal);
}

TEST(SubdivideMesh, WithoutNormalsTessellatesWithoutBending)
{
    const SubdividedMesh mesh = Subdivide(Octahedron(), OctahedronIndices, 2, LayoutWithoutNormals());

    EXPECT_EQ(mesh.vertexCount, 8 * 6);
    EXPECT_EQ(mesh.indices.size(), static_cast<std::size_t>(8 * 4 * 3));
    GameRenderTest::ExpectVector3Near(Vector3(0.5f, 0.0f, 0.5f), VerticesOf(mesh)[Sample(2, 0, 1)].position);
    // Normals are not part of the layout, so the bytes keep the corner's.
    EXPECT_EQ(VerticesOf(mesh)[Sample(2, 0, 1)].normal, Octahedron()[0].normal);
}

// Two triangles hinged on the z axis: A lies flat at y = 0, B is folded up by
// `fold` degrees. Each has vertices of its own; A's hinge vertices sit at
// x = 0.00004, B's at `hingeX`.
struct Hinge {
    std::vector<TestVertex> vertices;
    std::vector<std::uint32_t> indices{0, 1, 2, 3, 5, 4};
};

Hinge FoldedHinge(float foldDegrees, float hingeX)
{
    const float fold = foldDegrees * 3.14159265f / 180.0f;
    const Vector3 normalB(std::sin(fold), std::cos(fold), 0.0f);
    const Vector3 farB(-std::cos(fold), std::sin(fold), 0.5f);
    Hinge hinge;
    hinge.vertices = {At(Vector3(0.00004f, 0, 0), Up), At(Vector3(0.00004f, 0, 1), Up), At(Vector3(1, 0, 0.5f), Up),
                      At(Vector3(hingeX, 0, 0), normalB), At(Vector3(hingeX, 0, 1), normalB), At(farB, normalB)};
    return hinge;
}

// How far triangle A's samples leave its plane.
float BulgeOfA(const Hinge& hinge)
{
    const SubdividedMesh mesh = Subdivide(hinge.vertices, hinge.indices, 3);
    const std::vector<TestVertex> vertices = VerticesOf(mesh);
    float largest = 0.0f;
    for (std::size_t i = 0; i < 10; ++i) {
        largest = std::max(largest, std::abs(vertices[i].position.Y));
    }
    return largest;
}

struct CreaseCase {
    const char* name;
    float foldDegrees;
    float hingeX;
    bool bends;
};

class SubdivideCrease : public ::testing::TestWithParam<CreaseCase> {};

// Normals meeting at one grid point are averaged; a position is a crease when
// one of them is more than 40 degrees from that average (a two-face fold of
// more than 80 degrees). Without a shared grid point nothing is averaged.
TEST_P(SubdivideCrease, BendsOnlyWhereSmoothedNormalsMeet)
{
    const CreaseCase crease = GetParam();
    const float bulge = BulgeOfA(FoldedHinge(crease.foldDegrees, crease.hingeX));
    if (crease.bends) {
        EXPECT_GT(bulge, 1e-3f);
    } else {
        EXPECT_EQ(bulge, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Folds, SubdivideCrease,
                         ::testing::Values(CreaseCase{"fold30", 30.0f, 0.00004f, true},
                                           CreaseCase{"fold70", 70.0f, 0.00004f, true},
                                           CreaseCase{"fold90", 90.0f, 0.00004f, false},
                                           CreaseCase{"fold120", 120.0f, 0.00004f, false},
                                           // 0.4 and −0.4 grid steps both round to 0 ...
                                           CreaseCase{"hingesOnOneGridPoint", 30.0f, -0.00004f, true},
                                           // ... but 0.6 rounds to 1, although it is nearer.
                                           CreaseCase{"hingesOnTwoGridPoints", 30.0f, 0.00006f, false}),
                         [](const ::testing::TestParamInfo<CreaseCase>& info) { return std::string(info.param.name); });

// A broken normal must not turn the patches at its position into NaNs.
TEST(SubdivideMesh, CountsNonFiniteNormalsAsUp)
{
    std::vector<TestVertex> quad = FlatQuad();
    quad[0].normal = Vector3(std::nanf(""), 0.0f, 0.0f);
    quad[2].normal = Vector3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f);
    for (const TestVertex& vertex : VerticesOf(Subdivide(quad, QuadIndices, 3))) {
        EXPECT_EQ(vertex.position.Y, 0.0f);
        EXPECT_TRUE(std::isfinite(vertex.position.X) && std::isfinite(vertex.position.Z));
        EXPECT_EQ(vertex.normal, Up);
    }
}

TEST(SubdivideMesh, MixesTextureCoordinatesAndCopiesOtherAttributesFromTheNearestCorner)
{
    std::vector<TestVertex> triangle{At(Vector3(0, 0, 0), Up), At(Vector3(3, 0, 0), Up), At(Vector3(0, 0, 3), Up)};
    const std::array<std::array<float, 2>, 3> uvs{{{0.0f, 0.0f}, {0.9f, 0.3f}, {0.3f, 0.6f}}};
    for (std::size_t k = 0; k < triangle.size(); ++k) {
        triangle[k].uv[0] = uvs[k][0];
        triangle[k].uv[1] = uvs[k][1];
        triangle[k].colour = 0x100u * static_cast<std::uint32_t>(k + 1);
    }
    const std::vector<TestVertex> vertices = VerticesOf(Subdivide(triangle, {0, 1, 2}, 3));

    EXPECT_NEAR(vertices[Sample(3, 1, 1)].uv[0], 0.4f, 1e-6f);
    EXPECT_NEAR(vertices[Sample(3, 1, 1)].uv[1], 0.3f, 1e-6f);
    EXPECT_NEAR(vertices[Sample(3, 0, 1)].uv[0], 0.3f, 1e-6f);

    struct Nearest {
        int r, c;
        std::uint32_t colour;
    };
    for (const Nearest& nearest : {Nearest{0, 0, 0x100u}, Nearest{0, 1, 0x100u}, Nearest{0, 2, 0x200u},
                                   Nearest{0, 3, 0x200u}, Nearest{2, 0, 0x300u}, Nearest{2, 1, 0x300u},
                                   Nearest{3, 0, 0x300u}}) {
        EXPECT_EQ(vertices[Sample(3, nearest.r, nearest.c)].colour, nearest.colour)
            << "row " << nearest.r << " column " << nearest.c;
    }
}

struct Skin {
    std::array<float, 4> weights;
    std::array<std::uint8_t, 4> bones;
};

TestVertex Skinned(Vector3 position, const Skin& skin)
{
    TestVertex vertex = At(position, Up);
    std::copy(skin.weights.begin(), skin.weights.end(), vertex.weights);
    std::copy(skin.bones.begin(), skin.bones.end(), vertex.bones);
    return vertex;
}

std::vector<TestVertex> SkinnedTriangle(const Skin& a, const Skin& b, const Skin& c)
{
    return {Skinned(Vector3(0, 0, 0), a), Skinned(Vector3(3, 0, 0), b), Skinned(Vector3(0, 0, 3), c)};
}

void ExpectSkin(const TestVertex& vertex, const Skin& expected)
{
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(vertex.weights[j], expected.weights[j], 1e-6f) << "weight " << j;
        EXPECT_EQ(vertex.bones[j], expected.bones[j]) << "bone " << j;
    }
}

TEST(SubdivideMesh, MixesBoneWeightsKeepingTheFourStrongestBones)
{
    const std::vector<TestVertex> vertices = VerticesOf(Subdivide(
        SkinnedTriangle({{0.25f, 0.25f, 0.25f, 0.25f}, {4, 3, 2, 1}}, {{1, 0, 0, 0}, {5, 0, 0, 0}},
                        {{0, 1, 0, 0}, {0, 6, 0, 0}}),
        {0, 1, 2}, 3));

    // At the centre bones 5 and 6 have a third each, 1 to 4 a twelfth: equal
    // totals go by the smaller bone, and the four kept are renormalised.
    ExpectSkin(vertices[Sample(3, 1, 1)], {{0.4f, 0.4f, 0.1f, 0.1f}, {5, 6, 1, 2}});
    // At the corners only their own bones have a share.
    ExpectSkin(vertices[Sample(3, 0, 0)], {{0.25f, 0.25f, 0.25f, 0.25f}, {1, 2, 3, 4}});
    ExpectSkin(vertices[Sample(3, 0, 3)], {{1, 0, 0, 0}, {5, 0, 0, 0}});
    ExpectSkin(vertices[Sample(3, 0, 1)], {{0.4f, 0.2f, 0.2f, 0.2f}, {5, 1, 2, 3}});
}

TEST(SubdivideMesh, KeepsTheCornerSkinWhenNoBoneHasWeight)
{
    const Skin unweighted{{0, 0, 0, 0}, {7, 8, 9, 10}};
    const std::vector<TestVertex> vertices =
        VerticesOf(Subdivide(SkinnedTriangle(unweighted, unweighted, unweighted), {0, 1, 2}, 3));
    ExpectSkin(vertices[Sample(3, 1, 1)], unweighted);
}

struct IndexCase {
    const char* name;
    std::vector<std::uint32_t> indices;
    int patches;
};

class SubdivideIndices : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SubdivideIndices, DropsTriplesPastTheLastVertexAndTrailingIndices)
{
    const SubdividedMesh mesh = Subdivide(FlatQuad(), GetParam().indices, 2);
    EXPECT_EQ(mesh.vertexCount, 6 * GetParam().patches);
    EXPECT_EQ(mesh.indices.size(), static_cast<std::size_t>(12 * GetParam().patches));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SubdivideIndices,
    ::testing::Values(IndexCase{"whole", {0, 2, 1, 0, 3, 2}, 2}, IndexCase{"pastEnd", {0, 2, 1, 0, 4, 2}, 1},
                      IndexCase{"farPastEnd", {0xFFFFFFFFu, 2, 1, 0, 3, 2}, 1},
                      IndexCase{"oneTrailing", {0, 2, 1, 3}, 1}, IndexCase{"twoTrailing", {0, 2, 1, 3, 0}, 1},
                      IndexCase{"none", {}, 0}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

TEST(SubdivideMesh, ReturnsNothingWithoutStridePositionOrVertices)
{
    const std::vector<std::uint8_t> bytes(4 * sizeof(TestVertex));
    SubdivisionLayout noStride = FullLayout();
    noStride.stride = 0;
    SubdivisionLayout noPosition = FullLayout();
    noPosition.positionOffset = -1;

    for (const auto& [layout, count] : {std::pair{noStride, 4}, std::pair{noPosition, 4}, std::pair{FullLayout(), 0}}) {
        const SubdividedMesh mesh = SubdivideMesh(bytes, count, QuadIndices, layout, 3);
        EXPECT_EQ(mesh.vertexCount, 0);
        EXPECT_TRUE(mesh.vertices.empty());
        EXPECT_TRUE(mesh.indices.empty());
    }
}

TEST(SubdivideMesh, RefusesLayoutsThatDoNotFitTheBytes)
{
    const std::vector<std::uint8_t> bytes(4 * sizeof(TestVertex));
    SubdivisionLayout normalPastStride = FullLayout();
    normalPastStride.normalOffset = normalPastStride.stride - 8;
    SubdivisionLayout bonesPastStride = FullLayout();
    bonesPastStride.blendIndicesOffset = bonesPastStride.stride - 2;

    EXPECT_THROW(SubdivideMesh(bytes, 5, QuadIndices, FullLayout(), 3), std::invalid_argument);
    EXPECT_THROW(SubdivideMesh(bytes, 4, QuadIndices, normalPastStride, 3), std::invalid_argument);
    EXPECT_THROW(SubdivideMesh(bytes, 4, QuadIndices, bonesPastStride, 3), std::invalid_argument);
    EXPECT_THROW(SubdivideMesh(bytes, 4, QuadIndices, FullLayout(), 70000), std::length_error);
}

} // namespace
