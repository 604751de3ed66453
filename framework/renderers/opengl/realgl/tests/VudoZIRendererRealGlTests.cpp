#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/GlTraceChannels.h"
#include "framework/renderers/opengl/TraceBoundTextureUnit.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/platform/Logger.h"
#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/Sampler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using VRA::Internal::Renderers::BlendWriteState;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::RendererThreadContextLeaseRelease;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::ScissorOffForBlit;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VraTest::WindowedHeadlessContext;

constexpr std::uint32_t kWindowId = 7;
constexpr int kWidth = 64;
constexpr int kHeight = 480;

// Collects RENDER lines while alive.
class CapturedRenderLog {
public:
    CapturedRenderLog()
    {
        VRA::Logger::SetSink([this](VRA::LogLevel, VRA::LogCategory category, std::string_view line) {
            if (category == VRA::LogCategory::RENDER) {
                lines.emplace_back(line);
            }
        });
    }
    ~CapturedRenderLog() { VRA::Logger::ResetSink(); }
    CapturedRenderLog(const CapturedRenderLog&) = delete;
    CapturedRenderLog& operator=(const CapturedRenderLog&) = delete;

    std::vector<std::string> lines;
};

class VudoZIRendererRealGlTest : public ::testing::TestWithParam<GlProfile> {
protected:
    ~VudoZIRendererRealGlTest() override { VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile); }

    std::unique_ptr<VudoZIRenderer> Make(
        int depthFormat = 3, int swapInterval = 1, int samples = 1, bool contextRecovery = false)
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = kWindowId;
        surface.pixelWidth = kWidth;
        surface.pixelHeight = kHeight;
        auto renderer = std::make_unique<VudoZIRenderer>(
            surface, platform, kWidth, kHeight, 0, contextRecovery, samples, swapInterval, GetParam(), depthFormat);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
        return renderer;
    }

    static int Integer(metagl::GetParameter parameter)
    {
        metagl::GLint value = -1;
        metagl::glGetIntegerv(parameter, &value);
        return value;
    }

    static std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height)
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
        metagl::glReadPixels(x, y, width, height, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE,
            pixels.data());
        return pixels;
    }

    static bool AllPixelsAre(const std::vector<std::uint8_t>& pixels, std::array<std::uint8_t, 4> rgba)
    {
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (!std::equal(rgba.begin(), rgba.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i))) {
                return false;
            }
        }
        return true;
    }

    GlProfile savedProfile = ActiveGlProfile();
    VraTest::ScopedMetaglThreadState threadState;
    WindowedHeadlessContext platform;
};

TEST_P(VudoZIRendererRealGlTest, ConstructionBindsTheContextAndTheOffscreenBackBuffer)
{
    CapturedRenderLog log;
    const auto renderer = Make(3, 0);
    ASSERT_EQ(platform.requested.size(), 1u);
    const auto& asked = platform.requested.front();
    const bool desktop = GetParam() == GlProfile::OpenGL33Core;
    EXPECT_EQ(asked.majorVersion, 3);
    EXPECT_EQ(asked.minorVersion, desktop ? 3 : 0);
    EXPECT_EQ(asked.profile, desktop ? VRA::Platform::GlContextProfile::Core : VRA::Platform::GlContextProfile::Es);
    EXPECT_EQ(asked.depthBits, 24);
    EXPECT_EQ(asked.stencilBits, 8);
    EXPECT_EQ(asked.multisampleSamples, 0);

    EXPECT_NE(platform.GetCurrentBinding().context, nullptr);
    EXPECT_EQ(ActiveGlProfile(), GetParam());
    EXPECT_NE(renderer->BackBuffer().FramebufferName(), 0u);
    EXPECT_EQ(static_cast<unsigned>(Integer(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING)),
        renderer->BackBuffer().FramebufferName());
    EXPECT_EQ(renderer->BackBuffer().AppliedDepthFormat(), 3);
    EXPECT_EQ(IGraphicsRenderer::windowRegistry().at(kWindowId), renderer.get());
    EXPECT_EQ(renderer->BoundTarget().width, 0);
    EXPECT_EQ(renderer->BoundTarget().attachmentCount, 0);
    EXPECT_EQ(renderer->BoundTarget().depthFormat, 3);
    EXPECT_EQ(renderer->GetSwapIntervalEXT(), 0);
    EXPECT_EQ(platform.swapIntervals, std::vector<int>{0});
    EXPECT_EQ(renderer->GetMultiSampleCount(), 0);
    EXPECT_EQ(renderer->GetShaderDialectEXT(), desktop ? 1 : 2);

    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("VudoZIRenderer initialized with OpenGL " + renderer->Device().capabilities().context_info().version), std::string::npos);
    EXPECT_NE(log.lines[1].find("VRA: VudoZI capabilities -- MSAA up to "), std::string::npos);
    EXPECT_NE(log.lines[1].find("; render-target SurfaceFormat: Color"), std::string::npos);
    EXPECT_EQ(log.lines[1].find("(S3TC blocks)") != std::string::npos, renderer->HasS3tc());
}

