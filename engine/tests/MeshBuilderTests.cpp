#include "engine/BoxFace.h"
#include "engine/MeshBuilder.h"

#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Microsoft::Xna::Framework;
using namespace VraEngine::Graphics;
using EngineTests::MessageOf;
using EngineTests::Near;

namespace {

constexpr AttributeMask kBuilderFullMask = 0xFF;
const UvRect kPlateUv{0.25f, 0.5f, 0.75f, 1.0f};

struct PrimitiveCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    std::size_t vertices;
    std::size_t indices;
};

std::vector<PrimitiveCase> PrimitiveCases()
{
    const Vector3 c(1, 2, 3);
    return {
        {"box", [](MeshBuilder& b) { b.AddBox(Vector3(-1, 0, 2), Vector3(1, 3, 5)); }, 24, 36},
        {"invisible box", [](MeshBuilder& b) { b.AddBox(Vector3::Zero, Vector3::One, BoxFaceStyles{}); }, 0, 0},
        {"plate Z", [c](MeshBuilder& b) { b.AddPlate(c, 2, 1, PlateAxis::Z, kPlateUv); }, 8, 12},
        {"plate X", [c](MeshBuilder& b) { b.AddPlate(c, 2, 1, PlateAxis::X, kPlateUv); }, 8, 12},
        {"plate Y", [c](MeshBuilder& b) { b.AddPlate(c, 2, 1, PlateAxis::Y, kPlateUv); }, 8, 12},
        {"crossed plates", [c](MeshBuilder& b) { b.AddCrossedPlates(c, 1, 1, 3, kPlateUv); }, 24, 36},
        {"billboard",
            [c](MeshBuilder& b) {
                b.AddBillboard(c, Vector2(2, 1), Vector3::UnitX, Vector3::UnitY, kPlateUv, Vector2(0.5f, 0.5f), 0.3f);
            },
            4, 6},
        {"grid 1x1", [c](MeshBuilder& b) { b.AddGrid(c, 1, 1, 1, 1, 1); }, 4, 6},
        {"grid 3x2", [c](MeshBuilder& b) { b.AddGrid(c, 4, 2, 3, 2, 2); }, 12, 36},
        {"sphere 3x2", [c](MeshBuilder& b) { b.AddSphere(c, 2, 3, 2); }, 12, 18},
        {"sphere 8x5", [c](MeshBuilder& b) { b.AddSphere(c, 2, 8, 5); }, 54, 3 * (8 + 8 + 2 * 8 * 3)},
        {"cylinder", [c](MeshBuilder& b) { b.AddCylinder(c, 1, 2, 5, false); }, 12, 30},
        {"capped cylinder", [c](MeshBuilder& b) { b.AddCylinder(c, 1, 2, 5, true); }, 26, 60},
    };
}

}  // namespace

TEST(MeshBuilder, PrimitivesAddTheirCountsWithFrontFacesTowardTheirNormals)
{
    for (const PrimitiveCase& primitive : PrimitiveCases()) {
        SCOPED_TRACE(primitive.name);
        MeshBuilder builder(kBuilderFullMask);
        builder.color = Color(10, 20, 30, 40);
        primitive.build(builder);
        const MeshData mesh = builder.Take();
        EXPECT_EQ(mesh.positions.size(), primitive.vertices);
        EXPECT_EQ(mesh.indices.size(), primitive.indices);
        EXPECT_TRUE(mesh.Validate().empty());
        EXPECT_EQ(mesh.colors.size(), primitive.vertices);
        for (const Color& stamped : mesh.colors) {
            EXPECT_EQ(stamped, Color(10, 20, 30, 40));
        }
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            const Vector3 face = mesh.FaceNormal(t);
            if (face.LengthSquared() < 1e-10f) {
                continue;  // the sphere's pole rows are coincident vertices
            }
            for (int k = 0; k < 3; ++k) {
                EXPECT_GT(Vector3::Dot(face, mesh.normals[mesh.indices[3 * t + k]]), 0.0f) << "triangle " << t;
            }
        }
    }
}

