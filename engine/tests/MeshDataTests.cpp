#include "engine/MeshData.h"

#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::VertexAttribute;
using EngineTests::MessageOf;
using EngineTests::Near;

namespace {

// Eight shared corners (index x + 2y + 4z) of the cube -0.5..0.5, front faces outward.
MeshData SharedCornerCube()
{
    MeshData cube;
    for (int i = 0; i < 8; ++i) {
        cube.positions.emplace_back((i & 1) - 0.5f, ((i >> 1) & 1) - 0.5f, ((i >> 2) & 1) - 0.5f);
    }
    const std::uint32_t quads[6][4] = {
        {6, 7, 5, 4}, {3, 2, 0, 1}, {7, 3, 1, 5}, {2, 6, 4, 0}, {2, 3, 7, 6}, {4, 5, 1, 0}};
    for (const auto& q : quads) {
        cube.indices.insert(cube.indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    return cube;
}

MeshData TriangleWithNormals()
{
    MeshData mesh;
    mesh.positions = {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0)};
    mesh.normals = {Vector3::UnitZ, Vector3::UnitZ, Vector3::UnitZ};
    mesh.indices = {0, 1, 2};
    return mesh;
}

}  // namespace

TEST(MeshData, AttributeStreamsAddRemoveAndRecolour)
{
    MeshData mesh;
    mesh.positions.assign(3, Vector3::Zero);
    mesh.indices = {0, 1, 2};
    mesh.AddAttribute(VertexAttribute::Tangent);
    mesh.AddAttribute(VertexAttribute::BlendWeights);
    mesh.AddAttribute(static_cast<VertexAttribute>(9));
    EXPECT_EQ(mesh.Attributes(), 0x85);
    EXPECT_TRUE(Near(mesh.tangents[2], Vector4(1, 0, 0, 1)));
    EXPECT_TRUE(Near(mesh.blendWeights[0], Vector4(1, 0, 0, 0)));

    mesh.tangents[0] = Vector4(0, 1, 0, -1);
    mesh.AddAttribute(VertexAttribute::Tangent);
    EXPECT_TRUE(Near(mesh.tangents[0], Vector4(0, 1, 0, -1)));

    mesh.colors.assign(5, Color(1, 2, 3, 4));
    mesh.SetUniformColor(Color(10, 20, 30, 40));
    ASSERT_EQ(mesh.colors.size(), 3u);
    EXPECT_EQ(mesh.colors[2], Color(10, 20, 30, 40));

    mesh.RemoveAttribute(VertexAttribute::BlendWeights);
    EXPECT_EQ(mesh.Attributes(), 0x0D);
    mesh.RemoveAttribute(VertexAttribute::Position);
    EXPECT_EQ(mesh.Attributes(), 0);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(MeshData, AppendRebasesIndicesAndRefusesMismatchedStreams)
{
    MeshData target;
    target.positions.assign(4, Vector3::Zero);
    target.indices = {0, 1, 2};

    MeshData emptyWithIndices;
    emptyWithIndices.indices = {7, 8, 9};
    target.Append(emptyWithIndices);
    EXPECT_EQ(target.indices.size(), 3u);

    MeshData triangle;
    triangle.positions.assign(3, Vector3::One);
    triangle.indices = {0, 1, 2};
    target.Append(triangle);
    EXPECT_EQ(target.positions.size(), 7u);
    EXPECT_EQ(target.indices, (std::vector<std::uint32_t>{0, 1, 2, 4, 5, 6}));

    const MeshData before = target;
    const MeshData withNormals = TriangleWithNormals();
    EXPECT_EQ(MessageOf<std::invalid_argument>([&] { target.Append(withNormals); }),
        "MeshData::Append: attribute sets differ; convert explicitly first");
    EXPECT_EQ(target.positions.size(), before.positions.size());
    EXPECT_EQ(target.indices, before.indices);
    EXPECT_TRUE(target.normals.empty());

    MeshData empty;
    empty.Append(withNormals);
    EXPECT_EQ(empty.Attributes(), 0x03);
}

TEST(MeshData, AppendToItselfDoublesTheMesh)
{
    MeshData mesh = TriangleWithNormals();
    mesh.Append(mesh);
    EXPECT_EQ(mesh.positions.size(), 6u);
    EXPECT_EQ(mesh.normals.size(), 6u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mesh.positions[5], Vector3(1, 0, 0));
}

// Growing to the exact size on every call copies the indices held so far
// again each time: quadratic in the number of meshes appended.
TEST(MeshData, AppendingManyMeshesMovesTheIndicesRarely)
{
    const MeshData triangle = TriangleWithNormals();
    MeshData joined;
    int moves = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t* before = joined.indices.data();
        joined.Append(triangle);
        moves += joined.indices.data() != before ? 1 : 0;
    }
    EXPECT_LE(moves, 30);
    ASSERT_EQ(joined.indices.size(), 3000u);
    EXPECT_EQ(joined.indices[2999], 2999u);
}

TEST(MeshData, AppendWithTransformLeavesTheSourceAlone)
{
    const MeshData source = TriangleWithNormals();
    MeshData target;
    target.Append(source, Matrix::CreateTranslation(10, 0, 0));
    EXPECT_TRUE(Near(target.positions[2], Vector3(11, 0, 0)));
    EXPECT_TRUE(Near(source.positions[2], Vector3(1, 0, 0)));
}

TEST(MeshData, TransformKeepsNormalsPerpendicularAndHandlesMirrors)
{
    const float r = 1.0f / std::sqrt(2.0f);
    MeshData mesh;
    mesh.positions = {Vector3::Zero};
    mesh.normals = {Vector3(r, r, 0)};
    mesh.tangents = {Vector4(r, r, 0, 1)};
    mesh.Transform(Matrix::CreateScale(1, 2, 1));
    EXPECT_TRUE(Near(mesh.normals[0], Vector3::Normalize(Vector3(2, 1, 0))));
    EXPECT_TRUE(Near(mesh.tangents[0], Vector4(1 / std::sqrt(5.0f), 2 / std::sqrt(5.0f), 0, 1)));

    MeshData scaled = TriangleWithNormals();
    scaled.Transform(Matrix::CreateScale(2));
    EXPECT_TRUE(Near(scaled.normals[0], Vector3::UnitZ));
    EXPECT_TRUE(Near(scaled.positions[1], Vector3(0, 2, 0)));

    MeshData cube = SharedCornerCube();
    cube.tangents.assign(8, Vector4(1, 0, 0, 1));
    const float volume = cube.SignedVolume();
    EXPECT_NEAR(volume, 1.0f, 1e-6f);
    cube.Transform(Matrix::CreateScale(-1, 1, 1));
    EXPECT_EQ(cube.indices[0], 6u);
    EXPECT_EQ(cube.indices[1], 5u);
    EXPECT_EQ(cube.indices[2], 7u);
    EXPECT_EQ(cube.tangents[0].W, -1.0f);
    EXPECT_NEAR(cube.SignedVolume(), volume, 1e-6f);
}

TEST(MeshData, ComputeNormalsWeightsByCornerAngle)
{
    MeshData cube = SharedCornerCube();
    cube.ComputeNormals();
    ASSERT_EQ(cube.normals.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(cube.normals[i], Vector3::Normalize(cube.positions[i]))) << "corner " << i;
    }

