#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/BackBufferSampleCount.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::BackBufferSampleCount;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;

using Rgba = std::array<std::uint8_t, 4>;

constexpr std::uint32_t kPresentWindow = 11;
constexpr int kPresentWidth = 40;
constexpr int kPresentHeight = 24;
constexpr Rgba kClearRed{255, 0, 0, 255};
constexpr Rgba kTopBlue{0, 0, 255, 255};

class PresentRealGlTest : public ::testing::TestWithParam<GlProfile> {
protected:
    ~PresentRealGlTest() override { VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile); }

    std::unique_ptr<VudoZIRenderer> MakeRenderer(int samples = 1, int width = kPresentWidth, int height = kPresentHeight)
    {
        auto renderer = std::make_unique<VudoZIRenderer>(
            Surface(width, height), platform, width, height, 0, false, samples, 1, GetParam(), 3);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
        return renderer;
    }

    static IGraphicsRenderer::RendererSurfaceInfo Surface(int width, int height)
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = kPresentWindow;
        surface.pixelWidth = width;
        surface.pixelHeight = height;
        return surface;
    }

    static int IntegerOf(metagl::GetParameter parameter)
    {
        metagl::GLint value = -1;
        metagl::glGetIntegerv(parameter, &value);
        return value;
    }

    // Red everywhere, blue over the top rows of the image (GL's highest rows).
    static void PaintRedWithBlueTop(VudoZIRenderer& renderer, int height, int blueRows)
    {
        renderer.Clear(1.0f, 0.0f, 0.0f, 1.0f);
        metagl::glEnable(metagl::Capability::SCISSOR_TEST);
        metagl::glScissor(0, height - blueRows, kPresentWidth, blueRows);
        metagl::glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        metagl::glClear(metagl::ClearBufferBit::COLOR_BUFFER_BIT);
        metagl::glDisable(metagl::Capability::SCISSOR_TEST);
    }

    static std::vector<Rgba> ReadRows(VudoZIRenderer& renderer, int y, int rows)
    {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kPresentWidth * rows * 4), 0x5A);
        renderer.ReadBackbuffer(0, y, kPresentWidth, rows, bytes.data());
        std::vector<Rgba> firstPixels;
        for (int row = 0; row < rows; ++row) {
            const std::size_t at = static_cast<std::size_t>(row * kPresentWidth * 4);
            firstPixels.push_back(Rgba{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]});
        }
        return firstPixels;
    }

    // One pixel of whatever framebuffer is bound for reading.
    static Rgba PixelOfFramebuffer(unsigned framebuffer, metagl::ReadBuffer buffer, int x, int y)
    {
        metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{framebuffer});
        metagl::glReadBuffer(buffer);
        Rgba pixel{};
        metagl::glReadPixels(x, y, 1, 1, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    GlProfile savedProfile = ActiveGlProfile();
    VraTest::ScopedMetaglThreadState threadState;
    VraTest::WindowedHeadlessContext platform;
};

