#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"
#include "runtime/NotSupportedException.h"

#include <gtest/gtest.h>

namespace {

using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;

class WireframeRealGlTest : public ::testing::TestWithParam<GlProfile> {
protected:
    ~WireframeRealGlTest() override { VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile); }

    std::unique_ptr<VudoZIRenderer> MakeWireframeRenderer()
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = 21;
        surface.pixelWidth = 16;
        surface.pixelHeight = 16;
        auto renderer
            = std::make_unique<VudoZIRenderer>(surface, platform, 16, 16, 0, false, 1, 1, GetParam(), 3);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
        return renderer;
    }

    GlProfile savedProfile = ActiveGlProfile();
    VraTest::ScopedMetaglThreadState threadState;
    VraTest::WindowedHeadlessContext platform;
};

TEST_P(WireframeRealGlTest, TriangleDrawsNeedPolygonModeOrLineLoops)
{
    const auto renderer = MakeWireframeRenderer();
    renderer->ApplyRasterizerState(0, 1, false, 0.0f, 0.0f);
    if (renderer->NativeWireframeApi() != 0) {
        EXPECT_NO_THROW(renderer->RequireSupportedFillModeEXT(PrimitiveType::TriangleStrip));
        EXPECT_NO_THROW(renderer->ApplyStencilPrimitiveTopology(PrimitiveType::TriangleList, false));
        if (GetParam() == GlProfile::OpenGL33Core) {
            metagl::GLint modes[2] = {0, 0};
            metagl::glGetIntegerv(metagl::GetParameter::POLYGON_MODE, modes);
            EXPECT_EQ(modes[0], 0x1B01) << "GL_LINE is in force";
        }
        return;
    }
    try {
        renderer->RequireSupportedFillModeEXT(PrimitiveType::TriangleStrip);
        ADD_FAILURE() << "a wireframe strip cannot be drawn here";
    } catch (const System::NotSupportedException& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("FillMode::WireFrame is not supported"), std::string::npos);
    }
    EXPECT_NO_THROW(renderer->RequireSupportedFillModeEXT(PrimitiveType::LineList));
    EXPECT_NO_THROW(renderer->ApplyStencilPrimitiveTopology(PrimitiveType::TriangleList, true))
        << "a draw going as line loops is not refused";
    EXPECT_THROW(renderer->ApplyStencilPrimitiveTopology(PrimitiveType::TriangleList, false),
        System::NotSupportedException);
    renderer->ApplyRasterizerState(0, 0, false, 0.0f, 0.0f);
    EXPECT_NO_THROW(renderer->RequireSupportedFillModeEXT(PrimitiveType::TriangleStrip));
}

INSTANTIATE_TEST_SUITE_P(Profiles, WireframeRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Gl33Core") : std::string("Es30");
    });

}  // namespace