    MeshData withDegenerate = TriangleWithNormals();
    withDegenerate.positions.push_back(Vector3(5, 5, 5));
    withDegenerate.indices.insert(withDegenerate.indices.end(), {0, 3, 3});
    withDegenerate.ComputeNormals();
    EXPECT_TRUE(Near(withDegenerate.normals[0], Vector3(0, 0, 1)));
    EXPECT_TRUE(Near(withDegenerate.normals[3], Vector3::UnitY));

    MeshData broken = TriangleWithNormals();
    broken.normals[0] = Vector3(9, 9, 9);
    broken.indices.insert(broken.indices.end(), {0, 1, 3});
    EXPECT_THROW(broken.ComputeNormals(), std::out_of_range);
    EXPECT_EQ(broken.normals[0], Vector3(9, 9, 9));
}

TEST(MeshData, ComputeTangentsFollowTextureDirections)
{
    MeshData quad;
    quad.positions = {Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)};
    quad.normals.assign(4, Vector3::UnitZ);
    quad.indices = {0, 1, 2, 0, 2, 3};
    struct VDirection {
        float vAtTop;
        float w;
    };
    for (const VDirection& direction : {VDirection{0, -1}, VDirection{1, 1}}) {
        const float vAtBottom = 1 - direction.vAtTop;
        quad.texCoords0 = {Vector2(0, direction.vAtTop), Vector2(1, direction.vAtTop), Vector2(1, vAtBottom),
            Vector2(0, vAtBottom)};
        quad.ComputeTangents();
        for (const Vector4& t : quad.tangents) {
            EXPECT_TRUE(Near(t, Vector4(1, 0, 0, direction.w)));
        }
    }

    MeshData flatUv = TriangleWithNormals();
    flatUv.normals.assign(3, Vector3::UnitX);
    flatUv.texCoords0.assign(3, Vector2(0.5f, 0.5f));
    flatUv.ComputeTangents();
    // Skipped triangle: the fallback is perpendicular to the normal.
    EXPECT_TRUE(Near(flatUv.tangents[0], Vector4(0, 0, -1, 1)));

    MeshData noUv = TriangleWithNormals();
    EXPECT_EQ(MessageOf<std::logic_error>([&] { noUv.ComputeTangents(); }),
        "MeshData::ComputeTangents requires normals and texCoords0");

    MeshData outOfRange = flatUv;
    outOfRange.indices = {0, 1, 7};
    EXPECT_THROW(outOfRange.ComputeTangents(), std::out_of_range);
    EXPECT_THROW(outOfRange.SignedVolume(), std::out_of_range);
}

