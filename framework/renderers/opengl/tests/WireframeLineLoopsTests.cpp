#include "framework/renderers/opengl/WireframeLineLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexDeclaration;
using Microsoft::Xna::Framework::Graphics::VertexElement;
using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::WireframeColorLoop;
using VRA::Internal::Renderers::VudoZI::WireframeColorVertex;
using VRA::Internal::Renderers::VudoZI::WireframeIndexSource;
using VRA::Internal::Renderers::VudoZI::WireframeLineLoops;
using VRA::Internal::Renderers::VudoZI::WireframeNormalLoop;
using VRA::Internal::Renderers::VudoZI::WireframeNormalVertex;
using VRA::Internal::Renderers::VudoZI::WireframeRouteState;
using VRA::Internal::Renderers::VudoZI::WireframeVertexSource;

const VertexDeclaration& PositionColorLayout()
{
    static const VertexDeclaration layout(16, {{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
                                                  {12, VertexElementFormat::Color, VertexElementUsage::Color, 0}});
    return layout;
}

const VertexDeclaration& PositionNormalLayout()
{
    static const VertexDeclaration layout(24, {{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
                                                  {12, VertexElementFormat::Vector3, VertexElementUsage::Normal, 0}});
    return layout;
}

WireframeRouteState WireframeWithoutPolygonMode()
{
    WireframeRouteState state;
    state.wireframeRequested = true;
    return state;
}

void AppendBytes(std::vector<std::uint8_t>& bytes, const void* data, std::size_t size)
{
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

// Position-colour vertices; with the identity matrices clip space is (x, y, z, 1).
struct ColorTriangles {
    void Add(float x, float y, float z, std::array<std::uint8_t, 4> rgba)
    {
        const float position[3] = {x, y, z};
        AppendBytes(bytes, position, sizeof(position));
        AppendBytes(bytes, rgba.data(), 4);
    }

    WireframeVertexSource Source(const VertexDeclaration& layout = PositionColorLayout()) const
    {
        return WireframeVertexSource{&layout, static_cast<int>(bytes.size() / 16), bytes};
    }

    std::vector<std::uint8_t> bytes;
};

struct NormalMesh {
    void Add(float x, float y, float z, float nx = 0.0f, float ny = 0.0f, float nz = 1.0f)
    {
        const float vertex[6] = {x, y, z, nx, ny, nz};
        AppendBytes(vertices, vertex, sizeof(vertex));
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
    {
        for (const std::uint16_t index : {a, b, c}) {
            AppendBytes(indices, &index, 2);
        }
    }

    WireframeVertexSource Vertices() const
    {
        return WireframeVertexSource{&PositionNormalLayout(), static_cast<int>(vertices.size() / 24), vertices};
    }
    WireframeIndexSource Indices() const
    {
        return WireframeIndexSource{false, static_cast<int>(indices.size() / 2), indices};
    }

    std::vector<std::uint8_t> vertices;
    std::vector<std::uint8_t> indices;
};

constexpr std::array<std::uint8_t, 4> kRed{255, 0, 0, 255};
constexpr std::array<std::uint8_t, 4> kGreen{0, 255, 0, 255};
constexpr std::array<std::uint8_t, 4> kBlue{0, 0, 255, 255};

class WireframeLoopsTest : public ::testing::Test {
protected:
    bool NonIndexed(const WireframeVertexSource& source, int primitiveCount,
        PrimitiveType type = PrimitiveType::TriangleList)
    {
        return WireframeLineLoops::FromTriangleList(
            state, source, Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), type, primitiveCount, params, loops);
    }

    bool Indexed(const NormalMesh& mesh, int primitiveCount)
    {
        return WireframeLineLoops::FromIndexedTriangleList(state, mesh.Vertices(), mesh.Indices(), Matrix::getIdentityProperty(),
            Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), PrimitiveType::TriangleList, primitiveCount, params, direct,
            normalLoops);
    }

    WireframeRouteState state = WireframeWithoutPolygonMode();
    GpuDrawParams params;
    std::vector<WireframeColorLoop> loops;
    std::vector<int> direct;
    std::vector<WireframeNormalLoop> normalLoops;
};

TEST_F(WireframeLoopsTest, TrianglesInsideTheViewOutlineTheirOwnVertices)
{
    ColorTriangles mesh;
    mesh.Add(0.0f, 0.0f, 0.5f, kRed);
    mesh.Add(0.5f, 0.0f, 0.5f, kGreen);
    mesh.Add(0.0f, 0.5f, 0.5f, kBlue);
    loops.resize(3);
    EXPECT_TRUE(NonIndexed(mesh.Source(), 1));
    EXPECT_TRUE(loops.empty()) << "no temporary loops: the bound buffer is outlined as it is";
}

TEST_F(WireframeLoopsTest, CrossingTriangleIsClippedWithInterpolatedColour)
{
    ColorTriangles mesh;
    mesh.Add(0.0f, 0.0f, 0.5f, kRed);
    mesh.Add(2.0f, 0.0f, 0.5f, kBlue);
    mesh.Add(0.0f, 0.5f, 0.5f, kGreen);
    // A second triangle wholly inside still becomes a loop once any vertex is outside.
    mesh.Add(-0.5f, -0.5f, 0.5f, kRed);
    mesh.Add(-0.2f, -0.5f, 0.5f, kRed);
    mesh.Add(-0.5f, -0.2f, 0.5f, kRed);
    // Wholly beyond the right plane: an empty loop, and the route goes on.
    mesh.Add(5.0f, 0.0f, 0.5f, kRed);
    mesh.Add(6.0f, 0.0f, 0.5f, kRed);
    mesh.Add(5.0f, 1.0f, 0.5f, kRed);

    ASSERT_TRUE(NonIndexed(mesh.Source(), 3));
    ASSERT_EQ(loops.size(), 3u);
    const WireframeColorLoop expected{{0.0f, 0.0f, 0.5f, 255, 0, 0, 255}, {1.0f, 0.0f, 0.5f, 128, 0, 128, 255},
        {1.0f, 0.25f, 0.5f, 0, 128, 128, 255}, {0.0f, 0.5f, 0.5f, 0, 255, 0, 255}};
    EXPECT_EQ(loops[0], expected);
    EXPECT_EQ(loops[1].size(), 3u);
    EXPECT_TRUE(loops[2].empty());
}

TEST_F(WireframeLoopsTest, VertexBehindTheCameraNeedsThePositionColourLayout)
{
    // w = z: the third vertex is behind the eye.
    Matrix projection = Matrix::getIdentityProperty();
    projection.M33 = 0.5f;
    projection.M34 = 1.0f;
    projection.M44 = 0.0f;
    ColorTriangles mesh;
    mesh.Add(0.0f, 0.0f, 1.0f, kRed);
    mesh.Add(0.5f, 0.0f, 1.0f, kRed);
    mesh.Add(0.0f, 0.5f, -1.0f, kRed);
    ASSERT_TRUE(WireframeLineLoops::FromTriangleList(state, mesh.Source(), Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
        projection, PrimitiveType::TriangleList, 1, params, loops));
    ASSERT_EQ(loops.size(), 1u);
    ASSERT_GE(loops[0].size(), 3u);
    for (const WireframeColorVertex& v : loops[0]) {
        const float w = v.z;
        EXPECT_GE(w + 1e-5f, std::abs(v.x)) << "every corner lies inside the view volume";
        EXPECT_GE(w + 1e-5f, std::abs(v.y));
    }

    const VertexDeclaration positionNormalSized(16,
        {{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
            {12, VertexElementFormat::Single, VertexElementUsage::Normal, 0}});
    EXPECT_FALSE(WireframeLineLoops::FromTriangleList(state, mesh.Source(positionNormalSized), Matrix::getIdentityProperty(),
        Matrix::getIdentityProperty(), projection, PrimitiveType::TriangleList, 1, params, loops));
}

struct RefusalCase {
    const char* name;
    std::function<void(WireframeRouteState&, GpuDrawParams&)> change;
};

class WireframeLoopRefusal : public WireframeLoopsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WireframeLoopRefusal, NonIndexedRouteAnswersFalse)
{
    ColorTriangles mesh;
    mesh.Add(0.0f, 0.0f, 0.5f, kRed);
    mesh.Add(0.5f, 0.0f, 0.5f, kRed);
    mesh.Add(0.0f, 0.5f, 0.5f, kRed);
    ASSERT_TRUE(NonIndexed(mesh.Source(), 1));
    GetParam().change(state, params);
    EXPECT_FALSE(NonIndexed(mesh.Source(), 1));
}

INSTANTIATE_TEST_SUITE_P(Conditions, WireframeLoopRefusal,
    ::testing::Values(RefusalCase{"NotRequested", [](auto& s, auto&) { s.wireframeRequested = false; }},
        RefusalCase{"NativePolygonMode", [](auto& s, auto&) { s.nativeWireframeApi = 2; }},
        RefusalCase{"Culling", [](auto& s, auto&) { s.cullMode = 1; }},
        RefusalCase{"Scissor", [](auto& s, auto&) { s.scissorEnable = true; }},
        RefusalCase{"DepthTest", [](auto& s, auto&) { s.depthEnable = true; }},
        RefusalCase{"Stencil", [](auto& s, auto&) { s.stencilEnable = true; }},
        RefusalCase{"DepthBias", [](auto& s, auto&) { s.slopeScaleDepthBias = 0.5f; }},
        RefusalCase{"Multisampled", [](auto& s, auto&) { s.backBufferSamples = 2; }},
        RefusalCase{"RenderTarget", [](auto& s, auto&) { s.backBufferBound = false; }},
        RefusalCase{"TwoStreams", [](auto&, auto& p) { p.streamCount = 2; }},
        RefusalCase{"Skinned", [](auto&, auto& p) { p.skinningEnabled = true; }},
        RefusalCase{"Pbr", [](auto&, auto& p) { p.pbrEnabled = true; }},
        RefusalCase{"ShaderEffect", [](auto&, auto& p) { p.isShaderEffect = true; }},
        RefusalCase{"NegativeStart", [](auto&, auto& p) { p.firstVertex = -1; }},
        RefusalCase{"StartPastTheData", [](auto&, auto& p) { p.firstVertex = 1; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(WireframeLoopsTest, NonIndexedRouteRefusesWhatItCannotReadOrDraw)
{
    ColorTriangles mesh;
    mesh.Add(0.0f, 0.0f, 0.5f, kRed);
    mesh.Add(0.5f, 0.0f, 0.5f, kRed);
    mesh.Add(0.0f, 0.5f, 0.5f, kRed);
    EXPECT_FALSE(NonIndexed(mesh.Source(), 1, PrimitiveType::TriangleStrip));
    EXPECT_FALSE(NonIndexed(mesh.Source(), 0));
    EXPECT_FALSE(NonIndexed(mesh.Source(), 2)) << "more triangles than vertices";

    WireframeVertexSource shortCopy = mesh.Source();
    shortCopy.data = shortCopy.data.first(40);
    EXPECT_FALSE(NonIndexed(shortCopy, 1)) << "the CPU copy is shorter than the vertex count says";

    const VertexDeclaration colourOnly(16, {{12, VertexElementFormat::Color, VertexElementUsage::Color, 0}});
    EXPECT_FALSE(NonIndexed(mesh.Source(colourOnly), 1));

    ColorTriangles broken;
    broken.Add(0.0f, 0.0f, 0.5f, kRed);
    broken.Add(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.5f, kRed);
    broken.Add(0.0f, 0.5f, 0.5f, kRed);
    EXPECT_FALSE(NonIndexed(broken.Source(), 1));
}

TEST_F(WireframeLoopsTest, IndexedRouteListsInsideTrianglesAndCullsInSoftware)
{
    NormalMesh mesh;
    mesh.Add(0.0f, 0.0f, 0.5f);
    mesh.Add(0.5f, 0.0f, 0.5f);
    mesh.Add(0.0f, 0.5f, 0.5f);
    mesh.Triangle(0, 1, 2);  // counter-clockwise on screen: positive area
    mesh.Triangle(0, 2, 1);
    state.depthEnable = true;

    state.cullMode = 0;
    ASSERT_TRUE(Indexed(mesh, 2));
    EXPECT_EQ(direct, (std::vector<int>{0, 1}));
    EXPECT_TRUE(normalLoops.empty());

    state.cullMode = 1;
    ASSERT_TRUE(Indexed(mesh, 2));
    EXPECT_EQ(direct, std::vector<int>{0});
    state.cullMode = 2;
    ASSERT_TRUE(Indexed(mesh, 2));
    EXPECT_EQ(direct, std::vector<int>{1});
}

TEST_F(WireframeLoopsTest, IndexedRouteClipsAtXnaNearPlaneWithNormals)
{
    NormalMesh mesh;
    mesh.Add(0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f);
    mesh.Add(0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f);
    mesh.Add(0.0f, 0.5f, -0.5f, 0.0f, 1.0f, 0.0f);
    mesh.Triangle(0, 1, 2);
    // Wholly in front of the near plane: dropped, the route goes on.
    mesh.Add(0.0f, 0.0f, -0.5f);
    mesh.Triangle(3, 3, 3);
    ASSERT_TRUE(Indexed(mesh, 2));
    EXPECT_TRUE(direct.empty());
    ASSERT_EQ(normalLoops.size(), 1u);
    // The walk starts at the edge from the last corner to the first.
    const WireframeNormalLoop expected{{0.0f, 0.25f, 0.0f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f},
        {0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f}, {0.25f, 0.25f, 0.0f, 0.0f, 0.5f, 0.5f}};
    EXPECT_EQ(normalLoops[0], expected);
}

TEST_F(WireframeLoopsTest, IndexedRouteRefusesIndicesItCannotTrust)
{
    NormalMesh mesh;
    mesh.Add(0.0f, 0.0f, 0.5f);
    mesh.Add(0.5f, 0.0f, 0.5f);
    mesh.Add(0.0f, 0.5f, 0.5f);
    mesh.Triangle(0, 1, 3);
    EXPECT_FALSE(Indexed(mesh, 1)) << "index 3 equals the vertex count";

    NormalMesh fine;
    fine.Add(0.0f, 0.0f, 0.5f);
    fine.Add(0.5f, 0.0f, 0.5f);
    fine.Add(0.0f, 0.5f, 0.5f);
    fine.Triangle(0, 1, 2);
    EXPECT_FALSE(Indexed(fine, 2)) << "more triangles than indices";
    params.baseVertex = 1;
    EXPECT_FALSE(Indexed(fine, 1));
    params.baseVertex = 0;
    state.scissorEnable = true;
    EXPECT_FALSE(Indexed(fine, 1));
    state.scissorEnable = false;

    const std::vector<std::uint8_t> wide{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    const WireframeIndexSource thirtyTwo{true, 3, wide};
    ASSERT_TRUE(WireframeLineLoops::FromIndexedTriangleList(state, fine.Vertices(), thirtyTwo, Matrix::getIdentityProperty(),
        Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), PrimitiveType::TriangleList, 1, params, direct, normalLoops));
    EXPECT_EQ(direct, std::vector<int>{0});
}

}  // namespace
