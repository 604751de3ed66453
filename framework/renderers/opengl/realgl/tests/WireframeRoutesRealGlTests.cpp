#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::GlProfile;

constexpr int kWireTarget = 32;
constexpr int kWireFillMode = 1;

struct WireVertex {
    float x, y, z;
    std::array<std::uint8_t, 4> rgba;
};

// Lit pixels of a picture, rows from the top.
using Coverage = std::vector<bool>;

class WireframeRoutesRealGlTest : public ::testing::Test, protected VraTest::RendererOnHeadlessGl {
protected:
    WireframeRoutesRealGlTest() : RendererOnHeadlessGl(kWireTarget) {}

    // A red triangle well inside the view, drawn in wireframe on a black target.
    Coverage DrawWireTriangle(GlProfile profile)
    {
        Stop();
        StartDrawingRenderer(profile);
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        renderer->ApplyRasterizerState(0, kWireFillMode, false, 0.0f, 0.0f);
        const std::array<std::uint8_t, 4> red{255, 0, 0, 255};
        const std::vector<WireVertex> triangle{
            {-0.75f, -0.75f, 0, red}, {0.75f, -0.75f, 0, red}, {-0.75f, 0.75f, 0, red}};
        auto vertices = Vertices(triangle, VertexPositionColor::getVertexDeclarationStatic());
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.vertexColorEnabled = true;
        const Matrix identity = Matrix::getIdentityProperty();
        renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        const std::vector<std::uint8_t> pixels = ReadTarget();
        Coverage lit(static_cast<std::size_t>(kWireTarget * kWireTarget));
        for (std::size_t i = 0; i < lit.size(); ++i) {
            lit[i] = pixels[i * 4] > 128;
        }
        return lit;
    }

    static bool LitNear(const Coverage& lit, int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx;
                const int py = y + dy;
                if (px >= 0 && py >= 0 && px < kWireTarget && py < kWireTarget && lit[py * kWireTarget + px]) {
                    return true;
                }
            }
        }
        return false;
    }

    // Pixel of a point in clip space, rows from the top.
    static std::array<int, 2> PixelOf(float x, float y)
    {
        return {static_cast<int>((x + 1.0f) * 0.5f * kWireTarget), static_cast<int>((1.0f - y) * 0.5f * kWireTarget)};
    }

    static void ExpectEdgesWithClearInterior(const Coverage& lit, const char* route)
    {
        const std::array<std::array<float, 2>, 6> onEdges{
            {{0.0f, -0.75f}, {-0.5f, -0.75f}, {-0.75f, 0.0f}, {-0.75f, 0.5f}, {0.0f, 0.0f}, {0.375f, -0.375f}}};
        for (const auto& point : onEdges) {
            const auto [x, y] = PixelOf(point[0], point[1]);
            EXPECT_TRUE(LitNear(lit, x, y)) << route << ": edge pixel " << x << "," << y << " is clear";
        }
        const std::array<std::array<float, 2>, 3> inside{{{-0.4f, -0.4f}, {-0.2f, -0.5f}, {-0.5f, -0.1f}}};
        for (const auto& point : inside) {
            const auto [x, y] = PixelOf(point[0], point[1]);
            EXPECT_FALSE(lit[y * kWireTarget + x]) << route << ": interior pixel " << x << "," << y << " is drawn";
        }
        const auto [outsideX, outsideY] = PixelOf(0.5f, 0.5f);
        EXPECT_FALSE(LitNear(lit, outsideX, outsideY)) << route << ": drawn beyond the hypotenuse";
    }
};

TEST_F(WireframeRoutesRealGlTest, LineLoopRouteDrawsTheSameEdgesAsPolygonMode)
{
    const Coverage loops = DrawWireTriangle(GlProfile::OpenGLES30);
    ASSERT_EQ(renderer->NativeWireframeApi(), 0) << "this context has a polygon mode; the line-loop route is not used";
    ExpectEdgesWithClearInterior(loops, "line loops");

    const Coverage native = DrawWireTriangle(GlProfile::OpenGL33Core);
    ASSERT_NE(renderer->NativeWireframeApi(), 0);
    ExpectEdgesWithClearInterior(native, "polygon mode");

    int litInLoops = 0;
    for (int y = 0; y < kWireTarget; ++y) {
        for (int x = 0; x < kWireTarget; ++x) {
            if (loops[y * kWireTarget + x]) {
                ++litInLoops;
                EXPECT_TRUE(LitNear(native, x, y)) << "only the line loops light " << x << "," << y;
            }
            if (native[y * kWireTarget + x]) {
                EXPECT_TRUE(LitNear(loops, x, y)) << "only polygon mode lights " << x << "," << y;
            }
        }
    }
    EXPECT_GT(litInLoops, 3 * kWireTarget / 2) << "three edges are drawn, not a few points";
}

}  // namespace
