#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/GlPresentRegion.h"
#include "framework/renderers/opengl/GpuPresentation.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Rectangle;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;

using RegionRgba = std::array<std::uint8_t, 4>;

constexpr std::uint32_t kRegionWindow = 21;
constexpr int kRegionWidth = 40;
constexpr int kRegionHeight = 24;
constexpr RegionRgba kRegionRed{255, 0, 0, 255};
constexpr RegionRgba kRegionGreen{0, 255, 0, 255};
constexpr RegionRgba kRegionBlue{0, 0, 255, 255};
constexpr RegionRgba kRegionBlack{0, 0, 0, 255};

class PresentRegionRealGlTest : public ::testing::TestWithParam<GlProfile> {
protected:
    ~PresentRegionRealGlTest() override
    {
        renderer.reset();
        VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile);
    }

    void Make(int samples = 1, int virtualWidth = kRegionWidth, int virtualHeight = kRegionHeight)
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = kRegionWindow;
        surface.pixelWidth = kRegionWidth;
        surface.pixelHeight = kRegionHeight;
        renderer = std::make_unique<VudoZIRenderer>(
            surface, platform, virtualWidth, virtualHeight, 0, false, samples, 1, GetParam(), 3);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
    }

    static IGraphicsRenderer::RendererPresentRegionEXT OwnWindowRegion()
    {
        IGraphicsRenderer::RendererPresentRegionEXT region;
        region.windowId = kRegionWindow;
        region.pixelWidth = kRegionWidth;
        region.pixelHeight = kRegionHeight;
        return region;
    }

    // Blue over the top blueRows rows of the back buffer, red below.
    void PaintBlueOverRed(int blueRows)
    {
        renderer->Clear(1.0f, 0.0f, 0.0f, 1.0f);
        metagl::glEnable(metagl::Capability::SCISSOR_TEST);
        metagl::glScissor(0, kRegionHeight - blueRows, kRegionWidth, blueRows);
        metagl::glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        metagl::glClear(metagl::ClearBufferBit::COLOR_BUFFER_BIT);
        metagl::glDisable(metagl::Capability::SCISSOR_TEST);
    }

    // A pixel of the window surface, x and y from the top left.
    static RegionRgba WindowPixel(int x, int y)
    {
        metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{0});
        metagl::glReadBuffer(metagl::ReadBuffer::BACK);
        RegionRgba pixel{};
        metagl::glReadPixels(x, kRegionHeight - 1 - y, 1, 1, metagl::PixelFormat::RGBA,
            metagl::PixelType::UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    VraTest::ScopedMetaglThreadState threadState;
    VraTest::WindowedHeadlessContext platform;
    std::unique_ptr<VudoZIRenderer> renderer;

private:
    GlProfile savedProfile = VRA::Internal::Renderers::VudoZI::ActiveGlProfile();
};

