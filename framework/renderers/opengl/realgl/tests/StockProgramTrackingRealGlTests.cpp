#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/VudoZIEffectRenderer.h"
#include "framework/renderers/opengl/VudoZISpriteBatchRenderer.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Graphics::ImageData;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIEffectRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kTrackTarget = 16;
using TrackRgba = std::array<std::uint8_t, 4>;
constexpr TrackRgba kTrackGreen{0, 255, 0, 255};

struct TrackVertex {
    float x, y, z;
    TrackRgba rgba;
};

const std::string kBlueVertexSource = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "layout(location = 0) in vec3 aPosition;\n"
                                      "void main() { gl_Position = vec4(aPosition, 1.0); }\n";
const std::string kBlueFragmentSource = "#version 300 es\n"
                                        "precision mediump float;\n"
                                        "out vec4 fragColor;\n"
                                        "void main() { fragColor = vec4(0.0, 0.0, 1.0, 1.0); }\n";

unsigned CurrentProgram()
{
    metagl::GLint name = 0;
    metagl::glGetIntegerv(metagl::GetParameter::CURRENT_PROGRAM, &name);
    return static_cast<unsigned>(name);
}

class StockProgramTrackingRealGlTest : public ::testing::TestWithParam<GlProfile>,
                                       protected VraTest::RendererOnHeadlessGl {
protected:
    StockProgramTrackingRealGlTest() : RendererOnHeadlessGl(kTrackTarget) {}

    void SetUp() override
    {
        StartDrawingRenderer(GetParam());
        const std::vector<TrackVertex> triangle{
            {-1, -1, 0, kTrackGreen}, {1, -1, 0, kTrackGreen}, {-1, 1, 0, kTrackGreen}};
        vertices = Vertices(triangle, VertexPositionColor::getVertexDeclarationStatic());
    }

    void StockDraw()
    {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.vertexColorEnabled = true;
        const Matrix identity = Matrix::getIdentityProperty();
        renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
    }

    TrackRgba LowerLeftPixel()
    {
        const std::vector<std::uint8_t> pixels = ReadTarget();
        const std::size_t i = static_cast<std::size_t>(((kTrackTarget - 2) * kTrackTarget + 1) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> vertices;
};

struct Interference {
    const char* name;
    // Whether the step leaves another program current.
    bool changesProgram;
    std::function<void(StockProgramTrackingRealGlTest&, VRA::Internal::Renderers::VudoZI::VudoZIRenderer&)> run;
};

TEST_P(StockProgramTrackingRealGlTest, StockDrawAfterOtherGlWorkUsesItsOwnProgram)
{
    std::unique_ptr<VudoZIEffectRenderer> effect;
    std::unique_ptr<VRA::Internal::Renderers::ISpriteBatchRenderer> sprites;
    std::unique_ptr<VRA::Internal::Renderers::ITextureRenderer> texture;
    const std::vector<Interference> steps{
        {"custom effect applied", true,
            [&](auto&, auto& r) {
                auto made = r.CreateEffectRenderer(kBlueVertexSource, kBlueFragmentSource);
                effect.reset(static_cast<VudoZIEffectRenderer*>(made.release()));
                ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
                effect->Bind();
            }},
        {"sprite batch flushed", true,
            [&](auto&, auto& r) {
                ImageData image;
                image.width = 1;
                image.height = 1;
                image.pixels = {0, 0, 255, 255};
                texture = r.CreateTexture(image);
                sprites = r.CreateSpriteBatch();
                sprites->Begin();
                sprites->Draw(*texture, 12.0f, 0.0f);
                sprites->End();
            }},
        {"presented", false, [](auto&, auto& r) { r.Present(); }},
        {"program changed behind the renderer, then presented", true,
            [](auto&, auto& r) {
                metagl::glUseProgram(metagl::ProgramId{0});
                r.Present();
            }},
    };
    StockDraw();
    const unsigned stock = CurrentProgram();
    ASSERT_NE(stock, 0u);
    for (const Interference& step : steps) {
        step.run(*this, *renderer);
        if (step.changesProgram) {
            EXPECT_NE(CurrentProgram(), stock) << step.name << ": the step did not change the program";
        }
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        StockDraw();
        EXPECT_EQ(CurrentProgram(), stock) << step.name;
        EXPECT_EQ(LowerLeftPixel(), kTrackGreen) << step.name;
    }
    EXPECT_EQ(metagl::glGetError(), 0u);
}

// A program swapped in behind the renderer is seen only if the draw sends glUseProgram.
TEST_P(StockProgramTrackingRealGlTest, RepeatedStockDrawSendsNoUseProgram)
{
    StockDraw();
    const unsigned stock = CurrentProgram();
    ASSERT_NE(stock, 0u);
    metagl::glUseProgram(metagl::ProgramId{0});
    StockDraw();
    EXPECT_EQ(CurrentProgram(), 0u) << "the identical draw made its program current again";
    metagl::glUseProgram(metagl::ProgramId{stock});
    // Drawing with no program is an error the test caused, not the renderer.
    for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
    }
}

TEST_P(StockProgramTrackingRealGlTest, VertexArrayIsUnboundAfterEachStockDraw)
{
    for (int draw = 0; draw < 3; ++draw) {
        StockDraw();
        metagl::GLint array = -1;
        metagl::glGetIntegerv(metagl::GetParameter::VERTEX_ARRAY_BINDING, &array);
        EXPECT_EQ(array, 0) << "draw " << draw;
    }
    EXPECT_EQ(LowerLeftPixel(), kTrackGreen);
}

INSTANTIATE_TEST_SUITE_P(Profiles, StockProgramTrackingRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Gl33Core") : std::string("Es30");
    });

}  // namespace
