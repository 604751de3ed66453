#include "framework/graphics/IOcclusionQueryRenderer.h"
#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using PairRgba = std::array<std::uint8_t, 4>;

constexpr int kPairSize = 8;

// Two windows of one program, each with its renderer and context, on one thread.
class TwoRenderersRealGlTest : public ::testing::Test {
protected:
    ~TwoRenderersRealGlTest() override
    {
        first.reset();
        second.reset();
        VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile);
    }

    std::unique_ptr<VudoZIRenderer> Make(std::uint32_t windowId, GlProfile profile)
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = windowId;
        surface.pixelWidth = kPairSize;
        surface.pixelHeight = kPairSize;
        auto made
            = std::make_unique<VudoZIRenderer>(surface, platform, kPairSize, kPairSize, 0, false, 1, 0, profile, 3);
        while (metagl::glGetError() != 0) {
        }
        return made;
    }

    static PairRgba Corner(VudoZIRenderer& renderer)
    {
        PairRgba pixel{};
        renderer.ReadBackbuffer(0, 0, 1, 1, pixel.data());
        return pixel;
    }

    VraTest::ScopedMetaglThreadState threadState;
    VraTest::WindowedHeadlessContext platform;
    std::unique_ptr<VudoZIRenderer> first;
    std::unique_ptr<VudoZIRenderer> second;

private:
    GlProfile savedProfile = ActiveGlProfile();
};

TEST_F(TwoRenderersRealGlTest, EachDrawsIntoItsOwnContext)
{
    first = Make(31, GlProfile::OpenGL33Core);
    second = Make(32, GlProfile::OpenGLES30);
    first->Clear(1.0f, 0.0f, 0.0f, 1.0f);
    second->Clear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(Corner(*first), (PairRgba{255, 0, 0, 255}));
    EXPECT_EQ(ActiveGlProfile(), GlProfile::OpenGL33Core) << "taking a context takes its profile";
    EXPECT_EQ(Corner(*second), (PairRgba{0, 0, 255, 255}));
    EXPECT_EQ(ActiveGlProfile(), GlProfile::OpenGLES30);
}

TEST_F(TwoRenderersRealGlTest, DestroyingOneLeavesTheOtherWorking)
{
    struct Case {
        const char* name;
        bool destroyTheLaterOne;
    };
    const Case cases[] = {{"the later one goes", true}, {"the earlier one goes", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first = Make(41, GlProfile::OpenGL33Core);
        second = Make(42, GlProfile::OpenGLES30);
        auto& windows = IGraphicsRenderer::windowRegistry();
        ASSERT_EQ(windows.at(41), first.get());
        ASSERT_EQ(windows.at(42), second.get());

        std::unique_ptr<VudoZIRenderer>& gone = c.destroyTheLaterOne ? second : first;
        std::unique_ptr<VudoZIRenderer>& kept = c.destroyTheLaterOne ? first : second;
        const std::uint32_t keptWindow = c.destroyTheLaterOne ? 41 : 42;
        const std::uint32_t goneWindow = c.destroyTheLaterOne ? 42 : 41;
        gone.reset();
        EXPECT_EQ(windows.count(goneWindow), 0u);
        EXPECT_EQ(windows.at(keptWindow), kept.get());

        kept->SetViewport(0, 0, kPairSize, kPairSize, 0.0f, 1.0f);
        kept->Clear(0.0f, 1.0f, 0.0f, 1.0f);
        EXPECT_EQ(Corner(*kept), (PairRgba{0, 255, 0, 255}));
        EXPECT_EQ(metagl::glGetError(), 0u);
        kept.reset();
        EXPECT_EQ(windows.count(keptWindow), 0u);
    }
}

TEST_F(TwoRenderersRealGlTest, ReplacedWindowEntryOutlivesTheRendererItReplaced)
{
    first = Make(51, GlProfile::OpenGL33Core);
    second = Make(51, GlProfile::OpenGL33Core);
    auto& windows = IGraphicsRenderer::windowRegistry();
    EXPECT_EQ(windows.at(51), second.get()) << "the later renderer takes the window";
    first.reset();
    EXPECT_EQ(windows.at(51), second.get());
    second->Clear(1.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Corner(*second), (PairRgba{255, 255, 0, 255}));
    second.reset();
    EXPECT_EQ(windows.count(51), 0u);
}

TEST_F(TwoRenderersRealGlTest, EachRendererLearnsItsOwnOcclusionTarget)
{
    struct Case {
        const char* name;
        GlProfile firstProfile;
        GlProfile secondProfile;
    };
    const Case cases[] = {
        {"desktop first", GlProfile::OpenGL33Core, GlProfile::OpenGLES30},
        {"ES first", GlProfile::OpenGLES30, GlProfile::OpenGL33Core},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first = Make(31, c.firstProfile);
        second = Make(32, c.secondProfile);
        const auto firstQuery = first->CreateOcclusionQuery();
        firstQuery->Begin();
        firstQuery->End();
        const auto secondQuery = second->CreateOcclusionQuery();
        EXPECT_FALSE(secondQuery->PixelCountIsPreciseEXT()) << "the other renderer has not probed yet";
        secondQuery->Begin();
        secondQuery->End();
        EXPECT_EQ(firstQuery->PixelCountIsPreciseEXT(), c.firstProfile == GlProfile::OpenGL33Core);
        EXPECT_EQ(secondQuery->PixelCountIsPreciseEXT(), c.secondProfile == GlProfile::OpenGL33Core);
        EXPECT_EQ(metagl::glGetError(), 0u) << "the probe leaves no error behind";
    }
}

}  // namespace