TEST(MeshBuilder, PrimitivesAfterEarlierGeometryStoreTheSameStreamsUnderAnyMask)
{
    const BuilderVertex unset;
    const AttributeMask narrow = AttributeBit(VertexAttribute::Normal) | AttributeBit(VertexAttribute::TexCoord0);
    for (const PrimitiveCase& primitive : PrimitiveCases()) {
        SCOPED_TRACE(primitive.name);
        MeshBuilder full(kBuilderFullMask);
        MeshBuilder plain(narrow);
        MeshBuilder alone(narrow);
        for (MeshBuilder* builder : {&full, &plain}) {
            builder->AddGrid(Vector3(0, -4, 0), 2, 2, 2, 1, 1);
            primitive.build(*builder);
        }
        primitive.build(alone);
        const MeshData& a = full.Mesh();
        const MeshData& b = plain.Mesh();
        EXPECT_EQ(a.positions, b.positions);
        EXPECT_EQ(a.normals, b.normals);
        EXPECT_EQ(a.texCoords0, b.texCoords0);
        EXPECT_EQ(a.indices, b.indices);
        EXPECT_TRUE(b.tangents.empty() && b.colors.empty() && b.texCoords1.empty() && b.blendIndices.empty()
            && b.blendWeights.empty());
        EXPECT_EQ(a.tangents, std::vector<Vector4>(a.positions.size(), unset.Tangent));
        EXPECT_EQ(a.texCoords1, std::vector<Vector2>(a.positions.size(), unset.TexCoord1));
        EXPECT_EQ(a.blendIndices, std::vector<BlendIndexQuad>(a.positions.size(), unset.BlendIndices));
        EXPECT_EQ(a.blendWeights, std::vector<Vector4>(a.positions.size(), unset.BlendWeights));

        // After the grid's six vertices, the same primitive with its indices moved on by six.
        const MeshData& own = alone.Mesh();
        const std::size_t before = 6;
        ASSERT_EQ(b.positions.size(), before + own.positions.size());
        EXPECT_TRUE(std::equal(own.positions.begin(), own.positions.end(), b.positions.begin() + before));
        const std::size_t gridIndices = 12;
        ASSERT_EQ(b.indices.size(), gridIndices + own.indices.size());
        for (std::size_t i = 0; i < own.indices.size(); ++i) {
            EXPECT_EQ(b.indices[gridIndices + i], own.indices[i] + before) << "index " << i;
        }
    }
}

TEST(MeshBuilder, BoxFacesComeInOrderWithUprightTextures)
{
    const Vector3 lo(-1, 0, 2);
    const Vector3 hi(1, 3, 5);
    MeshBuilder builder(kBuilderFullMask);
    builder.AddBox(lo, hi);
    const MeshData mesh = builder.Take();
    EXPECT_EQ(mesh.positions[0], Vector3(lo.X, hi.Y, hi.Z));
    EXPECT_EQ(mesh.positions[1], Vector3(hi.X, hi.Y, hi.Z));
    EXPECT_EQ(mesh.positions[2], Vector3(hi.X, lo.Y, hi.Z));
    EXPECT_EQ(mesh.positions[3], Vector3(lo.X, lo.Y, hi.Z));
    EXPECT_EQ(mesh.indices[0], 0u);
    EXPECT_EQ(mesh.indices[1], 1u);
    EXPECT_EQ(mesh.indices[2], 2u);
    EXPECT_EQ(mesh.indices[5], 3u);

    // Directions of u (corner 0 to 1) and v (corner 0 to 3) on each face, in emission order.
    struct FaceLayout {
        Vector3 normal;
        Vector3 u;
        Vector3 v;
    };
    const FaceLayout layouts[6] = {
        {Vector3::UnitZ, Vector3::UnitX, -Vector3::UnitY},
        {-Vector3::UnitZ, -Vector3::UnitX, -Vector3::UnitY},
        {Vector3::UnitX, -Vector3::UnitZ, -Vector3::UnitY},
        {-Vector3::UnitX, Vector3::UnitZ, -Vector3::UnitY},
        {Vector3::UnitY, Vector3::UnitX, Vector3::UnitZ},
        {-Vector3::UnitY, Vector3::UnitX, -Vector3::UnitZ},
    };
    for (int face = 0; face < 6; ++face) {
        SCOPED_TRACE(face);
        const std::size_t first = 4 * static_cast<std::size_t>(face);
        const Vector3 u = Vector3::Normalize(mesh.positions[first + 1] - mesh.positions[first]);
        const Vector3 v = Vector3::Normalize(mesh.positions[first + 3] - mesh.positions[first]);
        EXPECT_TRUE(Near(u, layouts[face].u));
        EXPECT_TRUE(Near(v, layouts[face].v));
        EXPECT_EQ(mesh.normals[first], layouts[face].normal);
        EXPECT_EQ(mesh.texCoords0[first], Vector2(0, 0));
        EXPECT_EQ(mesh.texCoords0[first + 1], Vector2(1, 0));
        EXPECT_EQ(mesh.texCoords0[first + 2], Vector2(1, 1));
        EXPECT_EQ(mesh.texCoords0[first + 3], Vector2(0, 1));
        EXPECT_EQ(mesh.indices[6 * face + 4], first + 2);
    }
}