TEST_P(PresentRealGlTest, ClearedBackBufferReadsBackTopRowFirst)
{
    const auto renderer = MakeRenderer();
    PaintRedWithBlueTop(*renderer, kPresentHeight, 3);

    EXPECT_EQ(ReadRows(*renderer, 0, 1), std::vector<Rgba>{kTopBlue}) << "y = 0 is the top row";
    EXPECT_EQ(ReadRows(*renderer, kPresentHeight - 1, 1), std::vector<Rgba>{kClearRed});
    EXPECT_EQ(ReadRows(*renderer, 1, 4), (std::vector<Rgba>{kTopBlue, kTopBlue, kClearRed, kClearRed}));
    EXPECT_EQ(static_cast<unsigned>(IntegerOf(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING)),
        renderer->BackBuffer().FramebufferName());
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, PresentCopiesTheFrameThroughTheHistoryAndSwaps)
{
    const auto renderer = MakeRenderer();
    PaintRedWithBlueTop(*renderer, kPresentHeight, 3);
    renderer->Present();

    EXPECT_EQ(platform.swaps, std::vector<std::uint32_t>{kPresentWindow});
    const auto& history = renderer->PresentHistory();
    EXPECT_EQ(history.Current(), 1u);
    EXPECT_EQ(history.Width(), kPresentWidth);
    EXPECT_EQ(history.Height(), kPresentHeight);
    const unsigned shown = history.FramebufferName(1);
    EXPECT_EQ(PixelOfFramebuffer(shown, metagl::ReadBuffer::COLOR_ATTACHMENT0, 0, 0), kClearRed);
    EXPECT_EQ(PixelOfFramebuffer(shown, metagl::ReadBuffer::COLOR_ATTACHMENT0, 0, kPresentHeight - 1), kTopBlue);
    EXPECT_EQ(PixelOfFramebuffer(history.FramebufferName(0), metagl::ReadBuffer::COLOR_ATTACHMENT0, 0, 0),
        (Rgba{0, 0, 0, 255})) << "the other frame starts opaque black";
    EXPECT_EQ(PixelOfFramebuffer(0, metagl::ReadBuffer::BACK, 0, 0), kClearRed) << "the window got the frame";
    EXPECT_EQ(metagl::glGetError(), 0u);

    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    renderer->Present();
    EXPECT_EQ(renderer->PresentHistory().Current(), 0u);
    EXPECT_EQ(platform.swaps.size(), 2u);
    EXPECT_EQ(PixelOfFramebuffer(history.FramebufferName(0), metagl::ReadBuffer::COLOR_ATTACHMENT0, 0, 0),
        (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelOfFramebuffer(shown, metagl::ReadBuffer::COLOR_ATTACHMENT0, 0, 0), kClearRed)
        << "the earlier frame stays in the history";
}

TEST_P(PresentRealGlTest, PresentLeavesTheCallersGlStateAsItFoundIt)
{
    const auto renderer = MakeRenderer();
    metagl::TextureId texture{0};
    metagl::glGenTextures(1, &texture);
    metagl::glActiveTexture(metagl::TextureUnit{0x84C0 + 2});
    metagl::glBindTexture(metagl::TextureTarget::TEXTURE_2D, texture);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ALIGNMENT, 8);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_ROW_LENGTH, 3);
    metagl::glPixelStorei(metagl::PixelStoreParam::UNPACK_SKIP_ROWS, 2);
    metagl::glEnable(metagl::Capability::SCISSOR_TEST);
    metagl::glScissor(0, 0, 1, 1);
    const int drawBufferBefore = IntegerOf(metagl::GetParameter::DRAW_BUFFER0);

    renderer->Clear(0.0f, 0.0f, 1.0f, 1.0f);
    renderer->Present();

    EXPECT_EQ(platform.swaps.size(), 1u);
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
    EXPECT_EQ(IntegerOf(metagl::GetParameter::ACTIVE_TEXTURE), 0x84C0 + 2);
    EXPECT_EQ(static_cast<unsigned>(IntegerOf(metagl::GetParameter::TEXTURE_BINDING_2D)), texture.value());
    EXPECT_EQ(IntegerOf(metagl::GetParameter::PACK_ALIGNMENT), 8);
    EXPECT_EQ(IntegerOf(metagl::GetParameter::UNPACK_ROW_LENGTH), 3);
    EXPECT_EQ(IntegerOf(metagl::GetParameter::UNPACK_SKIP_ROWS), 2);
    EXPECT_EQ(IntegerOf(metagl::GetParameter::DRAW_BUFFER0), drawBufferBefore);
    const unsigned backBuffer = renderer->BackBuffer().FramebufferName();
    EXPECT_EQ(static_cast<unsigned>(IntegerOf(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING)), backBuffer);
    EXPECT_EQ(static_cast<unsigned>(IntegerOf(metagl::GetParameter::READ_FRAMEBUFFER_BINDING)), backBuffer);
    EXPECT_EQ(PixelOfFramebuffer(0, metagl::ReadBuffer::BACK, 5, 5), (Rgba{0, 0, 255, 255}))
        << "the scissor did not clip the copy to the window";
    EXPECT_EQ(metagl::glGetError(), 0u);
    metagl::glDeleteTextures(1, &texture);
}

