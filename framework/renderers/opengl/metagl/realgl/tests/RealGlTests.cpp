#include "framework/platform/PlatformException.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>

namespace {

using VRA::Platform::GlContextDescription;
using VRA::Platform::GlContextProfile;

// One headless context per test, current on the test's thread.
class RealGlTest : public ::testing::Test {
protected:
    explicit RealGlTest(GlContextProfile profile = GlContextProfile::Core, int major = 3, int minor = 3)
    {
        GlContextDescription description;
        description.profile = profile;
        description.majorVersion = major;
        description.minorVersion = minor;
        context = platform.CreateContext(0, description);
    }

    ~RealGlTest() override
    {
        platform.MakeCurrent(0, nullptr);
        platform.DestroyContext(context);
    }

    bool Load() { return metagl::Initialize(platform.GetProcAddressLoader()); }

    VraTest::ScopedMetaglThreadState threadState;
    VraTest::EglHeadlessContext platform;
    VRA::Platform::GlContextHandle context = nullptr;
};

class RealGlDesktopTest : public RealGlTest {};

class RealGlEsTest : public RealGlTest {
protected:
    RealGlEsTest() : RealGlTest(GlContextProfile::Es, 3, 0) {}
};

TEST_F(RealGlDesktopTest, LoadsAndClassifiesTheCoreContext)
{
    ASSERT_TRUE(Load());
    const metagl::ContextInfo info = metagl::GetContextInfo();
    EXPECT_EQ(metagl::ContextApi::DesktopOpenGL, info.api);
    EXPECT_TRUE(info.major > 3 || (info.major == 3 && info.minor >= 3)) << info.major << "." << info.minor;
    EXPECT_EQ(metagl::ContextStatus::Current, info.status);
    EXPECT_EQ(1u, info.generation);
    EXPECT_TRUE(metagl::SupportsDesktopOpenGL());
    EXPECT_FALSE(metagl::SupportsGLES30());
    EXPECT_GE(metagl::detail::GetDesktopEsTier(), 2);
    EXPECT_TRUE(metagl::HasExtension("GL_ARB_ES3_compatibility"));
    EXPECT_FALSE(metagl::GetCapabilities().renderer.empty());
    EXPECT_TRUE(metagl::IsFunctionAvailable("glBindVertexArray"));
}

TEST_F(RealGlDesktopTest, TypedCallsMakeAndQueryATexture)
{
    ASSERT_TRUE(Load());
    while (metagl::glGetError() != 0) {
    }
    metagl::TextureId texture;
    metagl::glGenTextures(1, &texture);
    ASSERT_NE(0u, texture.value());
    metagl::glActiveTexture(metagl::texture_unit(1));
    metagl::glBindTexture(metagl::TextureTarget::TEXTURE_2D, texture);
    const std::array<unsigned char, 16> pixels{};
    metagl::glTexImage2D(metagl::TextureTarget::TEXTURE_2D, 0, metagl::InternalFormat::RGBA8, 2, 2, 0,
        metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, pixels.data());
    EXPECT_TRUE(metagl::glIsTexture(texture));

    metagl::GLint width = 0;
    metagl::glGetTexLevelParameteriv(metagl::TextureTarget::TEXTURE_2D, 0, metagl::TextureLevelParameter::TEXTURE_WIDTH, &width);
    EXPECT_EQ(2, width);
    metagl::GLint active = 0;
    metagl::glGetIntegerv(metagl::GetParameter::ACTIVE_TEXTURE, &active);
    EXPECT_EQ(0x84C1, active);
    EXPECT_EQ(0u, metagl::glGetError());

    metagl::glDeleteTextures(1, &texture);
    EXPECT_FALSE(metagl::glIsTexture(texture));
}

TEST_F(RealGlDesktopTest, ClearBufferfiClearsDepthAndStencilOfTheBoundFramebuffer)
{
    ASSERT_TRUE(Load());
    metagl::glClearBufferfi(0.25f, 7);
    float depth = 0.0f;
    unsigned char stencil = 0;
    metagl::glReadPixels(0, 0, 1, 1, metagl::PixelFormat::DEPTH_COMPONENT, metagl::PixelType::FLOAT, &depth);
    metagl::glReadPixels(0, 0, 1, 1, metagl::PixelFormat::STENCIL_INDEX, metagl::PixelType::UNSIGNED_BYTE, &stencil);
    EXPECT_NEAR(0.25f, depth, 1e-6f);
    EXPECT_EQ(7, stencil);
    EXPECT_EQ(0u, metagl::glGetError());
}

TEST_F(RealGlDesktopTest, FramebufferStatusNamesAnIncompleteAndACompleteFramebuffer)
{
    ASSERT_TRUE(Load());
    metagl::FramebufferId framebuffer;
    metagl::glGenFramebuffers(1, &framebuffer);
    metagl::glBindFramebuffer(metagl::FramebufferTarget::FRAMEBUFFER, framebuffer);
    EXPECT_EQ("IncompleteMissingAttachment",
        metagl::to_string(metagl::glCheckFramebufferStatus(metagl::FramebufferTarget::FRAMEBUFFER)));

    metagl::RenderbufferId color;
    metagl::glGenRenderbuffers(1, &color);
    metagl::glBindRenderbuffer(metagl::RenderbufferTarget::RENDERBUFFER, color);
    metagl::glRenderbufferStorage(metagl::RenderbufferTarget::RENDERBUFFER, metagl::InternalFormat::RGBA8, 16, 8);
    metagl::glFramebufferRenderbuffer(metagl::FramebufferTarget::FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, metagl::RenderbufferTarget::RENDERBUFFER, color);
    EXPECT_EQ("Complete", metagl::to_string(metagl::glCheckFramebufferStatus(metagl::FramebufferTarget::FRAMEBUFFER)));

    metagl::glBindFramebuffer(metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferId{});
    metagl::glDeleteRenderbuffers(1, &color);
    metagl::glDeleteFramebuffers(1, &framebuffer);
    EXPECT_EQ(0u, metagl::glGetError());
}

TEST_F(RealGlDesktopTest, LossAndRestoreMoveTheGeneration)
{
    ASSERT_TRUE(Load());
    metagl::NotifyContextLost();
    EXPECT_TRUE(metagl::IsContextLost());
    EXPECT_FALSE(metagl::IsInitialized());
    EXPECT_TRUE(metagl::GetCapabilities().extensions.empty());

    ASSERT_TRUE(metagl::RestoreCurrentContext(platform.GetProcAddressLoader()));
    EXPECT_EQ(metagl::ContextStatus::Current, metagl::GetContextStatus());
    EXPECT_EQ(2u, metagl::GetContextGeneration());
    EXPECT_TRUE(metagl::SupportsDesktopOpenGL());
}

TEST_F(RealGlDesktopTest, AnotherThreadMustLoadItsOwnTable)
{
    ASSERT_TRUE(Load());
    bool loadedThere = true;
    std::thread other([&] { loadedThere = metagl::IsInitialized(); });
    other.join();
    EXPECT_FALSE(loadedThere);
}

TEST_F(RealGlEsTest, LoadsTheEsContextAsOpenGles)
{
    ASSERT_TRUE(Load());
    const metagl::ContextInfo info = metagl::GetContextInfo();
    EXPECT_EQ(metagl::ContextApi::OpenGLES, info.api);
    EXPECT_EQ(3, info.major);
    EXPECT_TRUE(metagl::SupportsGLES30());
    EXPECT_FALSE(metagl::SupportsDesktopOpenGL());
    EXPECT_EQ(0, metagl::detail::GetDesktopEsTier());
    EXPECT_FALSE(metagl::GetCapabilities().extensions.empty());
}

TEST_F(RealGlDesktopTest, HarnessTracksTheCurrentBinding)
{
    EXPECT_EQ(context, platform.GetCurrentBinding().context);
    EXPECT_EQ(0u, platform.GetCurrentBinding().windowId);
    EXPECT_THROW(platform.MakeCurrent(5, context), VRA::Platform::PlatformException);
    EXPECT_THROW(platform.MakeCurrent(0, &platform), VRA::Platform::PlatformException);
    EXPECT_EQ(GlContextProfile::Core, platform.GetContextAttributes(context).profile);

    platform.MakeCurrent(0, nullptr);
    EXPECT_EQ(nullptr, platform.GetCurrentBinding().context);
    platform.MakeCurrent(0, context);
    EXPECT_EQ(context, platform.GetCurrentBinding().context);
}

}  // namespace