TEST_P(VudoZIRendererRealGlTest, SurfaceWithoutWindowFailsBeforeAskingThePlatform)
{
    IGraphicsRenderer::RendererSurfaceInfo surface;
    surface.pixelWidth = kWidth;
    surface.pixelHeight = kHeight;
    EXPECT_THROW(VudoZIRenderer(surface, platform, kWidth, kHeight, 0, false, 1, 1, GetParam(), 3),
        VRA::Platform::PlatformException);
    EXPECT_TRUE(platform.requested.empty());
}

TEST_P(VudoZIRendererRealGlTest, LaterRendererOnAWindowReplacesTheEarlierAndLeavesWithIt)
{
    const auto first = Make();
    auto second = Make();
    EXPECT_EQ(IGraphicsRenderer::windowRegistry().at(kWindowId), second.get());
    second.reset();
    EXPECT_EQ(IGraphicsRenderer::windowRegistry().count(kWindowId), 0u);
}

TEST_P(VudoZIRendererRealGlTest, BlendIsOffOnlyForOneZeroAdd)
{
    const auto renderer = Make();
    const BlendWriteState all{15, 15, 15, 15, -1};
    renderer->ApplyBlendState(0, 0, 1, 1, 0, 0, all);
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::BLEND));
    renderer->ApplyBlendState(0, 0, 1, 1, 4, 4, all);
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::BLEND));
    EXPECT_EQ(Integer(metagl::GetParameter::BLEND_EQUATION_RGB), 0x8008);
    renderer->ApplyBlendState(4, 4, 5, 5, 0, 0, all);
    EXPECT_EQ(Integer(metagl::GetParameter::BLEND_SRC_RGB), 0x302);
    EXPECT_EQ(Integer(metagl::GetParameter::BLEND_DST_ALPHA), 0x303);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(VudoZIRendererRealGlTest, DepthBiasFollowsTheDepthBufferPrecision)
{
    struct Case {
        int depthFormat;
        float bias;
        float slope;
        float units;
        bool enabled;
    };
    for (const Case c : {Case{1, 0.001f, 0.0f, 65.535f, true}, Case{3, 0.0f, 1.0f, 0.0f, true},
             Case{2, 0.0f, 0.0f, 0.0f, false}}) {
        const auto renderer = Make(c.depthFormat);
        renderer->ApplyRasterizerState(0, 0, false, c.bias, c.slope);
        metagl::GLfloat units = -1.0f;
        metagl::glGetFloatv(metagl::GetParameter::POLYGON_OFFSET_UNITS, &units);
        EXPECT_NEAR(units, c.units, 1e-3) << c.depthFormat;
        EXPECT_EQ(metagl::glIsEnabled(metagl::Capability::POLYGON_OFFSET_FILL), c.enabled) << c.depthFormat;
    }
}

