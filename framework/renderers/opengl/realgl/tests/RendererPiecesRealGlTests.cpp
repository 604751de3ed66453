#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/RenderbufferSampleLimit.h"
#include "framework/renderers/opengl/VudoZISamplerTable.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZIThreadContextLeaseControl.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"

#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using VRA::Internal::Renderers::IRendererThreadContextLease;
using VRA::Internal::Renderers::RendererThreadContextLeaseRelease;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIPlatformContext;
using VRA::Internal::Renderers::VudoZI::VudoZIThreadContextLeaseControl;

// A renderer context and a second, foreign one on the headless platform; the
// test thread starts with neither current.
class RendererRealGlTest : public ::testing::Test {
protected:
    RendererRealGlTest()
    {
        rendererContext = platform.CreateContext(0, {});
        otherContext = platform.CreateContext(0, {});
        platform.MakeCurrent(0, nullptr);
        platformContext = std::make_shared<VudoZIPlatformContext>(VudoZIPlatformContext{
            platform, 0, {}, rendererContext, GlProfile::OpenGL33Core, platform.GetProcAddressLoader()});
        control = std::make_shared<VudoZIThreadContextLeaseControl>(platformContext);
    }

    ~RendererRealGlTest() override
    {
        platform.MakeCurrent(0, nullptr);
        platform.DestroyContext(otherContext);
        platform.DestroyContext(rendererContext);
    }

    std::unique_ptr<IRendererThreadContextLease> Acquire(RendererThreadContextLeaseRelease mode)
    {
        return VudoZIThreadContextLeaseControl::Acquire(control, mode);
    }

    VraTest::ScopedMetaglThreadState threadState;
    VraTest::EglHeadlessContext platform;
    void* rendererContext = nullptr;
    void* otherContext = nullptr;
    std::shared_ptr<VudoZIPlatformContext> platformContext;
    std::shared_ptr<VudoZIThreadContextLeaseControl> control;
};

TEST_F(RendererRealGlTest, LeasesBindTheContextAndGiveBackThePreviousOne)
{
    {
        auto frame = Acquire(RendererThreadContextLeaseRelease::Frame);
        auto nested = Acquire(RendererThreadContextLeaseRelease::Resource);
        EXPECT_EQ(rendererContext, platform.GetCurrentBinding().context);
        EXPECT_TRUE(metagl::IsInitialized());
        nested.reset();
        EXPECT_EQ(rendererContext, platform.GetCurrentBinding().context);
    }
    EXPECT_EQ(nullptr, platform.GetCurrentBinding().context);

    platform.MakeCurrent(0, rendererContext);
    Acquire(RendererThreadContextLeaseRelease::Resource).reset();
    EXPECT_EQ(rendererContext, platform.GetCurrentBinding().context);
    Acquire(RendererThreadContextLeaseRelease::Frame).reset();
    EXPECT_EQ(nullptr, platform.GetCurrentBinding().context);

    platform.MakeCurrent(0, otherContext);
    Acquire(RendererThreadContextLeaseRelease::Resource).reset();
    EXPECT_EQ(otherContext, platform.GetCurrentBinding().context);
}

TEST_F(RendererRealGlTest, SecondThreadDrawsWithItsOwnEntryPoints)
{
    auto held = Acquire(RendererThreadContextLeaseRelease::Frame);
    std::promise<unsigned> texture;
    std::thread worker([&] {
        VraTest::ScopedMetaglThreadState workerState;
        auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
        vudozi::Texture made = vudozi::Texture::create_2d(4, 4, metagl::SizedInternalFormat::RGBA8, true);
        texture.set_value(made.is_valid_gl_object() && metagl::glGetError() == 0 ? made.native_handle() : 0u);
    });
    auto result = texture.get_future();
    EXPECT_EQ(std::future_status::timeout, result.wait_for(std::chrono::milliseconds(50)));
    held.reset();
    ASSERT_EQ(std::future_status::ready, result.wait_for(std::chrono::seconds(20)));
    EXPECT_NE(0u, result.get());
    worker.join();
}

TEST_F(RendererRealGlTest, DrainNamesARealError)
{
    auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
    (void)VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors();
    metagl::glViewport(0, 0, -1, -1);
    EXPECT_EQ("InvalidValue(0x501)", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
    EXPECT_EQ("", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
}

TEST_F(RendererRealGlTest, SamplerTableParametersReadBack)
{
    auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
    {
        VRA::Internal::Renderers::VudoZI::VudoZISamplerTable table;
        table.ApplySamplerAddressW(2, 2);
        table.ApplySamplerMipState(2, 3, 0.25f);
        const vudozi::Sampler& sampler = table.AcquireSampler(2);
        int wrapR = 0;
        sampler.get_parameter_iv(metagl::SamplerParameter::TEXTURE_WRAP_R, &wrapR);
        float minLod = 0.0f;
        sampler.get_parameter_fv(metagl::SamplerParameter::TEXTURE_MIN_LOD, &minLod);
        float bias = 0.0f;
        sampler.get_parameter_fv(metagl::SamplerParameter::TEXTURE_LOD_BIAS, &bias);
        EXPECT_EQ(0x8370, wrapR);
        EXPECT_FLOAT_EQ(3.0f, minLod);
        EXPECT_FLOAT_EQ(0.25f, bias);
        metagl::glActiveTexture(metagl::texture_unit(2));
        metagl::GLint bound = 0;
        metagl::glGetIntegerv(metagl::GetParameter::SAMPLER_BINDING, &bound);
        EXPECT_EQ(static_cast<metagl::GLint>(sampler.native_handle()), bound);
    }
    EXPECT_EQ("", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
}

TEST_F(RendererRealGlTest, TrackedBindsMatchWhatGlHasBound)
{
    auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
    auto state = std::make_shared<VRA::Internal::Renderers::VudoZI::VudoZITextureBindingState>();
    VRA::Internal::Renderers::VudoZI::VudoZITrackedTexture texture(state);
    texture.create();
    texture.active_bind(metagl::texture_unit(5));
    texture.active_bind(metagl::texture_unit(5));
    metagl::GLint bound = 0;
    metagl::glGetIntegerv(metagl::GetParameter::TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<metagl::GLint>(texture.native_handle()), bound);
    EXPECT_EQ(1u, state->BindCount());
    EXPECT_TRUE(texture.is_valid_gl_object());
}

TEST_F(RendererRealGlTest, RenderbufferSampleLimitIsWithinTheContextLimit)
{
    auto lease = Acquire(RendererThreadContextLeaseRelease::Resource);
    metagl::GLint contextLimit = 0;
    metagl::glGetIntegerv(metagl::GetParameter::MAX_SAMPLES, &contextLimit);
    const int samples = VRA::Internal::Renderers::VudoZI::MaxRenderbufferSamples(metagl::InternalFormat::RGBA8);
    EXPECT_GT(samples, 0);
    EXPECT_LE(samples, contextLimit);
    EXPECT_EQ("", VRA::Internal::Renderers::VudoZI::DrainNativeGlErrors());
}

}  // namespace