TEST(MeshBuilder, BoxStylesChooseFacesAndTextureRectangles)
{
    BoxFaceStyles styles{};
    styles[static_cast<int>(BoxFace::PositiveY)] = {true, UvRect{0.5f, 0.25f, 0.75f, 0.5f}};
    MeshBuilder builder(AttributeBit(VertexAttribute::TexCoord0) | AttributeBit(VertexAttribute::Normal));
    builder.AddBox(Vector3::Zero, Vector3::One, styles);
    const MeshData mesh = builder.Take();
    ASSERT_EQ(mesh.positions.size(), 4u);
    EXPECT_EQ(mesh.normals[0], Vector3::UnitY);
    EXPECT_EQ(mesh.texCoords0[0], Vector2(0.5f, 0.25f));
    EXPECT_EQ(mesh.texCoords0[2], Vector2(0.75f, 0.5f));
}

TEST(MeshBuilder, PlatesShowTheirPictureUprightOnBothSides)
{
    struct PlateFacing {
        PlateAxis axis;
        Vector3 frontNormal;
    };
    for (const PlateFacing& plate : {PlateFacing{PlateAxis::Z, -Vector3::UnitZ},
             PlateFacing{PlateAxis::X, Vector3::UnitX}, PlateFacing{PlateAxis::Y, -Vector3::UnitY}}) {
        MeshBuilder builder(kBuilderFullMask);
        builder.AddPlate(Vector3(1, 2, 3), 2, 1, plate.axis, kPlateUv);
        const MeshData mesh = builder.Take();
        EXPECT_TRUE(Near(mesh.normals[0], plate.frontNormal));
        EXPECT_TRUE(Near(mesh.normals[4], -plate.frontNormal));
        // The front side swaps each pair: corner 0 shows (right, bottom), the back (left, bottom).
        EXPECT_EQ(mesh.texCoords0[0], Vector2(kPlateUv.right, kPlateUv.bottom));
        EXPECT_EQ(mesh.texCoords0[3], Vector2(kPlateUv.right, kPlateUv.top));
        EXPECT_EQ(mesh.texCoords0[4], Vector2(kPlateUv.left, kPlateUv.bottom));
        EXPECT_EQ(mesh.positions[0], mesh.positions[4]);
        EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices.begin() + 6, mesh.indices.end()),
            (std::vector<std::uint32_t>{4, 6, 5, 4, 7, 6}));
    }
    MeshBuilder builder(kBuilderFullMask);
    builder.AddPlate(Vector3(1, 2, 3), 2, 1, PlateAxis::Z, kPlateUv);
    const MeshData zPlate = builder.Take();
    EXPECT_EQ(zPlate.positions[0], Vector3(0, 1.5f, 3));
    EXPECT_EQ(zPlate.positions[2], Vector3(2, 2.5f, 3));
}

TEST(MeshBuilder, CrossedPlatesTurnAboutTheVerticalAxis)
{
    MeshBuilder builder(kBuilderFullMask);
    builder.AddCrossedPlates(Vector3(1, 2, 3), 2, 1, 2, kPlateUv);
    const MeshData mesh = builder.Take();
    ASSERT_EQ(mesh.positions.size(), 16u);
    MeshBuilder zPlate(kBuilderFullMask);
    zPlate.AddPlate(Vector3(1, 2, 3), 2, 1, PlateAxis::Z, kPlateUv);
    EXPECT_EQ(std::vector<Vector3>(mesh.positions.begin(), mesh.positions.begin() + 8), zPlate.Take().positions);
    EXPECT_TRUE(Near(mesh.positions[8], Vector3(1, 1.5f, 2)));
    EXPECT_TRUE(Near(mesh.positions[10], Vector3(1, 2.5f, 4)));
}