TEST(MeshData, BoundsAndSphereUseTheBoxCentre)
{
    MeshData mesh;
    EXPECT_EQ(mesh.Sphere().Radius, 0.0f);
    EXPECT_EQ(mesh.Bounds().Max, Vector3::Zero);
    mesh.positions = {Vector3(0, 0, 0), Vector3(2, 0, 0)};
    EXPECT_EQ(mesh.Sphere().Center, Vector3(1, 0, 0));
    EXPECT_EQ(mesh.Sphere().Radius, 1.0f);
    mesh.positions.push_back(Vector3(0.1f, 0, 0));
    EXPECT_EQ(mesh.Sphere().Center, Vector3(1, 0, 0));
    EXPECT_EQ(mesh.Bounds().Min, Vector3(0, 0, 0));
}

namespace {

// One pass in stream order: Vector3::Min and Max keep the later of two equal
// values (the sign of a zero) and pass a NaN on to the next position.
BoundingBox BoundsInStreamOrder(const std::vector<Vector3>& positions)
{
    Vector3 low = positions.front();
    Vector3 high = positions.front();
    for (const Vector3& p : positions) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    return BoundingBox(low, high);
}

float RadiusInStreamOrder(const std::vector<Vector3>& positions, const Vector3& centre)
{
    float largest = 0.0f;
    for (const Vector3& p : positions) {
        largest = std::max(largest, Vector3::DistanceSquared(centre, p));
    }
    return std::sqrt(largest);
}

std::array<std::uint32_t, 3> Bits(const Vector3& v)
{
    return {std::bit_cast<std::uint32_t>(v.X), std::bit_cast<std::uint32_t>(v.Y), std::bit_cast<std::uint32_t>(v.Z)};
}

}  // namespace

TEST(MeshData, BoundsAndSphereMatchOnePassInStreamOrderToTheBit)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float big = std::numeric_limits<float>::max();
    struct BoundsCase {
        const char* name;
        std::vector<Vector3> positions;
    };
    std::vector<Vector3> spread;
    for (int i = 0; i < 37; ++i) {
        spread.emplace_back(std::sin(i * 1.7f) * 50.0f, 3.0f - i * 0.25f, std::cos(i * 0.3f) * 1e-3f);
    }
    std::vector<Vector3> zeros(13, Vector3(1, 1, 1));
    zeros[2] = Vector3(0.0f, -0.0f, 2.0f);
    zeros[9] = Vector3(-0.0f, 0.0f, 2.0f);
    std::vector<Vector3> lateNan = spread;
    lateNan[30].Y = nan;
    std::vector<Vector3> lastNan = spread;
    lastNan.back().X = nan;
    std::vector<Vector3> infinite = spread;
    infinite[5].Z = -inf;
    std::vector<Vector3> far = spread;
    far[17] = Vector3(big, -big, big);
    std::vector<Vector3> ties(9, Vector3(-2, 5, 7));
    ties[8] = Vector3(-3, 6, 7);
    const std::vector<BoundsCase> cases = {
        {"one position", {Vector3(-1, 2, 3)}},
        {"a partial block only", {Vector3(1, 5, 3), Vector3(-4, 2, 6), Vector3(0.5f, 9, -1)}},
        {"whole blocks and a tail", spread},
        {"signed zeros at the extremes", zeros},
        {"NaN in the middle", lateNan},
        {"NaN at the end", lastNan},
        {"an infinity", infinite},
        {"the largest floats", far},
        {"equal extremes", ties},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh;
        mesh.positions = c.positions;
        const BoundingBox expected = BoundsInStreamOrder(c.positions);
        const BoundingBox bounds = mesh.Bounds();
        EXPECT_EQ(Bits(bounds.Min), Bits(expected.Min));
        EXPECT_EQ(Bits(bounds.Max), Bits(expected.Max));
        const BoundingSphere sphere = mesh.SphereAround(expected);
        const Vector3 centre = (expected.Min + expected.Max) * 0.5f;
        EXPECT_EQ(Bits(sphere.Center), Bits(centre));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sphere.Radius),
            std::bit_cast<std::uint32_t>(RadiusInStreamOrder(c.positions, centre)));
    }
}

TEST(MeshData, FlipsTouchOnlyCompleteTrianglesAndHandedness)
{
    MeshData mesh = TriangleWithNormals();
    mesh.tangents.assign(3, Vector4(1, 0, 0, 1));
    mesh.indices.insert(mesh.indices.end(), {2, 1});
    mesh.FlipWinding();
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 2, 1, 2, 1}));
    mesh.FlipNormals();
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0, -1));
    EXPECT_TRUE(Near(mesh.tangents[0], Vector4(1, 0, 0, -1)));
}