TEST_P(VudoZIRendererRealGlTest, ScissorAndViewportFlipAgainstTheBackBufferHeight)
{
    const auto renderer = Make();
    std::array<metagl::GLint, 4> box{};
    renderer->SetScissorRect(10, 20, 30, 40);
    metagl::glGetIntegerv(metagl::GetParameter::SCISSOR_BOX, box.data());
    EXPECT_EQ(box, (std::array<metagl::GLint, 4>{10, 420, 30, 40}));
    renderer->SetScissorRect(1, 2, -1, 4);
    metagl::glGetIntegerv(metagl::GetParameter::SCISSOR_BOX, box.data());
    EXPECT_EQ(box, (std::array<metagl::GLint, 4>{10, 420, 30, 40})) << "a negative width is ignored";

    renderer->SetViewport(5, 10, 20, 30, 0.25f, 0.75f);
    metagl::glGetIntegerv(metagl::GetParameter::VIEWPORT, box.data());
    EXPECT_EQ(box, (std::array<metagl::GLint, 4>{5, 440, 20, 30}));
    renderer->SetViewport(0, 0, 20, 0, 0.0f, 1.0f);
    EXPECT_EQ(renderer->FixedFunctionState().maxDepth, 0.75f) << "a zero height changes nothing";
}

TEST_P(VudoZIRendererRealGlTest, DepthTestNeedsADepthBuffer)
{
    const auto none = Make(0);
    none->ApplyDepthStencilState(true, true, 3, true, 0, 0, 0, 0, -1, -1, 0, false, 0, 0, 0, 0);
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::DEPTH_TEST));
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::STENCIL_TEST));
    const auto full = Make(3);
    full->ApplyDepthStencilState(true, true, 3, true, 0, 0, 0, 0, -1, -1, 0, false, 0, 0, 0, 0);
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::DEPTH_TEST));
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::STENCIL_TEST));
    EXPECT_EQ(Integer(metagl::GetParameter::DEPTH_FUNC), 0x203);
}