TEST_P(PresentRealGlTest, MultisampledBackBufferResolvesForReadsAndPresents)
{
    const auto renderer = MakeRenderer(4);
    const int expected = BackBufferSampleCount(4, IntegerOf(metagl::GetParameter::MAX_SAMPLES));
    EXPECT_EQ(renderer->GetMultiSampleCount(), expected < 2 ? 0 : expected);
    PaintRedWithBlueTop(*renderer, kPresentHeight, 2);

    EXPECT_EQ(ReadRows(*renderer, 1, 2), (std::vector<Rgba>{kTopBlue, kClearRed}));
    renderer->Present();
    EXPECT_EQ(PixelOfFramebuffer(0, metagl::ReadBuffer::BACK, 0, 0), kClearRed);

    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    renderer->ResolveMsaa();
    EXPECT_EQ(PixelOfFramebuffer(0, metagl::ReadBuffer::BACK, 3, 3), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, MultiSampleRequestsRebuildTheBackBuffer)
{
    const auto renderer = MakeRenderer();
    const int maxSamples = IntegerOf(metagl::GetParameter::MAX_SAMPLES);
    const int expected = maxSamples <= 1 ? 0 : BackBufferSampleCount(8, maxSamples);

    EXPECT_EQ(renderer->ApplyMultiSampleCount(8), expected);
    EXPECT_EQ(renderer->GetMultiSampleCount(), expected);
    EXPECT_EQ(renderer->BackBuffer().Width(), kPresentWidth);
    EXPECT_EQ(static_cast<unsigned>(IntegerOf(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING)),
        renderer->BackBuffer().FramebufferName());
    metagl::RenderbufferId color{0};
    metagl::glGetFramebufferAttachmentParameteriv(metagl::FramebufferTarget::DRAW_FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::FramebufferAttachmentParameter::FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
        reinterpret_cast<metagl::GLint*>(&color));
    metagl::glBindRenderbuffer(metagl::RenderbufferTarget::RENDERBUFFER, color);
    metagl::GLint samples = -1;
    metagl::glGetRenderbufferParameteriv(
        metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferParameter::RENDERBUFFER_SAMPLES, &samples);
    EXPECT_EQ(samples, expected) << "the colour buffer has the applied count";

    EXPECT_EQ(renderer->ApplyMultiSampleCount(1), 0);
    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(ReadRows(*renderer, 0, 1), (std::vector<Rgba>{Rgba{0, 255, 0, 255}}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, PresentationFormatRebuildsTheDepthBuffer)
{
    const auto renderer = MakeRenderer();
    EXPECT_THROW(renderer->UpdatePresentationFormatEXT(0, 4, false), std::out_of_range);
    EXPECT_THROW(renderer->UpdatePresentationFormatEXT(0, -1, false), std::out_of_range);
    EXPECT_EQ(renderer->BackBuffer().AppliedDepthFormat(), 3) << "a refused format changes nothing";

    renderer->UpdatePresentationFormatEXT(0, 1, false);
    EXPECT_EQ(renderer->BackBuffer().AppliedDepthFormat(), 1);
    EXPECT_EQ(renderer->BoundTarget().depthFormat, 1);
    renderer->ApplyDepthStencilState(true, true, 3, true, 7, 0, 0, 0, -1, -1, 0, false, 0, 0, 0, 0);
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::DEPTH_TEST));
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::STENCIL_TEST)) << "Depth16 has no stencil";

    renderer->UpdatePresentationFormatEXT(0, 0, false);
    EXPECT_EQ(renderer->BackBuffer().AppliedDepthFormat(), 0);
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::DEPTH_TEST));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, SurfaceChangeResizesTheBackBufferAndTheHistory)
{
    const auto renderer = MakeRenderer();
    renderer->Present();
    renderer->OnSurfaceChanged(Surface(16, 8));
    EXPECT_EQ(renderer->BackBuffer().Width(), 16);
    EXPECT_EQ(renderer->BackBuffer().Height(), 8);
    renderer->Present();
    EXPECT_EQ(renderer->PresentHistory().Width(), 16);
    EXPECT_EQ(renderer->PresentHistory().Height(), 8);
    EXPECT_EQ(renderer->PresentHistory().Current(), 1u) << "a rebuilt history starts again at frame 0";

    IGraphicsRenderer::RendererSurfaceInfo otherWindow = Surface(16, 8);
    otherWindow.windowId = kPresentWindow + 1;
    EXPECT_THROW(renderer->OnSurfaceChanged(otherWindow), VRA::Platform::PlatformException);

    renderer->OnSurfaceChanged(Surface(0, 8));
    EXPECT_EQ(renderer->BackBuffer().FramebufferName(), 0u);
    renderer->Present();
    EXPECT_EQ(platform.swaps.size(), 2u) << "nothing to present, no swap";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, ReadBackbufferRefusesWhatItCannotRead)
{
    const auto renderer = MakeRenderer();
    std::vector<std::uint8_t> sentinel(4, 0x5A);
    EXPECT_THROW(renderer->ReadBackbuffer(0, 0, 536870912, 1, sentinel.data()), std::length_error);
    EXPECT_THROW(renderer->ReadBackbuffer(0, 0, 1, 1, nullptr), std::invalid_argument);
    renderer->ReadBackbuffer(0, 0, 1, 0, sentinel.data());
    EXPECT_EQ(sentinel, std::vector<std::uint8_t>(4, 0x5A));

    metagl::GLint packBuffer = -1;
    metagl::BufferId buffer{0};
    metagl::glGenBuffers(1, &buffer);
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_PACK_BUFFER, buffer);
    metagl::glBufferData(metagl::BufferTarget::PIXEL_PACK_BUFFER, 64, nullptr, metagl::BufferUsage::STREAM_READ);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ROW_LENGTH, 1000);
    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(ReadRows(*renderer, 0, 2), (std::vector<Rgba>{Rgba{0, 255, 0, 255}, Rgba{0, 255, 0, 255}}))
        << "a caller's pack buffer and row length do not redirect the read";
    metagl::glGetIntegerv(metagl::GetParameter::PIXEL_PACK_BUFFER_BINDING, &packBuffer);
    EXPECT_EQ(static_cast<unsigned>(packBuffer), buffer.value());
    EXPECT_EQ(IntegerOf(metagl::GetParameter::PACK_ROW_LENGTH), 1000);
    metagl::glBindBuffer(metagl::BufferTarget::PIXEL_PACK_BUFFER, metagl::BufferId{0});
    metagl::glDeleteBuffers(1, &buffer);
    metagl::glPixelStorei(metagl::PixelStoreParam::PACK_ROW_LENGTH, 0);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(PresentRealGlTest, LostContextNeitherPresentsNorReads)
{
    const auto renderer = MakeRenderer();
    metagl::MarkContextLost();
    renderer->Present();
    EXPECT_TRUE(platform.swaps.empty());
    std::array<std::uint8_t, 4> pixel{};
    EXPECT_THROW(renderer->ReadBackbuffer(0, 0, 1, 1, pixel.data()), std::runtime_error);
    ASSERT_TRUE(metagl::RestoreCurrentContext(platform.GetProcAddressLoader()));
}

INSTANTIATE_TEST_SUITE_P(Profiles, PresentRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Gl33Core") : std::string("Es30");
    });

}  // namespace