TEST(MeshBuilder, SphereGridCylinderAndBillboardCornersFollowTheirLayout)
{
    MeshBuilder builder(kBuilderFullMask);
    builder.AddSphere(Vector3(1, 2, 3), 2, 4, 2);
    const MeshData sphere = builder.Take();
    EXPECT_TRUE(Near(sphere.positions[0], Vector3(1, 4, 3)));
    EXPECT_TRUE(Near(sphere.positions[5], Vector3(1, 2, 5)));  // row 1, column 0: toward +Z
    EXPECT_TRUE(Near(sphere.positions[6], Vector3(3, 2, 3)));  // column 1 turned toward +X
    EXPECT_EQ(sphere.texCoords0[9], Vector2(1, 0.5f));
    EXPECT_EQ(std::vector<std::uint32_t>(sphere.indices.begin(), sphere.indices.begin() + 3),
        (std::vector<std::uint32_t>{0, 6, 5}));

    builder.AddGrid(Vector3(1, 2, 3), 4, 2, 2, 1, 3);
    const MeshData grid = builder.Take();
    EXPECT_EQ(grid.positions[0], Vector3(-1, 2, 2));
    EXPECT_EQ(grid.positions[5], Vector3(3, 2, 4));
    EXPECT_EQ(grid.texCoords0[5], Vector2(3, 3));
    EXPECT_EQ(std::vector<std::uint32_t>(grid.indices.begin(), grid.indices.begin() + 6),
        (std::vector<std::uint32_t>{0, 1, 4, 0, 4, 3}));

    builder.AddCylinder(Vector3(1, 2, 3), 1, 2, 4, true);
    const MeshData cylinder = builder.Take();
    EXPECT_TRUE(Near(cylinder.positions[0], Vector3(1, 4, 4)));
    EXPECT_TRUE(Near(cylinder.positions[1], Vector3(1, 2, 4)));
    EXPECT_EQ(cylinder.texCoords0[1], Vector2(0, 1));
    EXPECT_EQ(cylinder.positions[10], Vector3(1, 4, 3));  // top centre after the 2 x 5 side vertices
    EXPECT_TRUE(Near(Vector3(cylinder.texCoords0[11].X, cylinder.texCoords0[11].Y, 0), Vector3(0.5f, 0, 0)));
    EXPECT_EQ(cylinder.normals[16], -Vector3::UnitY);

    builder.AddBillboard(Vector3(1, 2, 3), Vector2(2, 1), Vector3::UnitX, Vector3::UnitY, kPlateUv, Vector2::Zero, 0);
    const MeshData billboard = builder.Take();
    EXPECT_EQ(billboard.positions[0], Vector3(1, 2, 3));
    EXPECT_EQ(billboard.positions[2], Vector3(3, 3, 3));
    EXPECT_EQ(billboard.texCoords0[0], Vector2(kPlateUv.left, kPlateUv.bottom));
    EXPECT_EQ(billboard.normals[0], Vector3::UnitZ);
}

TEST(MeshBuilder, MaskDecidesWhichStreamsAreStored)
{
    MeshBuilder builder(AttributeBit(VertexAttribute::TexCoord0));
    EXPECT_EQ(builder.Attributes(), 0x11);
    builder.AddBox(Vector3::Zero, Vector3::One);
    const MeshData mesh = builder.Take();
    EXPECT_EQ(mesh.Attributes(), 0x11);
    EXPECT_EQ(mesh.positions.size(), 24u);

    MeshBuilder full(kBuilderFullMask);
    BuilderVertex vertex;
    vertex.BlendIndices = {1, 2, 3, 4};
    EXPECT_EQ(full.AddVertex(vertex), 0u);
    EXPECT_EQ(full.AddVertex(full.Vertex(Vector3::One, Vector3::UnitX, Vector2(1, 1))), 1u);
    const MeshData stored = full.Take();
    EXPECT_TRUE(Near(stored.tangents[1], Vector4(1, 0, 0, 1)));
    EXPECT_TRUE(Near(stored.blendWeights[1], Vector4(1, 0, 0, 0)));
    EXPECT_EQ(stored.blendIndices[0], (BlendIndexQuad{1, 2, 3, 4}));
    EXPECT_EQ(stored.normals[1], Vector3::UnitX);
}