TEST_P(PresentRegionRealGlTest, LeftHalfRegionKeepsThePreviousFrameOnTheRight)
{
    Make();
    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    renderer->Present();
    renderer->Clear(1.0f, 0.0f, 0.0f, 1.0f);
    auto region = OwnWindowRegion();
    region.source = Rectangle(0, 0, kRegionWidth / 2, kRegionHeight);
    region.destination = Rectangle(0, 0, kRegionWidth / 2, kRegionHeight);

    ASSERT_TRUE(renderer->PresentRegionEXT(region));
    EXPECT_EQ(platform.swaps.size(), 2u);
    EXPECT_EQ(WindowPixel(0, 0), kRegionRed);
    EXPECT_EQ(WindowPixel(kRegionWidth / 2 - 1, kRegionHeight - 1), kRegionRed);
    EXPECT_EQ(WindowPixel(kRegionWidth / 2, 0), kRegionGreen) << "the previous frame stays outside the region";
    EXPECT_EQ(WindowPixel(kRegionWidth - 1, kRegionHeight - 1), kRegionGreen);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRegionRealGlTest, FirstRegionPresentIsBlackOutsideTheRegionAndKeepsRowsUpright)
{
    Make();
    PaintBlueOverRed(4);
    auto region = OwnWindowRegion();
    region.source = Rectangle(0, 0, 10, 8);
    region.destination = Rectangle(5, 2, 10, 8);

    ASSERT_TRUE(renderer->PresentRegionEXT(region));
    EXPECT_EQ(WindowPixel(5, 2), kRegionBlue) << "the source's top row lands on the destination's top row";
    EXPECT_EQ(WindowPixel(5, 9), kRegionRed);
    EXPECT_EQ(WindowPixel(4, 2), kRegionBlack);
    EXPECT_EQ(WindowPixel(20, 20), kRegionBlack);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRegionRealGlTest, FractionalSourceGoesThroughThePixelPatch)
{
    Make(1, 16, 16);
    PaintBlueOverRed(12);
    auto region = OwnWindowRegion();
    region.source = Rectangle(1, 1, 3, 14);
    region.destination = Rectangle(0, 0, 10, 20);
    int vx = 0;
    int vy = 0;
    int vw = 0;
    int vh = 0;
    renderer->GetDefaultViewportRect(vx, vy, vw, vh);
    const auto mapping = VRA::Internal::Renderers::ResolveGpuPresentMappingEXT(region, 16, 16,
        {static_cast<float>(vx), static_cast<float>(vy), static_cast<float>(vw), static_cast<float>(vh)},
        kRegionWidth, kRegionHeight);
    ASSERT_FALSE(VRA::Internal::Renderers::VudoZI::BuildGlPresentBlitEXT(mapping, kRegionWidth, kRegionHeight,
        kRegionHeight).has_value()) << "the source must not lie on whole pixels";

    ASSERT_TRUE(renderer->PresentRegionEXT(region));
    EXPECT_EQ(platform.swaps.size(), 1u);
    EXPECT_EQ(WindowPixel(0, 0), kRegionBlue);
    EXPECT_EQ(WindowPixel(9, 19), kRegionRed);
    EXPECT_EQ(WindowPixel(10, 0), kRegionBlack);
    EXPECT_EQ(WindowPixel(0, 20), kRegionBlack);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRegionRealGlTest, RegionsThatShowNothing)
{
    Make();
    auto foreign = OwnWindowRegion();
    foreign.windowId = kRegionWindow + 1;
    EXPECT_FALSE(renderer->PresentRegionEXT(foreign)) << "another window and no presenter";

    auto empty = OwnWindowRegion();
    empty.pixelWidth = 0;
    EXPECT_TRUE(renderer->PresentRegionEXT(empty));

    auto offTarget = OwnWindowRegion();
    offTarget.destination = Rectangle(kRegionWidth + 10, 0, 10, 10);
    EXPECT_TRUE(renderer->PresentRegionEXT(offTarget));
    EXPECT_TRUE(platform.swaps.empty());
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRegionRealGlTest, ImpossibleRegionLeavesTheScissorAndBindingsAsTheyWere)
{
    Make();
    metagl::glEnable(metagl::Capability::SCISSOR_TEST);
    auto region = OwnWindowRegion();
    region.source = Rectangle(1, 0, kRegionWidth, kRegionHeight);
    EXPECT_THROW((void)renderer->PresentRegionEXT(region), std::invalid_argument);
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
    metagl::GLint draw = -1;
    metagl::glGetIntegerv(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING, &draw);
    EXPECT_EQ(static_cast<unsigned>(draw), renderer->BackBuffer().FramebufferName());
    EXPECT_TRUE(platform.swaps.empty());
    metagl::glDisable(metagl::Capability::SCISSOR_TEST);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRegionRealGlTest, MultisampledBackBufferGivesTheSamePixels)
{
    std::vector<RegionRgba> seen[2];
    const int sampleCounts[2] = {1, 4};
    for (int i = 0; i < 2; ++i) {
        Make(sampleCounts[i]);
        PaintBlueOverRed(6);
        auto region = OwnWindowRegion();
        region.source = Rectangle(2, 2, 20, 10);
        region.destination = Rectangle(0, 0, 20, 10);
        ASSERT_TRUE(renderer->PresentRegionEXT(region)) << sampleCounts[i] << " samples";
        seen[i] = {WindowPixel(0, 0), WindowPixel(19, 3), WindowPixel(0, 4), WindowPixel(19, 9), WindowPixel(20, 0)};
        EXPECT_EQ(metagl::glGetError(), 0u);
        renderer.reset();
    }
    EXPECT_EQ(seen[0], (std::vector<RegionRgba>{kRegionBlue, kRegionBlue, kRegionRed, kRegionRed, kRegionBlack}));
    EXPECT_EQ(seen[1], seen[0]);
}

INSTANTIATE_TEST_SUITE_P(Profiles, PresentRegionRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Gl33Core") : std::string("Es30");
    });

}  // namespace