TEST_P(VudoZIRendererRealGlTest, ClearsFillTheBackBufferWhateverScissorAndMasks)
{
    const auto renderer = Make();
    renderer->ApplyRasterizerState(0, 0, true, 0.0f, 0.0f);
    renderer->SetScissorRect(0, 0, 4, 4);
    renderer->ApplyBlendState(0, 0, 1, 1, 0, 0, BlendWriteState{1, 15, 15, 15, -1});
    renderer->ApplyDepthStencilState(true, false, 3, false, 0, 0, 0, 0, -1, -1, 0, false, 0, 0, 0, 0);

    renderer->ClearColorDepthAndStencil(0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 3);
    EXPECT_TRUE(AllPixelsAre(ReadPixels(0, 0, kWidth, kHeight), {0, 255, 0, 255}));
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
    std::array<metagl::GLboolean, 4> colorMask{};
    metagl::glGetBooleanv(metagl::GetParameter::COLOR_WRITEMASK, colorMask.data());
    EXPECT_EQ(colorMask, (std::array<metagl::GLboolean, 4>{1, 0, 0, 0})) << "the red-only mask is back";
    metagl::GLboolean depthMask = 1;
    metagl::glGetBooleanv(metagl::GetParameter::DEPTH_WRITEMASK, &depthMask);
    EXPECT_EQ(depthMask, 0) << "depth writes stay off";
    EXPECT_EQ(Integer(metagl::GetParameter::STENCIL_WRITEMASK) & 0xFF, 0xFF);

    renderer->Clear(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(AllPixelsAre(ReadPixels(0, 0, kWidth, kHeight), {255, 0, 0, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(VudoZIRendererRealGlTest, ScissorOffForBlitRestoresWhatItFound)
{
    const auto renderer = Make();
    { const ScissorOffForBlit off; }
    EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
    metagl::glEnable(metagl::Capability::SCISSOR_TEST);
    try {
        const ScissorOffForBlit off;
        EXPECT_FALSE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
        throw std::runtime_error("blit failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST));
}

TEST_P(VudoZIRendererRealGlTest, FormatsAreClassifiedFromTheContext)
{
    const auto renderer = Make();
    const bool desktop = GetParam() == GlProfile::OpenGL33Core;
    const int norm16 = desktop || metagl::HasExtension("GL_EXT_texture_norm16") ? 1 : 2;
    EXPECT_EQ(renderer->ClassifySurfaceFormatEXT(20), 0);
    EXPECT_EQ(renderer->ClassifySurfaceFormatEXT(-1), 0);
    EXPECT_EQ(renderer->ClassifySurfaceFormatEXT(12), 1);
    EXPECT_EQ(renderer->ClassifySurfaceFormatEXT(10), norm16);
    EXPECT_EQ(renderer->ClassifyTexture3DFormatEXT(6), 2);
    EXPECT_EQ(renderer->ClassifyTextureCubeFormatEXT(6), 1);
    EXPECT_EQ(renderer->ClassifyTextureCubeFormatEXT(8), 2);
    EXPECT_EQ(renderer->ClassifyRenderTargetFormatEXT(1), 0);
    EXPECT_EQ(renderer->ClassifyRenderTargetFormatEXT(0), 1);
    EXPECT_EQ(renderer->ClassifyColorTransferFormatEXT(0), 0);
    EXPECT_EQ(renderer->ClassifyColorTransferFormatEXT(3), 2);
    if (desktop) {
        EXPECT_EQ(renderer->ClassifyRenderTargetFormatEXT(15), 1) << "Mesa draws into RGBA32F on desktop GL";
    }
    EXPECT_FALSE(renderer->ProbeNormalizedRenderTargetSupportEXT(12));
    EXPECT_TRUE(renderer->SupportsCapability(VRA::GraphicsCapability(0)));
    EXPECT_FALSE(renderer->SupportsCapability(VRA::GraphicsCapability(17)));
    EXPECT_EQ(renderer->SupportsShaderLanguageEXT(1, 1), desktop);
    EXPECT_FALSE(renderer->SupportsShaderLanguageEXT(renderer->GetShaderDialectEXT(), 3));
    EXPECT_EQ(static_cast<unsigned>(Integer(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING)),
        renderer->BackBuffer().FramebufferName()) << "probes leave the back buffer bound";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

int BoundSamplerParameter(int unit, metagl::SamplerParameter parameter)
{
    metagl::glActiveTexture(metagl::texture_unit(static_cast<unsigned>(unit)));
    metagl::GLint sampler = 0;
    metagl::glGetIntegerv(metagl::GetParameter::SAMPLER_BINDING, &sampler);
    metagl::glActiveTexture(metagl::texture_unit(0));
    metagl::GLint value = 0;
    metagl::glGetSamplerParameteriv(metagl::SamplerId{static_cast<metagl::GLuint>(sampler)}, parameter, &value);
    return value;
}

TEST_P(VudoZIRendererRealGlTest, SamplerStateReachesTheSamplerBoundToItsUnit)
{
    const auto renderer = Make();
    renderer->ApplySamplerState(1, 7, 1, 2, 16);
    renderer->ApplySamplerMipState(1, 0, 0.0f);
    renderer->ApplySamplerAddressW(1, 2);
    renderer->ApplySamplerState(1, 7, 1, 2, 16);
    renderer->ApplySamplerMipState(1, 0, 0.0f);
    renderer->ApplySamplerAddressW(1, 2);
    using metagl::SamplerParameter;
    EXPECT_EQ(0x2702, BoundSamplerParameter(1, SamplerParameter::TEXTURE_MIN_FILTER));
    EXPECT_EQ(0x2601, BoundSamplerParameter(1, SamplerParameter::TEXTURE_MAG_FILTER));
    EXPECT_EQ(0x812F, BoundSamplerParameter(1, SamplerParameter::TEXTURE_WRAP_S));
    EXPECT_EQ(0x8370, BoundSamplerParameter(1, SamplerParameter::TEXTURE_WRAP_T));
    EXPECT_EQ(0x8370, BoundSamplerParameter(1, SamplerParameter::TEXTURE_WRAP_R));
    EXPECT_EQ(0x0, BoundSamplerParameter(1, SamplerParameter::TEXTURE_COMPARE_MODE));
    EXPECT_EQ("", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
}

// Forces both trace channels for one test.
class ForcedTraceChannels {
public:
    explicit ForcedTraceChannels(bool on)
    {
        VRA::Internal::Renderers::VudoZI::OverrideTraceChannelsForTesting(on, on);
    }
    ~ForcedTraceChannels()
    {
        VRA::Internal::Renderers::VudoZI::OverrideTraceChannelsForTesting(std::nullopt, std::nullopt);
    }
    ForcedTraceChannels(const ForcedTraceChannels&) = delete;
    ForcedTraceChannels& operator=(const ForcedTraceChannels&) = delete;
};

TEST_P(VudoZIRendererRealGlTest, TracingOnOrOffLeavesTheSameGlErrorsToLaterChecks)
{
    const auto renderer = Make();
    for (const bool traced : {false, true}) {
        const ForcedTraceChannels channels(traced);
        metagl::glViewport(0, 0, -1, -1);
        ::testing::internal::CaptureStderr();
        renderer->ApplySamplerState(0, 1, 0, 0, 0);
        VRA::Internal::Renderers::VudoZI::TraceBoundTextureUnit("draw-arrays-3d", 0);
        const std::string out = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ("InvalidValue(0x501)", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors()) << traced;
        if (traced) {
            EXPECT_NE(std::string::npos,
                out.find("ev=apply-sampler slot=0 ordinal=1(Point) min=0x2700 mag=0x2600 wrapS=0x2901 wrapT=0x2901 "))
                << out;
            EXPECT_NE(std::string::npos, out.find("src=sampler-object texMin=0x")) << out;
            EXPECT_NE(std::string::npos, out.find("effMin=0x2700 effMag=0x2600")) << out;
            EXPECT_NE(std::string::npos, out.find("needsMipChain=1 complete=1 glerr=InvalidValue\n")) << out;
        } else {
            EXPECT_EQ("", out);
        }
    }
}

// A resource of the renderer's registry holding one GL name; counts what it is told.
class CountingSamplerResource final : public vudozi::RecoverableResource {
public:
    explicit CountingSamplerResource(std::shared_ptr<vudozi::ResourceRegistry> registry)
        : registry_(std::move(registry))
    {
        sampler.create();
        registry_->add(this);
    }
    ~CountingSamplerResource() override { registry_->remove(this); }
    CountingSamplerResource(const CountingSamplerResource&) = delete;
    CountingSamplerResource& operator=(const CountingSamplerResource&) = delete;

    void release_gl_handle_only() override
    {
        sampler.reset_handle_no_gl();
        ++released;
    }
    void recreate_gl_resource() override
    {
        sampler.create();
        ++recreated;
    }

    vudozi::Sampler sampler;
    std::atomic<int> released{0};
    std::atomic<int> recreated{0};

private:
    std::shared_ptr<vudozi::ResourceRegistry> registry_;
};

TEST_P(VudoZIRendererRealGlTest, SimulatedLossRecoversTheBackBufferAndSamplers)
{
    const auto renderer = Make();
    renderer->ApplySamplerState(0, 1, 1, 1, 0);
    CapturedRenderLog log;
    ::testing::internal::CaptureStderr();
    {
        // The lease saw the old context current; it must give back the new one.
        const auto lease = renderer->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Resource);
        renderer->DebugSimulateContextLoss();
    }
    const std::string out = ::testing::internal::GetCapturedStderr();
    // Only the compiled-effect recovery reports, with no effect to rebuild.
    EXPECT_EQ(log.lines,
        (std::vector<std::string>{"[INFO][RENDER] VudoZI context recovery: releasing 0 compiled effects",
            "[INFO][RENDER] VudoZI context recovery: recreating 0 compiled effects"}));
    EXPECT_NE(nullptr, platform.GetCurrentBinding().context);
    EXPECT_EQ("[VRA] Simulating desktop GL context loss + immediate recreate\n"
              "[VRA] Desktop GL context recreated and all resources restored\n",
        out);
    EXPECT_EQ(2u, platform.requested.size());
    EXPECT_FALSE(metagl::IsContextLost());

    EXPECT_NE(0u, renderer->BackBuffer().FramebufferName());
    EXPECT_EQ(static_cast<int>(renderer->BackBuffer().FramebufferName()),
        Integer(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING));
    renderer->Clear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(AllPixelsAre(ReadPixels(0, 0, kWidth, kHeight), {0, 0, 255, 255}));

    // The sampler of the lost context is gone; the same state is written anew.
    renderer->ApplySamplerState(0, 1, 1, 1, 0);
    metagl::GLint sampler = 0;
    metagl::glGetIntegerv(metagl::GetParameter::SAMPLER_BINDING, &sampler);
    ASSERT_NE(0, sampler);
    metagl::GLint minFilter = 0;
    metagl::glGetSamplerParameteriv(
        metagl::SamplerId{static_cast<metagl::GLuint>(sampler)}, metagl::SamplerParameter::TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(0x2700, minFilter);
    EXPECT_EQ("", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
}

TEST_P(VudoZIRendererRealGlTest, LossWithoutANewContextLeavesARendererThatDiesQuietly)
{
    auto renderer = Make();
    renderer->ApplySamplerState(0, 0, 0, 0, 0);
    platform.refuseCreate = true;
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(renderer->DebugSimulateContextLoss(), VRA::Platform::PlatformException);
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(metagl::IsContextLost());
    EXPECT_EQ(nullptr, platform.GetCurrentBinding().context);
    // Nothing may reach GL now: the renderer's names died with their context.
    renderer->ApplySamplerState(0, 1, 0, 0, 0);
    renderer->Clear(1.0f, 1.0f, 1.0f, 1.0f);
    renderer.reset();
}

// Resources made on the constructing thread and on a worker all hear of a
// loss, whichever thread simulates it and whether or not the registry
// listens through metagl.
TEST_P(VudoZIRendererRealGlTest, SimulatedLossReachesResourcesOfEveryThread)
{
    struct LossCase {
        bool contextRecovery;
        bool lossOnWorker;
    };
    for (const LossCase c : {LossCase{true, false}, LossCase{true, true}, LossCase{false, false},
             LossCase{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "recovery " << c.contextRecovery << " worker " << c.lossOnWorker);
        auto renderer = Make(3, 1, 1, c.contextRecovery);
        auto registry = renderer->Registry();
        auto mainResource = std::make_unique<CountingSamplerResource>(registry);
        std::unique_ptr<CountingSamplerResource> workerResource;
        // Lets go of the context so that the worker can bind it.
        renderer->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Frame).reset();

        std::vector<std::uint8_t> workerPixels;
        std::thread worker([&] {
            VraTest::ScopedMetaglThreadState workerState;
            auto lease = renderer->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Frame);
            workerResource = std::make_unique<CountingSamplerResource>(registry);
            if (c.lossOnWorker) {
                ::testing::internal::CaptureStderr();
                renderer->DebugSimulateContextLoss();
                (void)::testing::internal::GetCapturedStderr();
                renderer->Clear(1.0f, 0.0f, 1.0f, 1.0f);
                workerPixels = ReadPixels(0, 0, kWidth, kHeight);
            }
        });
        worker.join();

        auto lease = renderer->AcquireThreadContextLeaseEXT(RendererThreadContextLeaseRelease::Resource);
        if (!c.lossOnWorker) {
            ::testing::internal::CaptureStderr();
            renderer->DebugSimulateContextLoss();
            (void)::testing::internal::GetCapturedStderr();
        } else {
            EXPECT_TRUE(AllPixelsAre(workerPixels, {255, 0, 255, 255}));
        }
        for (CountingSamplerResource* resource : {mainResource.get(), workerResource.get()}) {
            EXPECT_EQ(1, resource->released.load());
            EXPECT_EQ(1, resource->recreated.load());
            EXPECT_TRUE(resource->sampler.is_valid_gl_object());
        }
        renderer->Clear(0.0f, 1.0f, 1.0f, 1.0f);
        EXPECT_TRUE(AllPixelsAre(ReadPixels(0, 0, kWidth, kHeight), {0, 255, 255, 255}));
        workerResource.reset();
        mainResource.reset();
        lease.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, VudoZIRendererRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Gl33Core") : std::string("Es30");
    });

}  // namespace