TEST(MeshBuilder, RejectedCallsAddNothing)
{
    struct RejectedBuild {
        const char* name;
        std::function<void(MeshBuilder&)> call;
        const char* message;
    };
    const std::vector<RejectedBuild> cases = {
        {"crossed plates", [](MeshBuilder& b) { b.AddCrossedPlates(Vector3::Zero, 1, 1, 0, kPlateUv); },
            "MeshBuilder::AddCrossedPlates: planes must be at least 1"},
        {"grid", [](MeshBuilder& b) { b.AddGrid(Vector3::Zero, 1, 1, 1, 0, 1); },
            "MeshBuilder::AddGrid: at least one segment per axis"},
        {"sphere stacks", [](MeshBuilder& b) { b.AddSphere(Vector3::Zero, 1, 3, 1); },
            "MeshBuilder::AddSphere: needs >= 3 slices and >= 2 stacks"},
        {"sphere slices", [](MeshBuilder& b) { b.AddSphere(Vector3::Zero, 1, 2, 4); },
            "MeshBuilder::AddSphere: needs >= 3 slices and >= 2 stacks"},
        {"cylinder", [](MeshBuilder& b) { b.AddCylinder(Vector3::Zero, 1, 1, 2, true); },
            "MeshBuilder::AddCylinder: needs >= 3 slices"},
    };
    for (const RejectedBuild& rejected : cases) {
        SCOPED_TRACE(rejected.name);
        MeshBuilder builder(kBuilderFullMask);
        EXPECT_EQ(MessageOf<std::invalid_argument>([&] { rejected.call(builder); }), rejected.message);
        EXPECT_TRUE(builder.Mesh().positions.empty());
    }

    MeshBuilder builder(kBuilderFullMask);
    builder.AddVertex(BuilderVertex{});
    builder.AddVertex(BuilderVertex{});
    EXPECT_EQ(MessageOf<std::out_of_range>([&] { builder.AddTriangle(0, 1, 2); }),
        "MeshBuilder::AddTriangle: index out of range");
    EXPECT_TRUE(builder.Mesh().indices.empty());
    builder.AddVertex(BuilderVertex{});
    EXPECT_THROW(builder.AddQuad(0, 1, 2, 3), std::out_of_range);
    EXPECT_EQ(builder.Mesh().indices, (std::vector<std::uint32_t>{0, 1, 2}));
}

TEST(MeshBuilder, TakeHandsOverOnlyTheGeometryBuiltSinceTheLastTake)
{
    MeshBuilder builder(kBuilderFullMask);
    EXPECT_TRUE(builder.Take().positions.empty());
    builder.color = Color(1, 2, 3, 4);
    builder.AddBox(Vector3::Zero, Vector3::One);
    EXPECT_EQ(builder.Take().positions.size(), 24u);
    EXPECT_TRUE(builder.Mesh().positions.empty());
    builder.AddGrid(Vector3::Zero, 1, 1, 1, 1, 1);
    const MeshData second = builder.Take();
    EXPECT_EQ(second.positions.size(), 4u);
    EXPECT_EQ(second.indices.front(), 0u);
    EXPECT_EQ(second.colors.front(), Color(1, 2, 3, 4));
}

TEST(MeshBuilder, ClearStartsAgainAsAFreshBuilderWould)
{
    MeshBuilder reused(kBuilderFullMask);
    reused.color = Color(1, 2, 3, 4);
    reused.AddSphere(Vector3::Zero, 2, 6, 4);
    reused.Clear();
    reused.AddGrid(Vector3::Zero, 1, 1, 1, 1, 1);

    MeshBuilder fresh(kBuilderFullMask);
    fresh.color = Color(1, 2, 3, 4);
    fresh.AddGrid(Vector3::Zero, 1, 1, 1, 1, 1);
    const MeshData& a = reused.Mesh();
    const MeshData& b = fresh.Mesh();
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.tangents, b.tangents);
    EXPECT_EQ(a.colors, b.colors);
    EXPECT_EQ(a.texCoords0, b.texCoords0);
    EXPECT_EQ(a.texCoords1, b.texCoords1);
    EXPECT_EQ(a.blendWeights, b.blendWeights);
    EXPECT_EQ(a.indices, b.indices);
}

// Storage of another builder's mesh, with streams this builder does not
// store, must leave nothing of that mesh behind.
TEST(MeshBuilder, ReuseStartsInTheStorageAsAFreshBuilderWould)
{
    MeshBuilder other(kBuilderFullMask);
    other.color = Color(9, 8, 7, 6);
    other.AddSphere(Vector3::Zero, 2, 6, 4);
    const AttributeMask narrow = AttributeBit(VertexAttribute::Normal) | AttributeBit(VertexAttribute::TexCoord0);
    MeshBuilder reused(narrow);
    reused.AddBox(Vector3::Zero, Vector3::One);
    reused.Reuse(other.Take());
    reused.AddGrid(Vector3::Zero, 1, 1, 1, 1, 1);

    MeshBuilder fresh(narrow);
    fresh.AddGrid(Vector3::Zero, 1, 1, 1, 1, 1);
    const MeshData& a = reused.Mesh();
    const MeshData& b = fresh.Mesh();
    EXPECT_EQ(a.Attributes(), b.Attributes());
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.normals, b.normals);
    EXPECT_EQ(a.texCoords0, b.texCoords0);
    EXPECT_EQ(a.indices, b.indices);
}
